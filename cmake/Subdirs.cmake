# saltmere_add_present_subdirs(): add every direct subfolder that has a CMakeLists.txt, so that
# tools, tests and benchmarks can be added without editing a shared list.
function(saltmere_add_present_subdirs)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
