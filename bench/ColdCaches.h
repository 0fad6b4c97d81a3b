#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

// Drives the caches out between timed rounds (call it with the timing paused), as the game's
// frames find them after each sleep: reading 48 MiB passes through every level of this
// machine's caches (2 MiB second level, 32 MiB shared third). Read, not written, so the timed
// round does not pay for writing the junk back.
inline void EvictCaches() {
  static const std::vector<uint64_t> junk((48u << 20) / sizeof(uint64_t), 1);
  uint64_t sum = 0;
  for (uint64_t word : junk) sum += word;
  benchmark::DoNotOptimize(sum);
}
