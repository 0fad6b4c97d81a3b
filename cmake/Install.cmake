# Installation (GNUInstallDirs layout) and the Debian package made by CPack.
#   cmake --install build --prefix /usr/local      the game, its data, menu entry, icons, manual
#   (cd build && cpack -G DEB)                      saltmere_<version>_<arch>.deb
install(DIRECTORY gamedata/ DESTINATION ${CMAKE_INSTALL_DATADIR}/saltmere)
install(FILES packaging/com.quillfox.Saltmere.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/com.quillfox.Saltmere.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY packaging/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES packaging/saltmere.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME saltmere)
set(CPACK_PACKAGE_VENDOR Quillfox)
set(CPACK_PACKAGE_CONTACT "Quillfox <support@quillfox.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based arcade puzzle game of the age of sail")
set(CPACK_PACKAGE_DESCRIPTION
    "Command one ship on an 11 x 11 sea: every move you make, the pirates take a step towards\n"
    "you. Lure them onto islands and into each other, sink them with your broadsides, and\n"
    "escape through the whirlpools. Every tenth level is a Treasure Island bonus level.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links decide the dependencies (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces the game asks fontconfig for ("SansSerif", "Arial", "Courier New").
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quillfox.example/saltmere/")
include(CPack)
