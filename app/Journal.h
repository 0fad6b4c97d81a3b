#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace Saltmere {

// One line of an input journal: what happened (or is to be done) once `update` updates of the
// main loop have run. See docs/journal.md for the text form.
struct JournalEntry {
  enum Kind { MOVE, DOWN, UP, KEY, CHAR, WHEEL, LEAVE, SHOT, END, LOADED };
  int update = 0;
  Kind kind = MOVE;
  int x = 0, y = 0;
  int button = 0;  // 1 left, 2 right, 3 middle
  int clicks = 0;  // DOWN: 1, or 2 for a double-click
  int key = 0;     // KEY: virtual-key code; CHAR: Latin-1 code; WHEEL: notches
  bool down = false;  // KEY
  std::string file;   // SHOT
  int line = 0;       // where it was read, for messages
};

struct Journal {
  uint32_t seed = 0;
  uint32_t time = 0;  // seconds since 1970 when the session started
  std::vector<JournalEntry> entries;  // in file order; updates never decrease
};

// Reads a journal. False with `error` naming the line ("line 7: ...") on anything malformed.
bool ParseJournal(const std::string& text, Journal& journal, std::string& error);

// The text of one entry, without its newline.
std::string FormatJournalEntry(const JournalEntry& entry);
// The first lines of a journal: the format line, the seed and the time.
std::string FormatJournalHeader(uint32_t seed, uint32_t time);

// The journal's view of a window event; false for events a journal does not keep.
bool EntryFromEvent(const Platform::Event& event, int update, JournalEntry& entry);
// The window event an input entry stands for (MOVE .. LEAVE and END); `buttons` is the set of
// mouse buttons held before it.
Platform::Event EventFromEntry(const JournalEntry& entry, int buttons);

}  // namespace Saltmere
