/*
 * Replays a parsed journal by handing out its entries in file order as the caller's update count
 * reaches them. A cursor into the entries moves forward, so each entry is handed out once per
 * loaded journal.
 */
#include "app/JournalPlayer.h"

#include <fstream>
#include <sstream>

namespace Saltmere {

JournalPlayer::JournalPlayer(Journal journal) : mJournal(std::move(journal)) { FindLoaded(); }

bool JournalPlayer::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  Journal journal;
  if (!ParseJournal(text.str(), journal, error)) {
    error = path + " " + error;
    return false;
  }
  *this = JournalPlayer(std::move(journal));
  return true;
}

void JournalPlayer::FindLoaded() {
  for (const JournalEntry& e : mJournal.entries)
    if (e.kind == JournalEntry::LOADED) {
      mLoadedUpdate = e.update;
      return;
    }
}

std::vector<JournalEntry> JournalPlayer::TakeDue(int update) {
  std::vector<JournalEntry> due;
  // Stops at the first later entry, which works only because updates never decrease. Loaded lines
  // are passed over but not returned.
  for (; mNext < mJournal.entries.size() && mJournal.entries[mNext].update <= update; ++mNext)
    if (mJournal.entries[mNext].kind != JournalEntry::LOADED) due.push_back(mJournal.entries[mNext]);
  return due;
}

}  // namespace Saltmere
