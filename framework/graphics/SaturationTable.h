#pragma once
#include <array>
#include <cstdint>

namespace Zestral {

namespace detail {
constexpr std::array<uint8_t, 512> MakeAddSaturationTable() {
  std::array<uint8_t, 512> table{};
  for (int i = 0; i < 512; ++i) table[i] = static_cast<uint8_t>(i < 256 ? i : 255);
  return table;
}
}  // namespace detail

// Entry i is min(i, 255): the additive blits index it with the sum of two channel values instead
// of comparing. One immutable table shared by every image, so images need no application object.
inline constexpr std::array<uint8_t, 512> AddSaturationTable = detail::MakeAddSaturationTable();

}  // namespace Zestral
