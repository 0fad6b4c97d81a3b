#pragma once
#include <cstdint>

// The game's one source of randomness, in place of the C runtime's generator so that every
// machine deals the same levels from the same seed: state = state * 214013 + 2531011 (32-bit),
// result (state >> 16) & 0x7FFF. The order of calls is part of the game's behaviour.
namespace Platform {

constexpr int RAND_MAXIMUM = 0x7FFF;

void srand(uint32_t seed);
int rand();
uint32_t RandState();            // for tests and tools that save and restore the sequence
void SetRandState(uint32_t state);

}  // namespace Platform
