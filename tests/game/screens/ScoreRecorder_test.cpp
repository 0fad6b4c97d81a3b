/*
 * Tests the score recorder against a temporary user folder with today's stamp fixed. They check
 * the message for a new score and that recording writes the high score table at once, so a table
 * loaded from disk matches the recorder's own. A zero score or an empty name writes nothing. A
 * write that fails on a full disk is reported once and written later by SaveIfUnsaved.
 */
#include "game/screens/ScoreRecorder.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/screens/ScoreDay.h"
#include "platform/Files.h"
#include "tests/platform/FullDisk.h"
#include "tests/platform/TempDir.h"

namespace Saltmere {
namespace {

class ScoreRecorderTest : public ::testing::Test {
 public:
  // Each test loads the table with the same stamp it pins here. The destructor clears the stamp so
  // later tests are not held to it.
  ScoreRecorderTest() { SetTodayStamp(46161); }
  ~ScoreRecorderTest() override { SetTodayStamp(std::nullopt); }
  TempDir dir;
  std::string failure;
};

TEST_F(ScoreRecorderTest, ARecordedScoreIsWrittenAtOnce) {
  ScoreRecorder recorder(950);
  EXPECT_EQ(recorder.CheckNewScore(),
            "You got the highest score\nof the day and 2nd\nplace of all time!");
  // The returned 2 is the same place the message above names.
  EXPECT_EQ(recorder.RecordScore("Wren", failure), 2);
  EXPECT_EQ(failure, "");
  HighScoreTable onDisk;
  onDisk.Load(46161);
  EXPECT_EQ(onDisk, recorder.Table()) << "a high scores dialog opened now shows the entry";
}

TEST_F(ScoreRecorderTest, NothingEnteredNothingWritten) {
  ScoreRecorder low(0);
  EXPECT_EQ(low.CheckNewScore(), "");
  EXPECT_EQ(low.RecordScore("Wren", failure), 0);
  ScoreRecorder unnamed(5000);
  EXPECT_EQ(unnamed.RecordScore("", failure), 0);
  unnamed.SaveIfUnsaved(failure);
  EXPECT_FALSE(Platform::FileExists(HighScoreTable::FILE_NAME));
}

TEST_F(ScoreRecorderTest, AFailedWriteIsToldOnceAndTriedAgainAtTheEnd) {
  // FullDisk is held in an optional so that reset() below can end the full-disk condition partway
  // through the test.
  auto full = std::make_optional<FullDisk>();
  ScoreRecorder recorder(5000);
  recorder.RecordScore("Wren", failure);
  EXPECT_EQ(failure, ScoreRecorder::SAVE_FAILED_MESSAGE);
  // The disk is still full, but the second failure leaves `failure` empty because the message is
  // given only the first time.
  recorder.RecordScore("Kit", failure);
  EXPECT_EQ(failure, "") << "told once";
  full.reset();
  recorder.SaveIfUnsaved(failure);
  EXPECT_EQ(failure, "");
  HighScoreTable onDisk;
  onDisk.Load(46161);
  // Both scores are 5000, and Wren, recorded first, stays ahead of Kit.
  EXPECT_EQ(onDisk.mAllTime[0], (HighScoreEntry{"Wren", 5000}));
  EXPECT_EQ(onDisk.mAllTime[1], (HighScoreEntry{"Kit", 5000}));
}

}  // namespace
}  // namespace Saltmere
