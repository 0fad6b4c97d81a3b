/*
 * Maps scores to the eighteen ranks by a linear scan over a table of titles and inclusive upper
 * bounds, with range-checked lookups by rank index.
 */
#include "game/screens/RankTable.h"

#include <iterator>

namespace Saltmere {

namespace {

struct Rank {
  const char* title;
  int upperBound;
};

constexpr Rank kRanks[] = {
    {"Landlubber", 100},      {"Wharf Rat", 200},       {"Bilge Dog", 500},
    {"Swabbie", 1000},        {"Cabin Boy", 2000},      {"Sailor", 4000},
    {"Gunner", 6000},         {"Helmsman", 8000},       {"Mate", 10000},
    {"First Mate", 12500},    {"Lieutenant", 15000},    {"Captain", 18000},
    {"Pirate Hunter", 22000}, {"Pirate Scourge", 25000}, {"Buccaneer", 30000},
    {"Swashbuckler", 40000},  {"Admiral", 50000},       {"Grand Admiral", 75000},
};
static_assert(std::size(kRanks) == RANK_COUNT);

bool Valid(int rank) { return rank >= 0 && rank < RANK_COUNT; }

}  // namespace

int RankOf(int score) {
  for (int r = 0; r < RANK_COUNT; ++r)
    if (score <= kRanks[r].upperBound) return r;
  return RANK_COUNT - 1;
}

const char* RankTitle(int rank) { return Valid(rank) ? kRanks[rank].title : nullptr; }

int RankUpperBound(int rank) { return Valid(rank) ? kRanks[rank].upperBound : 0; }

// Only scores above 75000 report no next rank; RankOf still gives them the last rank.
bool HasNextRank(int score) { return score <= kRanks[RANK_COUNT - 1].upperBound; }

}  // namespace Saltmere
