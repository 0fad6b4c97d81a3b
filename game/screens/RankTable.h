#pragma once

namespace Saltmere {

// The eighteen pirate ranks, from "Landlubber" to "Grand Admiral".
constexpr int RANK_COUNT = 18;

// The rank of a score: 0 up to 100, otherwise the first rank whose upper bound the score does not
// exceed (a score on a bound keeps the lower rank); beyond the last bound the last rank.
int RankOf(int score);
// Null / 0 outside 0..RANK_COUNT-1.
const char* RankTitle(int rank);
int RankUpperBound(int rank);
// Whether the score still has a next rank to reach (false beyond the last bound, where the
// screens show no next-rank figure).
bool HasNextRank(int score);

}  // namespace Saltmere
