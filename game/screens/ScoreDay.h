#pragma once
#include <optional>

namespace Saltmere {

// The day stamp of the high-score file: day of the year (0..365) + 366 × (years since 1900).
constexpr int DayStamp(int dayOfYear, int yearsSince1900) {
  return dayOfYear + 366 * yearsSince1900;
}

// Today's stamp from the local date, unless a day was set (tests and the simulator set one).
int TodayStamp();
// Null goes back to the local date.
void SetTodayStamp(std::optional<int> stamp);

}  // namespace Saltmere
