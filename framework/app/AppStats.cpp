/*
 * Turns the main loop's counters into the text written at exit. Each value is printed through its
 * own format into a short line buffer and appended to one string, with the seconds first and then
 * the counts and times.
 */
#include "framework/app/AppStats.h"

#include <cstdio>

namespace Zestral {

namespace {

void AppendLine(std::string& out, const char* format, auto value) {
  char line[64];
  std::snprintf(line, sizeof line, format, value);
  out += line;
}

}  // namespace

std::string FormatExitStats(const AppStats& stats, uint32_t elapsedMs) {
  std::string out;
  AppendLine(out, "Seconds       = %g\r\n", elapsedMs * 0.001);
  AppendLine(out, "Count         = %d\r\n", stats.loopCount);
  AppendLine(out, "Sleep Count   = %d\r\n", stats.sleepCount);
  AppendLine(out, "Update Count  = %d\r\n", stats.updateCount);
  AppendLine(out, "Draw Count    = %d\r\n", stats.drawCount);
  AppendLine(out, "Draw Time     = %d\r\n", static_cast<int>(stats.drawTime));
  AppendLine(out, "Screen Blt    = %d\r\n", static_cast<int>(stats.screenBltTime));
  uint32_t spent = stats.drawTime + stats.screenBltTime;
  // There is no average without time spent. Otherwise the rate is draws per millisecond times
  // 1000: for example, 50 draws over 500 ms gives 100.
  if (spent > 0)
    AppendLine(out, "Avg FPS       = %d\r\n", static_cast<int>(stats.drawCount * 1000LL / spent));
  return out;
}

}  // namespace Zestral
