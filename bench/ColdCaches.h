#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

// Drives the caches out between timed rounds (call it with the timing paused), as the game's
// frames find them after each sleep: writing 48 MiB passes through every level of this
// machine's caches (2 MiB second level, 32 MiB shared third).
inline void EvictCaches() {
  static std::vector<uint64_t> junk((48u << 20) / sizeof(uint64_t));
  for (uint64_t& word : junk) ++word;
  benchmark::DoNotOptimize(junk.data());
}
