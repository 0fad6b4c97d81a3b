#pragma once
#include <string>
#include <vector>

#include "app/Journal.h"

namespace Saltmere {

// A journal being replayed: hands out its lines as their updates come.
class JournalPlayer {
 public:
  // Reads the file. False with `error` ("FILE line N: ...") when it cannot be read or is malformed.
  bool Load(const std::string& path, std::string& error);
  // For tests: a journal already read.
  explicit JournalPlayer(Journal journal = {});

  uint32_t Seed() const { return mJournal.seed; }
  uint32_t Time() const { return mJournal.time; }
  // The update at which the recorded session saw loading complete; 0 when it does not say.
  int LoadedUpdate() const { return mLoadedUpdate; }
  // The lines due once `update` updates have run, in file order (loaded lines left out).
  std::vector<JournalEntry> TakeDue(int update);
  bool Finished() const { return mNext >= mJournal.entries.size(); }

 private:
  void FindLoaded();
  Journal mJournal;
  size_t mNext = 0;
  int mLoadedUpdate = 0;
};

}  // namespace Saltmere
