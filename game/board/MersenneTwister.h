#pragma once
#include <array>
#include <cstdint>

namespace Saltmere {

// MT19937 whose 624-word state can be read and written, so that a saved game carries it exactly.
class MersenneTwister {
 public:
  static constexpr int WORDS = 624;
  static constexpr uint32_t DEFAULT_SEED = 4357;

  MersenneTwister() { Seed(DEFAULT_SEED); }
  void Seed(uint32_t seed);
  uint32_t Next();

  const std::array<uint32_t, WORDS>& State() const { return mState; }
  // Replaces the words; the next draw regenerates the whole block from them.
  void SetState(const std::array<uint32_t, WORDS>& words);

 private:
  void Regenerate();
  std::array<uint32_t, WORDS> mState{};
  int mIndex = WORDS;
};

}  // namespace Saltmere
