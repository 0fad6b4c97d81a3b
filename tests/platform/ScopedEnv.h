#pragma once
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

// Sets an environment variable for one scope, then gives back what was there (unset if nothing).
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const std::string& value) : mName(std::move(name)) {
    if (const char* old = std::getenv(mName.c_str())) mOld = old;
    setenv(mName.c_str(), value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (mOld)
      setenv(mName.c_str(), mOld->c_str(), 1);
    else
      unsetenv(mName.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string mName;
  std::optional<std::string> mOld;
};
