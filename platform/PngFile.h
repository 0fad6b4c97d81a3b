#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// 8-bit RGBA PNG files of framework pixels (red in bits 0-7, alpha in 24-31), for screenshots
// and tests. The path is used as given. False on any failure, with nothing half-written.
[[nodiscard]] bool WritePng(const std::string& path, const std::vector<uint32_t>& pixels,
                            int width, int height);
[[nodiscard]] bool ReadPng(const std::string& path, std::vector<uint32_t>& pixels, int& width,
                           int& height);

}  // namespace Platform
