/*
 * Reads and writes the text journal, which holds a format line, a seed and a time, then one entry
 * per line in non-decreasing update order. ParseJournal checks the header and hands each entry
 * line to LineReader, which picks a form by its kind word and checks the field count and each
 * field's range. FormatJournalHeader and FormatJournalEntry write the same grammar back.
 * EntryFromEvent and EventFromEntry convert between platform events and entries, with mouse
 * buttons mapped through kEventButtons. Every error names its line.
 */
#include "app/Journal.h"

#include <charconv>
#include <climits>
#include <map>
#include <sstream>

namespace Saltmere {

namespace {

// After trimming, the first line that is not blank and not a '#' comment must equal this exactly.
constexpr const char* kFormatLine = "saltmere-journal 1";

// Mouse buttons as the journal numbers them (1 left, 2 right, 3 middle) and as events carry them.
constexpr int kEventButtons[4] = {0, Platform::MOUSE_LEFT, Platform::MOUSE_RIGHT,
                                  Platform::MOUSE_MIDDLE};

// This reverse lookup returns 1 to 3, or 0 for any other value, such as no button or several at
// once. EntryFromEvent then declines to record the event.
int JournalButton(int eventButton) {
  for (int b = 1; b <= 3; ++b)
    if (kEventButtons[b] == eventButton) return b;
  return 0;
}

struct Range {
  long long low, high;
};
// These are the limits of a signed 16-bit value, used for every x and y.
constexpr Range kCoordinate{-32768, 32767};

// The whole token must be consumed, so "12x" and "" fail. from_chars accepts no leading '+' or
// spaces, and a token too large for long long fails too.
bool ParseNumber(const std::string& token, Range range, long long& value) {
  const char* end = token.data() + token.size();
  auto [ptr, ec] = std::from_chars(token.data(), end, value);
  return ec == std::errc() && ptr == end && value >= range.low && value <= range.high;
}

// Carriage returns are trimmed, so CRLF files parse. A line of only blanks becomes empty.
std::string Trim(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// One entry line: "U kind fields..."; the words after the update are in `words`.
class LineReader {
 public:
  // mText is kept whole because a shot's file name may contain spaces, which the split words would
  // lose.
  LineReader(const std::string& text, int line) : mText(text), mLine(line) {
    std::istringstream in(text);
    for (std::string w; in >> w;) mWords.push_back(w);
  }

  // For example, "12 down 100 200 1 2" has 6 words, which is 2 plus the 4 fields of "down". The
  // update must lie in 0..INT_MAX.
  bool Read(JournalEntry& entry, std::string& error) {
    entry = JournalEntry{};
    entry.line = mLine;
    long long update = 0;
    if (mWords.size() < 2 || !ParseNumber(mWords[0], {0, INT_MAX}, update))
      return Fail(error, "expected an update number and an event");
    entry.update = static_cast<int>(update);
    const std::string& kind = mWords[1];
    struct Form {
      JournalEntry::Kind kind;
      size_t fields;
    };
    // Field counts exclude the update and the kind word.
    static const std::map<std::string, Form> kForms = {
        {"move", {JournalEntry::MOVE, 2}},   {"down", {JournalEntry::DOWN, 4}},
        {"up", {JournalEntry::UP, 3}},       {"key", {JournalEntry::KEY, 2}},
        {"char", {JournalEntry::CHAR, 1}},   {"wheel", {JournalEntry::WHEEL, 1}},
        {"leave", {JournalEntry::LEAVE, 0}}, {"end", {JournalEntry::END, 0}},
        {"loaded", {JournalEntry::LOADED, 0}}, {"shot", {JournalEntry::SHOT, 1}}};
    auto form = kForms.find(kind);
    if (form == kForms.end()) return Fail(error, "unknown event '" + kind + "'");
    entry.kind = form->second.kind;
    // A shot skips the word-count check because its file name may span several words.
    if (entry.kind == JournalEntry::SHOT) return ReadShot(entry, error);
    if (mWords.size() != 2 + form->second.fields)
      return Fail(error, "'" + kind + "' takes " + std::to_string(form->second.fields) +
                             " values");
    return ReadFields(entry, error);
  }

 private:
  bool Fail(std::string& error, const std::string& what) {
    error = "line " + std::to_string(mLine) + ": " + what;
    return false;
  }
  bool Number(size_t word, Range range, int& out, const char* name, std::string& error) {
    long long value = 0;
    if (!ParseNumber(mWords[word], range, value))
      return Fail(error, std::string("bad ") + name + " '" + mWords[word] + "'");
    out = static_cast<int>(value);
    return true;
  }
  bool ReadShot(JournalEntry& entry, std::string& error) {
    // The update word was parsed as bare digits, so the first "shot" in the text is the kind word.
    // at + 4 then starts just past it.
    size_t at = mText.find("shot");
    entry.file = Trim(mText.substr(at + 4));
    if (entry.file.empty()) return Fail(error, "'shot' needs a file name");
    return true;
  }
  // The && chains stop at the first bad field, so the error names the earliest one.
  bool ReadFields(JournalEntry& entry, std::string& error) {
    switch (entry.kind) {
      case JournalEntry::MOVE:
        return Number(2, kCoordinate, entry.x, "x", error) &&
               Number(3, kCoordinate, entry.y, "y", error);
      case JournalEntry::DOWN:
        return Number(2, kCoordinate, entry.x, "x", error) &&
               Number(3, kCoordinate, entry.y, "y", error) &&
               Number(4, {1, 3}, entry.button, "button", error) &&
               Number(5, {1, 2}, entry.clicks, "click count", error);
      case JournalEntry::UP:
        return Number(2, kCoordinate, entry.x, "x", error) &&
               Number(3, kCoordinate, entry.y, "y", error) &&
               Number(4, {1, 3}, entry.button, "button", error);
      case JournalEntry::KEY:
        // The direction in word 3 is checked before the code in word 2.
        if (mWords[3] != "down" && mWords[3] != "up")
          return Fail(error, "a key is 'down' or 'up', not '" + mWords[3] + "'");
        entry.down = mWords[3] == "down";
        return Number(2, {0, 254}, entry.key, "key code", error);
      case JournalEntry::CHAR:
        return Number(2, {0, 255}, entry.key, "character", error);
      case JournalEntry::WHEEL:
        // The wheel step is carried in the key field.
        return Number(2, {-1000, 1000}, entry.key, "wheel step", error);
      default:
        return true;
    }
  }

  std::string mText;
  int mLine;
  std::vector<std::string> mWords;
};

}  // namespace

// The journal is reset first, so it is left partial when an error is returned. Blank and '#' lines
// are skipped anywhere, even before the format line.
bool ParseJournal(const std::string& text, Journal& journal, std::string& error) {
  journal = Journal{};
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  bool sawFormat = false, sawSeed = false, sawTime = false;
  while (std::getline(in, raw)) {
    ++line;
    std::string content = Trim(raw);
    if (content.empty() || content[0] == '#') continue;
    auto fail = [&](const std::string& what) {
      error = "line " + std::to_string(line) + ": " + what;
      return false;
    };
    if (!sawFormat) {
      if (content != kFormatLine) return fail(std::string("expected '") + kFormatLine + "'");
      sawFormat = true;
      continue;
    }
    std::istringstream words(content);
    std::string first, value, extra;
    words >> first >> value;
    // A seed or time line is also accepted among the entries, and the later value overwrites the
    // earlier one.
    if (first == "seed" || first == "time") {
      long long number = 0;
      // Reading an extra word succeeds only when a third word exists, which is rejected. Values go
      // up to UINT32_MAX, which long long holds.
      if (words >> extra || !ParseNumber(value, {0, UINT32_MAX}, number))
        return fail("'" + first + "' takes one number 0..4294967295");
      (first == "seed" ? journal.seed : journal.time) = static_cast<uint32_t>(number);
      (first == "seed" ? sawSeed : sawTime) = true;
      continue;
    }
    if (!sawSeed || !sawTime) return fail("the seed and the time come before the first event");
    JournalEntry entry;
    if (!LineReader(content, line).Read(entry, error)) return false;
    // Equal updates are allowed and keep their file order; only a decrease fails.
    if (!journal.entries.empty() && entry.update < journal.entries.back().update)
      return fail("update " + std::to_string(entry.update) + " comes after update " +
                  std::to_string(journal.entries.back().update));
    journal.entries.push_back(entry);
  }
  if (!sawFormat || !sawSeed || !sawTime) {
    error = "line " + std::to_string(line) + ": the journal ends before its " +
            (!sawFormat ? std::string("format line") : std::string("seed and time"));
    return false;
  }
  return true;
}

std::string FormatJournalHeader(uint32_t seed, uint32_t time) {
  return std::string(kFormatLine) + "\nseed " + std::to_string(seed) + "\ntime " +
         std::to_string(time) + "\n";
}

// The output is the inverse of LineReader's forms, so a written entry parses back to the same
// fields.
std::string FormatJournalEntry(const JournalEntry& e) {
  std::string s = std::to_string(e.update) + " ";
  auto xy = [&] { return std::to_string(e.x) + " " + std::to_string(e.y); };
  switch (e.kind) {
    case JournalEntry::MOVE: return s + "move " + xy();
    case JournalEntry::DOWN:
      return s + "down " + xy() + " " + std::to_string(e.button) + " " + std::to_string(e.clicks);
    case JournalEntry::UP: return s + "up " + xy() + " " + std::to_string(e.button);
    case JournalEntry::KEY: return s + "key " + std::to_string(e.key) + (e.down ? " down" : " up");
    case JournalEntry::CHAR: return s + "char " + std::to_string(e.key);
    case JournalEntry::WHEEL: return s + "wheel " + std::to_string(e.key);
    case JournalEntry::LEAVE: return s + "leave";
    case JournalEntry::SHOT: return s + "shot " + e.file;
    case JournalEntry::END: return s + "end";
    case JournalEntry::LOADED: return s + "loaded";
  }
  // This is reached only for a kind value outside the enum.
  return s;
}

bool EntryFromEvent(const Platform::Event& event, int update, JournalEntry& entry) {
  using Platform::EventType;
  entry = JournalEntry{};
  entry.update = update;
  // Coordinates are copied for every kind, even kinds whose line does not write them.
  entry.x = event.x;
  entry.y = event.y;
  switch (event.type) {
    case EventType::MOUSE_MOVE: entry.kind = JournalEntry::MOVE; return true;
    case EventType::MOUSE_DOWN:
    case EventType::MOUSE_UP:
      entry.kind = event.type == EventType::MOUSE_DOWN ? JournalEntry::DOWN : JournalEntry::UP;
      entry.button = JournalButton(event.button);
      entry.clicks = event.doubleClick ? 2 : 1;
      // An unmapped button gives 0 and returns false, so the event is not recorded.
      return entry.button != 0;
    case EventType::KEY_DOWN:
    case EventType::KEY_UP:
      entry.kind = JournalEntry::KEY;
      entry.key = event.key;
      entry.down = event.type == EventType::KEY_DOWN;
      // Codes outside 0..254 are not recorded, matching the range the reader accepts.
      return event.key >= 0 && event.key <= 254;
    case EventType::CHAR:
      entry.kind = JournalEntry::CHAR;
      // Masking to the low byte keeps every recorded character within the reader's 0..255.
      entry.key = event.character & 0xFF;
      return true;
    case EventType::MOUSE_WHEEL:
      entry.kind = JournalEntry::WHEEL;
      entry.key = event.wheel;
      return true;
    case EventType::MOUSE_LEAVE: entry.kind = JournalEntry::LEAVE; return true;
    // A close is recorded as END. EventFromEntry's default maps END, LOADED and SHOT back to
    // CLOSE.
    case EventType::CLOSE: entry.kind = JournalEntry::END; return true;
    default: return false;
  }
}

// The held buttons are not in the entry, so the caller supplies them.
Platform::Event EventFromEntry(const JournalEntry& entry, int buttons) {
  using Platform::EventType;
  Platform::Event e;
  e.x = entry.x;
  e.y = entry.y;
  e.buttons = buttons;
  switch (entry.kind) {
    case JournalEntry::MOVE: e.type = EventType::MOUSE_MOVE; break;
    case JournalEntry::DOWN:
    case JournalEntry::UP:
      e.type = entry.kind == JournalEntry::DOWN ? EventType::MOUSE_DOWN : EventType::MOUSE_UP;
      // The parser limits the button to 1..3, so the index stays inside kEventButtons.
      e.button = kEventButtons[entry.button];
      e.doubleClick = entry.clicks >= 2;
      break;
    case JournalEntry::KEY:
      e.type = entry.down ? EventType::KEY_DOWN : EventType::KEY_UP;
      e.key = entry.key;
      break;
    case JournalEntry::CHAR:
      e.type = EventType::CHAR;
      e.character = entry.key;
      break;
    case JournalEntry::WHEEL:
      e.type = EventType::MOUSE_WHEEL;
      e.wheel = entry.key;
      break;
    case JournalEntry::LEAVE: e.type = EventType::MOUSE_LEAVE; break;
    default: e.type = EventType::CLOSE; break;
  }
  return e;
}

}  // namespace Saltmere
