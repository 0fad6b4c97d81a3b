/*
 * Keeps the generator's state as a fixed array of words and an index into it. Seed and SetState
 * fill the words and mark the block used up, so the following Next regenerates all 624 words
 * before tempering one.
 */
#include "game/board/MersenneTwister.h"

namespace Saltmere {

namespace {
constexpr int M = 397;
constexpr uint32_t MATRIX_A = 0x9908B0DFu;
constexpr uint32_t UPPER = 0x80000000u;
constexpr uint32_t LOWER = 0x7FFFFFFFu;
}  // namespace

void MersenneTwister::Seed(uint32_t seed) {
  mState[0] = seed;
  for (int i = 1; i < WORDS; ++i)
    mState[i] = 1812433253u * (mState[i - 1] ^ (mState[i - 1] >> 30)) + static_cast<uint32_t>(i);
  // An index of WORDS makes the first Next regenerate instead of tempering the raw seeded words.
  mIndex = WORDS;
}

void MersenneTwister::SetState(const std::array<uint32_t, WORDS>& words) {
  mState = words;
  mIndex = WORDS;
}

void MersenneTwister::Regenerate() {
  for (int i = 0; i < WORDS; ++i) {
    uint32_t y = (mState[i] & UPPER) | (mState[(i + 1) % WORDS] & LOWER);
    mState[i] = mState[(i + M) % WORDS] ^ (y >> 1) ^ ((y & 1u) ? MATRIX_A : 0u);
  }
  mIndex = 0;
}

uint32_t MersenneTwister::Next() {
  if (mIndex >= WORDS) Regenerate();
  uint32_t y = mState[mIndex++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}

}  // namespace Saltmere
