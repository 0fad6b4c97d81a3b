#pragma once
#include <atomic>
#include <cstdint>

#include "platform/Clock.h"

namespace Platform {

// Time that moves only when the application sleeps or a test advances it, so the real main
// loop runs seconds of play in milliseconds and always the same way.
class HeadlessClock : public ClockSource {
 public:
  uint32_t Now() override { return mNow.load(); }
  void Sleep(uint32_t ms) override { mNow += ms; }
  void Advance(uint32_t ms) { mNow += ms; }
  void Set(uint32_t now) { mNow = now; }

 private:
  std::atomic<uint32_t> mNow{0};
};

}  // namespace Platform
