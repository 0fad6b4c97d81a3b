/*
 * Reads and writes the saved-game byte layout. Reader walks the byte vector with a cursor, and
 * each of its getters fails without moving once too few bytes remain. The parse reads fields
 * strictly in file order and range-checks each one as it goes. It ends with CheckPosition, which
 * looks at how the pieces sit on the board together. Fail records a reason and yields CORRUPT; Bad
 * wraps it for helpers returning bool, whose callers turn false into CORRUPT without overwriting
 * the reason. WriteSavedGame emits fields in the same order the parser reads them.
 */
#include "game/board/SavedGame.h"

#include <cstring>

#include "game/board/RecordingText.h"

namespace Saltmere {

namespace {

class Reader {
 public:
  // Holds a reference, so the vector must outlive the reader.
  explicit Reader(const std::vector<uint8_t>& bytes) : mBytes(bytes) {}
  size_t Left() const { return mBytes.size() - mPos; }
  bool Int(int& out) {
    if (Left() < 4) return false;
    uint32_t v = 0;
    // Little-endian: bytes 01 00 00 00 give 1, and FF FF FF FF give -1 after the cast.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(mBytes[mPos + i]) << (8 * i);
    mPos += 4;
    out = static_cast<int>(v);
    return true;
  }
  bool Byte(uint8_t& out) {
    if (Left() < 1) return false;
    out = mBytes[mPos++];
    return true;
  }
  bool Bytes(size_t n, const uint8_t*& out) {
    if (Left() < n) return false;
    out = mBytes.data() + mPos;
    mPos += n;
    return true;
  }

 private:
  const std::vector<uint8_t>& mBytes;
  size_t mPos = 0;
};

void PutInt(std::vector<uint8_t>& out, int value) {
  uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

SaveParse Fail(std::string* why, const char* text) {
  if (why) *why = text;
  return SaveParse::CORRUPT;
}

bool Bad(std::string* why, const char* text) {
  Fail(why, text);
  return false;
}

bool ReadEnemies(Reader& in, SavedGame& g, std::string* why) {
  int n;
  if (!in.Int(n)) return Bad(why, "short file: enemy count");
  // Bounding n before the resize keeps a damaged count from allocating a huge vector; a sound
  // position cannot hold more enemies than cells.
  if (n < 0 || n > CELL_COUNT) return Bad(why, "enemy count outside 0..121");
  g.enemies.resize(static_cast<size_t>(n));
  for (SavedEnemy& e : g.enemies) {
    if (!in.Int(e.x) || !in.Int(e.y) || !in.Int(e.heading) || !in.Int(e.kind))
      return Bad(why, "short file: enemies");
    if (!OnBoard(e.x, e.y)) return Bad(why, "enemy outside the board");
    if (e.kind < 0 || e.kind >= SHIP_KIND_COUNT) return Bad(why, "enemy kind outside 0..4");
    if (e.heading < 0 || e.heading >= HEADING_COUNT) return Bad(why, "enemy heading outside 0..15");
  }
  return true;
}

bool ReadCells(Reader& in, SavedGame& g, std::string* why) {
  for (int i = 0; i < CELL_COUNT; ++i) {
    if (!in.Byte(g.wreck[i]) || !in.Int(g.terrain[i])) return Bad(why, "short file: cells");
    if (g.wreck[i] > 1) return Bad(why, "wreck byte other than 0 or 1");
    if (g.terrain[i] < 0 || g.terrain[i] > 2) return Bad(why, "terrain outside 0..2");
  }
  return true;
}

SaveParse CheckPosition(const SavedGame& g, std::string* why) {
  // The pair (-1, -1) marks a game with no player ship; only then are the cell checks skipped, and
  // the heading is still range-checked.
  const bool noPlayer = g.playerX == -1 && g.playerY == -1;
  if (!noPlayer) {
    if (!OnBoard(g.playerX, g.playerY)) return Fail(why, "player outside the board");
    int cell = CellIndex(g.playerX, g.playerY);
    if (g.terrain[cell] != 0 || g.wreck[cell]) return Fail(why, "player on an island or wreck");
  }
  if (g.playerHeading < 0 || g.playerHeading >= HEADING_COUNT)
    return Fail(why, "player heading outside 0..15");
  // Every enemy cell was range-checked while reading, so CellIndex stays on the board here.
  std::array<bool, CELL_COUNT> taken{};
  for (const SavedEnemy& e : g.enemies) {
    int cell = CellIndex(e.x, e.y);
    if (taken[cell]) return Fail(why, "two enemies on one cell");
    taken[cell] = true;
    if (g.terrain[cell] != 0 || g.wreck[cell]) return Fail(why, "enemy on an island or wreck");
    // With no player, (-1, -1) never equals an enemy's on-board cell, so this test passes.
    if (e.x == g.playerX && e.y == g.playerY) return Fail(why, "enemy on the player's cell");
  }
  if (g.lives < 1) return Fail(why, "no lives left");
  if (g.level < 1) return Fail(why, "level below 1");
  return SaveParse::OK;
}

}  // namespace

SaveParse ParseSavedGame(const std::vector<uint8_t>& bytes, SavedGame& g, std::string* why) {
  Reader in(bytes);
  int version, length;
  if (!in.Int(version)) return Fail(why, "short file: version");
  // Another version is reported apart from corruption, and nothing after it is read, so the caller
  // can tell a file of another version from a damaged one.
  if (version != SavedGame::VERSION) {
    if (why) *why = "version " + std::to_string(version);
    return SaveParse::OTHER_VERSION;
  }
  const uint8_t* data;
  if (!in.Int(length)) return Fail(why, "short file: generator length");
  // Checked against what is left, so the Bytes call below cannot fail; that is why its result is
  // not tested.
  if (length < 0 || static_cast<size_t>(length) > in.Left())
    return Fail(why, "generator length outside the file");
  in.Bytes(static_cast<size_t>(length), data);
  // A block of any other length is skipped whole, and the generator array keeps what it held, for
  // the caller to re-seed.
  g.generatorValid = length == SavedGame::GENERATOR_BYTES;
  if (g.generatorValid) {
    for (int i = 0; i < MersenneTwister::WORDS; ++i) {
      const uint8_t* w = data + 4 * i;
      // Four bytes per word, lowest first, matching PutInt.
      g.generator[i] = w[0] | (w[1] << 8) | (w[2] << 16) | (static_cast<uint32_t>(w[3]) << 24);
    }
  }
  if (!in.Int(length)) return Fail(why, "short file: recording length");
  if (length < 0 || static_cast<size_t>(length) > in.Left())
    return Fail(why, "recording length outside the file");
  in.Bytes(static_cast<size_t>(length), data);
  g.recordingText.assign(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
  bool clean = false;
  // Decoded only to test that the text is well formed; the decoded stream is discarded and the
  // text is kept.
  RecordingFromText(g.recordingText, &clean);
  if (!clean) return Fail(why, "recording text malformed");

  if (!in.Int(g.score) || !in.Int(g.sunkLevel)) return Fail(why, "short file: score");
  if (!ReadEnemies(in, g, why)) return SaveParse::CORRUPT;
  if (!in.Int(g.playerX) || !in.Int(g.playerY) || !in.Int(g.playerHeading))
    return Fail(why, "short file: player");
  for (uint8_t& w : g.whirlpools) {
    if (!in.Byte(w)) return Fail(why, "short file: whirlpools");
    if (w > 1) return Fail(why, "whirlpool byte other than 0 or 1");
  }
  if (!ReadCells(in, g, why)) return SaveParse::CORRUPT;
  for (int* v : {&g.gameStartTick, &g.gameSeconds, &g.level, &g.gameFlag, &g.lives, &g.sunkGame,
                 &g.treasuresFound})
    if (!in.Int(*v)) return Fail(why, "short file: counters");
  uint8_t tutorial;
  if (!in.Byte(tutorial)) return Fail(why, "short file: tutorial byte");
  if (tutorial > 1) return Fail(why, "tutorial byte other than 0 or 1");
  g.tutorial = tutorial == 1;
  // Trailing bytes make the file corrupt even when every field read correctly.
  if (in.Left() != 0) return Fail(why, "bytes after the last field");
  return CheckPosition(g, why);
}

std::vector<uint8_t> WriteSavedGame(const SavedGame& g) {
  std::vector<uint8_t> out;
  PutInt(out, SavedGame::VERSION);
  PutInt(out, SavedGame::GENERATOR_BYTES);
  // Always the full 2496-byte state, whatever generatorValid says, so a rewritten file always
  // carries a generator of the expected length.
  for (uint32_t w : g.generator) PutInt(out, static_cast<int>(w));
  PutInt(out, static_cast<int>(g.recordingText.size()));
  out.insert(out.end(), g.recordingText.begin(), g.recordingText.end());
  PutInt(out, g.score);
  PutInt(out, g.sunkLevel);
  PutInt(out, static_cast<int>(g.enemies.size()));
  for (const SavedEnemy& e : g.enemies)
    for (int v : {e.x, e.y, e.heading, e.kind}) PutInt(out, v);
  for (int v : {g.playerX, g.playerY, g.playerHeading}) PutInt(out, v);
  out.insert(out.end(), g.whirlpools.begin(), g.whirlpools.end());
  // Cells are interleaved, wreck byte then terrain int, the same order ReadCells expects.
  for (int i = 0; i < CELL_COUNT; ++i) {
    out.push_back(g.wreck[i]);
    PutInt(out, g.terrain[i]);
  }
  for (int v :
       {g.gameStartTick, g.gameSeconds, g.level, g.gameFlag, g.lives, g.sunkGame, g.treasuresFound})
    PutInt(out, v);
  out.push_back(g.tutorial ? 1 : 0);
  return out;
}

}  // namespace Saltmere
