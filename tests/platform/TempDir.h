#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh folder under the system's temporary folder, used as the user and config folders for
// the duration of a test and removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "saltmere-platform-XXXXXX").string();
    mPath = mkdtemp(pattern.data()) ? pattern : std::string();
    setenv("SALTMERE_USER_DIR", (mPath + "/user").c_str(), 1);
    setenv("SALTMERE_CONFIG_DIR", (mPath + "/config").c_str(), 1);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(mPath, ec);
    unsetenv("SALTMERE_USER_DIR");
    unsetenv("SALTMERE_CONFIG_DIR");
  }
  const std::string& Path() const { return mPath; }

 private:
  std::string mPath;
};
