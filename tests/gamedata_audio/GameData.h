// Where the tests find the shipped game data.
#pragma once

#include <cstdlib>
#include <filesystem>

inline std::filesystem::path GameDataDir() {
  const char* dir = std::getenv("SALTMERE_DATA_DIR");
  return dir && *dir ? std::filesystem::path(dir)
                     : std::filesystem::path(SALTMERE_SOURCE_DIR) / "gamedata";
}
