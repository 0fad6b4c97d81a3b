/*
 * Serves the time and sleeping from an installed ClockSource when there is one, else from the
 * steady clock, counted from when this file's globals were initialised.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace Platform {

namespace {
ClockSource* gSource = nullptr;
const auto gStart = std::chrono::steady_clock::now();
}

uint32_t TickCount() {
  if (gSource) return gSource->Now();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - gStart);
  // The cast to 32 bits wraps after 2^32 ms, about 49.7 days.
  return static_cast<uint32_t>(ms.count());
}

void Sleep(uint32_t ms) {
  if (gSource) return gSource->Sleep(ms);
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SetClockSource(ClockSource* source) { gSource = source; }

}  // namespace Platform
