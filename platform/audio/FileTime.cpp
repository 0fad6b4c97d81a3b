/*
 * Turns a file's last-write time into FILETIME ticks by converting it through the system clock to
 * 100 ns units.
 */
#include "platform/audio/FileTime.h"
#include <chrono>
#include <filesystem>
#include "platform/Files.h"

namespace Platform {

uint64_t FileTimeOf(const std::string& name) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(ResolveRead(name), error);
  // A missing or unreadable file yields 0.
  if (error) return 0;
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
  const auto sinceUnix = std::chrono::duration_cast<Ticks>(
      std::chrono::file_clock::to_sys(written).time_since_epoch());
  // Adding the Unix epoch's FILETIME value moves the count from 1970 to 1601.
  constexpr int64_t UNIX_EPOCH_IN_FILETIME = 116444736000000000;
  return static_cast<uint64_t>(sinceUnix.count() + UNIX_EPOCH_IN_FILETIME);
}

}  // namespace Platform
