#pragma once
#include <sys/resource.h>

#include <csignal>

// While it lives, every write into a file fails as on a full disk: the process's file size limit
// drops to 0 and SIGXFSZ is ignored, so the write reports EFBIG instead of ending the test.
// Unlike a missing write permission this holds for root too.
class FullDisk {
 public:
  FullDisk() {
    mOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &mOldLimit);
    const rlimit none{0, mOldLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &mOldLimit);
    std::signal(SIGXFSZ, mOldHandler);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit mOldLimit{};
  void (*mOldHandler)(int) = SIG_DFL;
};
