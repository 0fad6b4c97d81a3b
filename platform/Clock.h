#pragma once
#include <cstdint>

// Milliseconds from a steady clock, and sleeping. The headless backend replaces the time source
// with one advanced by hand (SetClockSource), so the real main loop runs deterministically.
namespace Platform {

uint32_t TickCount();          // ms, wraps like a 32-bit tick counter
void Sleep(uint32_t ms);

struct ClockSource {
  virtual ~ClockSource() = default;
  virtual uint32_t Now() = 0;
  virtual void Sleep(uint32_t ms) = 0;
};
// Null restores the real clock. The source is not owned.
void SetClockSource(ClockSource* source);

}  // namespace Platform
