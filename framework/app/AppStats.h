#pragma once
#include <cstdint>
#include <string>

namespace Zestral {

// What the main loop counts while it runs; written to standard error at exit.
struct AppStats {
  int loopCount = 0;  // passes of the main loop
  int sleepCount = 0;
  int updateCount = 0;
  int drawCount = 0;
  int changeCount = 0;  // updates after which the widget manager reported something dirty
  int redrawCount = 0;
  uint32_t drawTime = 0;  // ms spent drawing widgets
  uint32_t updateDrawTime = 0;
  uint32_t screenBltTime = 0;  // ms of the last copy to the window
};

// The lines written at exit, "Name = value" with CR LF, after `elapsedMs` of running.
std::string FormatExitStats(const AppStats& stats, uint32_t elapsedMs);

}  // namespace Zestral
