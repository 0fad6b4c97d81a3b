// Any bytes as "hiscores.dat": the reader must stay inside them, and whatever it takes in must
// write out as a file that reads back to the same table.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/screens/HighScoreTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr int TODAY = 46161;
  Saltmere::HighScoreTable table;
  table.FromBytes(std::vector<uint8_t>(data, data + size), TODAY);
  for (const Saltmere::HighScoreEntry& entry : table.mAllTime)
    if (entry.name.size() > Saltmere::HighScoreTable::MAX_NAME_BYTES) std::abort();
  Saltmere::HighScoreTable again;
  again.FromBytes(table.ToBytes(TODAY), TODAY);
  if (again.mToday != table.mToday || again.mAllTime != table.mAllTime) std::abort();
  return 0;
}
