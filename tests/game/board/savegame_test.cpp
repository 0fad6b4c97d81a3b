/*
 * Saves a game in progress under a per-test user directory and loads it into a new board. The
 * tests check the exact file layout, which fields survive, and what happens on a wrong version, a
 * missing file, a failed write, a refused save and many corrupted files. The file holds, in order:
 * version, generator length and state, recording length and text, eight bytes, enemy count and
 * records, player, whirlpools, five bytes per cell, 28 bytes including level and lives, and a last
 * tutorial byte. A corrupt file is refused without touching the board or the random state and is
 * renamed to savegame.dat.bad, and a good one is removed once loaded.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/board/RecordingText.h"
#include "game/board/SavedGame.h"
#include "platform/Files.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/platform/FullDisk.h"

namespace Saltmere {
namespace {

namespace fs = std::filesystem;

class SaveTest : public BoardTest {
 protected:
  void SetUp() override {
    // The directory name joins gtest's random seed and the test's name, so tests and runs never
    // share files; it is wiped first in case an earlier run left it behind.
    mDir = fs::temp_directory_path() /
           ("saltmere-board-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(mDir);
    fs::create_directories(mDir);
    // Set before BoardTest::SetUp builds the board, so the save path the board uses lies under
    // mDir.
    setenv("SALTMERE_USER_DIR", mDir.c_str(), 1);
    BoardTest::SetUp();
  }
  void TearDown() override { fs::remove_all(mDir); }

  fs::path SavePath() const { return mDir / "data" / "savegame.dat"; }
  std::vector<uint8_t> FileBytes(const fs::path& p) const {
    std::ifstream in(p, std::ios::binary);
    // Reads the whole file; a missing file gives an empty vector.
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void WriteBytes(const std::vector<uint8_t>& bytes) {
    fs::create_directories(SavePath().parent_path());
    // Truncates, so a shorter file keeps no old trailing bytes.
    std::ofstream out(SavePath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  // A game in progress: level 3, two enemies, a wreck, a closed whirlpool.
  void PlaySomething() {
    EmptyScene();
    board->mLevel = 3;
    board->mScore = 1234;
    board->mSunkLevel = 2;
    board->mSunkGame = 9;
    board->mTreasuresFound = 1;
    board->mLives = 4;
    board->mGameSeconds = 77;
    Enemy(CRIMSON_PIRATE, 2, 3, 6);
    Enemy(BUCCANEER, 8, 1, 12);
    Wreck(4, 4);
    Island(9, 9);
    board->mTerrain[CellIndex(1, 7)] = 2;
    board->mWhirlpools[2].active = false;
    Player(6, 2, 10);
    // A recorded event and one generator draw make the recording and generator state differ from a
    // fresh board's, so the round trip shows that both were saved.
    board->RecordEvent(RECORD_SHOT_PIRATE);
    board->mRandom.Next();
  }

  fs::path mDir;
};

TEST_F(SaveTest, FileSizeForTwoEnemies) {
  PlaySomething();
  ASSERT_TRUE(board->SaveGame());
  size_t r = RecordingToText(board->mRecording).size();
  // 2496 for the generator state, 32 for two 16-byte enemy records, 12 for the player, 4 whirlpool
  // bytes, 605 for 121 cells at five bytes each, and 1 tutorial byte.
  EXPECT_EQ(FileBytes(SavePath()).size(),
            4 + 4 + 2496 + 4 + r + 4 + 4 + 4 + 32 + 12 + 4 + 605 + 28 + 1);
}

TEST_F(SaveTest, RoundTripRestoresEveryFieldTheFileHolds) {
  PlaySomething();
  host.tutorial = false;
  ASSERT_TRUE(board->SaveGame());
  Board& saved = *board;
  auto savedRandom = saved.mRandom.State();
  std::string savedText = RecordingToText(saved.mRecording);
  auto savedWreck = saved.mWreck;
  auto savedTerrain = saved.mTerrain;
  // The old board is kept alive so its mGameStartTick can be compared after the reload.
  std::unique_ptr<Board> old = std::move(board);

  host.difficulty = 2;
  // MakeBoard(true) builds a board that loads the save; the corruption test below passes false and
  // calls LoadGame itself.
  MakeBoard(true);
  Board& b = *board;
  EXPECT_EQ(b.mRandom.State(), savedRandom);
  EXPECT_EQ(RecordingToText(b.mRecording), savedText);
  EXPECT_EQ(b.mScore, 1234);
  EXPECT_EQ(b.mSunkLevel, 2);
  ASSERT_EQ(b.mEnemies.size(), 2u);
  EXPECT_EQ(b.mEnemies[0].kind, CRIMSON_PIRATE);
  EXPECT_EQ(b.mEnemies[0].heading, 6);
  EXPECT_EQ(b.mEnemies[1].x, 8);
  EXPECT_EQ(b.mEnemies[1].heading, 12);
  EXPECT_EQ(b.mPlayerX, 6);
  EXPECT_EQ(b.mPlayerY, 2);
  EXPECT_EQ(b.mPlayerHeading, 10);
  ASSERT_EQ(b.mWhirlpools.size(), 4u);
  EXPECT_FALSE(b.mWhirlpools[2].active);
  EXPECT_TRUE(b.mWhirlpools[3].active);
  EXPECT_EQ(b.mWreck, savedWreck);
  EXPECT_EQ(b.mTerrain, savedTerrain);
  EXPECT_EQ(b.mGameSeconds, 77);
  EXPECT_EQ(b.mLevel, 3);
  EXPECT_EQ(b.mLives, 4);
  EXPECT_EQ(b.mSunkGame, 9);
  EXPECT_EQ(b.mTreasuresFound, 1);
  EXPECT_EQ(b.mGameStartTick, old->mGameStartTick);
  EXPECT_EQ(b.mState, IDLE);
  EXPECT_FALSE(b.mFirstMovesHint);
  EXPECT_FALSE(fs::exists(SavePath())) << "a loaded game is continued once";
}

TEST_F(SaveTest, OtherVersionFailsAndStaysInPlace) {
  PlaySomething();
  ASSERT_TRUE(board->SaveGame());
  std::vector<uint8_t> bytes = FileBytes(SavePath());
  // The first bytes are the version. A different one is refused, but unlike a corrupt file it is
  // left in place.
  bytes[0] = 2;
  WriteBytes(bytes);
  MakeBoard(true);
  EXPECT_EQ(board->mLevel, 1);
  EXPECT_EQ(FileBytes(SavePath()), bytes);
}

TEST_F(SaveTest, MissingFileFailsQuietly) {
  // With no save file, LoadGame returns false and the fresh level 1 board stays.
  EXPECT_FALSE(board->LoadGame());
  EXPECT_EQ(board->mLevel, 1);
}

// Byte offsets in a file whose recording text is R bytes long.
struct Corruption {
  const char* name;
  std::function<void(std::vector<uint8_t>&, size_t r)> apply;
};

void PutInt(std::vector<uint8_t>& b, size_t at, int v) {
  // Low byte first, matching the file's four-byte integers.
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

TEST_F(SaveTest, CorruptFilesAreRejectedWithTheBoardUntouchedAndMovedAside) {
  // The version and generator length take 4 bytes each and the generator 2496, so the recording
  // length sits at 2504.
  const size_t recLen = 4 + 4 + 2496;                          // offset of R
  // After the recording come eight bytes, then the enemy count. Each enemy record is x, y, heading
  // and kind as four-byte integers, so +4 is the first enemy's x, +12 its heading and +16 its
  // kind.
  auto enemies = [](size_t r) { return recLen + 4 + r + 8; };  // offset of n
  // Cells start after the count, two enemy records, the 12-byte player and four whirlpool bytes;
  // each cell is a wreck byte followed by a four-byte terrain value.
  auto cells = [&](size_t r) { return enemies(r) + 4 + 32 + 12 + 4; };
  const Corruption cases[] = {
      {"empty", [](auto& b, size_t) { b.clear(); }},
      {"short", [](auto& b, size_t) { b.resize(b.size() - 1); }},
      {"cut in the generator", [](auto& b, size_t) { b.resize(100); }},
      {"long", [](auto& b, size_t) { b.push_back(0); }},
      {"generator length past the end", [](auto& b, size_t) { PutInt(b, 4, 1 << 30); }},
      {"negative recording length", [&](auto& b, size_t) { PutInt(b, recLen, -5); }},
      {"recording longer than the file", [&](auto& b, size_t) { PutInt(b, recLen, 1 << 20); }},
      {"recording character outside the alphabet",
       [&](auto& b, size_t) { b[recLen + 4 + 8] = '!'; }},
      {"enemy count 122", [&](auto& b, size_t r) { PutInt(b, enemies(r), 122); }},
      {"enemy count -1", [&](auto& b, size_t r) { PutInt(b, enemies(r), -1); }},
      {"enemy count too high for the file", [&](auto& b, size_t r) { PutInt(b, enemies(r), 3); }},
      {"kind 5", [&](auto& b, size_t r) { PutInt(b, enemies(r) + 4 + 12, 5); }},
      {"kind -1", [&](auto& b, size_t r) { PutInt(b, enemies(r) + 4 + 12, -1); }},
      {"enemy x 11", [&](auto& b, size_t r) { PutInt(b, enemies(r) + 4, 11); }},
      {"enemy heading 16", [&](auto& b, size_t r) { PutInt(b, enemies(r) + 4 + 8, 16); }},
      {"two enemies on a cell",
       [&](auto& b, size_t r) {
         // Moves the second enemy to (2, 3), the first enemy's cell.
         PutInt(b, enemies(r) + 4 + 16, 2);
         PutInt(b, enemies(r) + 4 + 20, 3);
       }},
      {"player off the board", [&](auto& b, size_t r) { PutInt(b, enemies(r) + 4 + 32, 12); }},
      {"player on an island",
       [&](auto& b, size_t r) {
         // Moves the player to (9, 9), where PlaySomething put an island.
         PutInt(b, enemies(r) + 4 + 32, 9);
         PutInt(b, enemies(r) + 4 + 36, 9);
       }},
      {"whirlpool byte 2", [&](auto& b, size_t r) { b[enemies(r) + 4 + 32 + 12] = 2; }},
      {"wreck byte 2", [&](auto& b, size_t r) { b[cells(r)] = 2; }},
      {"terrain 3", [&](auto& b, size_t r) { PutInt(b, cells(r) + 1, 3); }},
      {"terrain -1", [&](auto& b, size_t r) { PutInt(b, cells(r) + 5 * 10 + 1, -1); }},
      {"enemy on a wreck", [&](auto& b, size_t r) { b[cells(r) + 5 * CellIndex(2, 3)] = 1; }},
      {"no lives", [&](auto& b, size_t r) { PutInt(b, cells(r) + 605 + 16, 0); }},
      {"level 0", [&](auto& b, size_t r) { PutInt(b, cells(r) + 605 + 8, 0); }},
      {"tutorial byte 7", [](auto& b, size_t) { b.back() = 7; }},
  };
  PlaySomething();
  ASSERT_TRUE(board->SaveGame());
  const std::vector<uint8_t> good = FileBytes(SavePath());
  const size_t r = RecordingToText(board->mRecording).size();
  SavedGame check;
  // The untouched file must parse, so each failure below comes from its one change.
  ASSERT_EQ(ParseSavedGame(good, check), SaveParse::OK);

  for (const Corruption& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = good;
    c.apply(bytes, r);
    WriteBytes(bytes);
    // Cleared so each case checks only its own moved-aside file.
    fs::remove(mDir / "data" / "savegame.dat.bad");
    // Both boards start from seed 99, so fresh shows the layout the board under test must still
    // have after a refused load.
    Platform::srand(99);
    MakeBoard(false);
    Platform::srand(99);
    Board fresh(&host, false);
    // Points the host back at the board under test after fresh was built on the same host.
    host.SetBoard(board.get());
    std::string why;
    EXPECT_EQ(ParseSavedGame(bytes, check, &why), SaveParse::CORRUPT);
    // Each rejection must come with a reason.
    EXPECT_FALSE(why.empty());
    uint32_t randBefore = Platform::RandState();
    EXPECT_FALSE(board->LoadGame());
    // A refused load must leave Platform's random state where it was.
    EXPECT_EQ(Platform::RandState(), randBefore);
    // The board is exactly the fresh layout.
    EXPECT_EQ(board->mLevel, fresh.mLevel);
    EXPECT_EQ(board->mScore, fresh.mScore);
    EXPECT_EQ(board->mLives, fresh.mLives);
    EXPECT_EQ(board->mTerrain, fresh.mTerrain);
    EXPECT_EQ(board->mWreck, fresh.mWreck);
    ASSERT_EQ(board->mEnemies.size(), fresh.mEnemies.size());
    for (size_t i = 0; i < fresh.mEnemies.size(); ++i) {
      EXPECT_EQ(board->mEnemies[i].x, fresh.mEnemies[i].x);
      EXPECT_EQ(board->mEnemies[i].kind, fresh.mEnemies[i].kind);
    }
    EXPECT_EQ(board->mRecording.Bytes(), fresh.mRecording.Bytes());
    EXPECT_EQ(board->mRandom.State(), fresh.mRandom.State());
    // Kept aside under another name: not offered again, not destroyed.
    EXPECT_FALSE(fs::exists(SavePath()));
    // The corrupt bytes are kept aside unchanged.
    EXPECT_EQ(FileBytes(mDir / "data" / "savegame.dat.bad"), bytes);
  }
}

// A generator block that fits the file but is not 2496 bytes long is not corrupt: the game loads,
// and the generator gets the default state of a new MersenneTwister.
TEST_F(SaveTest, GeneratorOfAnotherLengthReseeds) {
  PlaySomething();
  SavedGame g;
  ASSERT_TRUE(board->SaveGame());
  std::vector<uint8_t> bytes = FileBytes(SavePath());
  ASSERT_EQ(ParseSavedGame(bytes, g), SaveParse::OK);
  // Rebuild the file with an 8-byte generator block.
  std::vector<uint8_t> shorter(bytes.begin(), bytes.begin() + 4);
  // Writes version 1 in the first four bytes, then a generator length of 8 and eight bytes of
  // state, followed by everything after the old 2496-byte block.
  PutInt(shorter, 0, 1);
  shorter.insert(shorter.end(), {8, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8});
  shorter.insert(shorter.end(), bytes.begin() + 8 + 2496, bytes.end());
  WriteBytes(shorter);
  MakeBoard(true);
  EXPECT_EQ(board->mLevel, 3);
  EXPECT_EQ(board->mRandom.State(), MersenneTwister().State());
}

TEST_F(SaveTest, FailedWriteReportsFailureAndKeepsTheOldFile) {
  PlaySomething();
  ASSERT_TRUE(board->SaveGame());
  const std::vector<uint8_t> old = FileBytes(SavePath());
  board->mScore = 5;
  {
    // Within this scope the save must fail, and the old file must come through whole.
    FullDisk full;
    EXPECT_FALSE(board->SaveGame());
  }
  EXPECT_EQ(FileBytes(SavePath()), old);
  MakeBoard(true);
  // The reload sees the last good save, score 1234, not the unsaved 5.
  EXPECT_EQ(board->mScore, 1234);
}

TEST_F(SaveTest, SavingIsRefusedWhenForbiddenOrWhenTheGameIsLost) {
  PlaySomething();
  host.savingForbidden = true;
  EXPECT_FALSE(board->SaveGame());
  host.savingForbidden = false;
  // With no lives left the game is lost and cannot be saved either.
  board->mLives = 0;
  EXPECT_FALSE(board->SaveGame());
  EXPECT_FALSE(fs::exists(SavePath()));
}

TEST_F(SaveTest, BonusLevelSavesFourActiveWhirlpoolsAndContinuesWithAFreshDig) {
  EmptyScene();
  board->mLevel = 9;
  board->mEffects.clear();
  board->StartNextLevel();
  ASSERT_TRUE(board->mBonusLevel);
  ASSERT_TRUE(board->SaveGame());
  SavedGame g;
  ASSERT_EQ(ParseSavedGame(FileBytes(SavePath()), g), SaveParse::OK);
  // A bonus level writes all four whirlpools as active and no enemy records.
  EXPECT_EQ(g.whirlpools, (std::array<uint8_t, 4>{1, 1, 1, 1}));
  EXPECT_TRUE(g.enemies.empty());
  host.TakeEvents();
  MakeBoard(true);
  // Loading resumes level 10 with a new dig at treasure state 0 and logs the bonus intro and its
  // music again.
  EXPECT_EQ(board->mLevel, 10);
  EXPECT_TRUE(board->mBonusLevel);
  EXPECT_TRUE(board->mEnemies.empty());
  EXPECT_EQ(board->mTreasureState, 0);
  EXPECT_TRUE(host.Logged("bonus_intro"));
  EXPECT_TRUE(host.Logged("music 32 fade"));
}

TEST_F(SaveTest, GameSavedWhileTheNewShipWasDueContinuesWithItPlaced) {
  PlaySomething();
  // -1, -1 is saved as the player's cell; after loading, the ship is on an open cell of the board.
  board->mPlayerX = board->mPlayerY = -1;
  ASSERT_TRUE(board->SaveGame());
  MakeBoard(true);
  EXPECT_TRUE(OnBoard(board->mPlayerX, board->mPlayerY));
  EXPECT_TRUE(board->Open(board->mPlayerX, board->mPlayerY));
}

}  // namespace
}  // namespace Saltmere
