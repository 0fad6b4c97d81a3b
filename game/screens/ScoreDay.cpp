/*
 * Supplies the high-score day stamp, taken from the local clock unless a stamp was set.
 */
#include "game/screens/ScoreDay.h"

#include <ctime>

namespace Saltmere {

namespace {

std::optional<int> gSetStamp;

}  // namespace

int TodayStamp() {
  if (gSetStamp) return *gSetStamp;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // If localtime fails, the zeroed tm yields stamp 0.
  if (const std::tm* t = std::localtime(&now)) local = *t;  // main thread only
  return DayStamp(local.tm_yday, local.tm_year);
}

void SetTodayStamp(std::optional<int> stamp) { gSetStamp = stamp; }

}  // namespace Saltmere
