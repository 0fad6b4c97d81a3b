/*
 * Wraps the day's high-score table, writing it only after Record changed it and reporting only the
 * first failed write.
 */
#include "game/screens/ScoreRecorder.h"

#include "game/screens/ScoreDay.h"

namespace Saltmere {

ScoreRecorder::ScoreRecorder(int finalScore) : mScore(finalScore) { mTable.Load(TodayStamp()); }

std::string ScoreRecorder::CheckNewScore() const { return NewScoreMessage(mTable, mScore); }

int ScoreRecorder::RecordScore(const std::string& name, std::string& failure) {
  failure.clear();
  // Comparing with a copy detects a Record that changed nothing, so no write happens then.
  const HighScoreTable before = mTable;
  const int place = mTable.Record(name, mScore);
  if (mTable == before) return place;  // nothing entered: nothing to write
  mUnsaved = true;
  Save(failure);
  return place;
}

void ScoreRecorder::SaveIfUnsaved(std::string& failure) {
  failure.clear();
  if (mUnsaved) Save(failure);
}

void ScoreRecorder::Save(std::string& failure) {
  // A failed write leaves mUnsaved set so SaveIfUnsaved retries, and mFailureTold limits the
  // message to the first failure.
  mUnsaved = !mTable.Save(TodayStamp());
  if (mUnsaved && !mFailureTold) {
    mFailureTold = true;
    failure = SAVE_FAILED_MESSAGE;
  }
}

}  // namespace Saltmere
