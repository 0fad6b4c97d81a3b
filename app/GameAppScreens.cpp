// Every screen of the other flows (the end of a level and of a game, warnings, Treasure Island,
// high scores, the score upload, how to play, the opening demonstration) is made here and only
// here; the flows (GameAppFlow.cpp) place them.
#include "app/GameApp.h"
#include "game/board/Board.h"
#include "game/board/RecordingText.h"
#include "game/screens/BonusIntroDialog.h"
#include "game/screens/GameOverScreen.h"
#include "game/screens/HighScoresDialog.h"
#include "game/screens/HowToPlayScreen.h"
#include "game/screens/LevelCompleteDialog.h"
#include "game/screens/NameEntryDialog.h"
#include "game/screens/PirateMap.h"
#include "game/screens/SubmitScoreDialog.h"
#include "game/screens/WarningDialog.h"
#include "game/tutorial/OpeningDemo.h"

namespace Saltmere {

GameDialog* GameApp::MakeLevelCompleteDialog() {
  return new LevelCompleteDialog(this, *mBoard, mDifficulty);
}

GameDialog* GameApp::MakeWarningDialog(int kind) {
  return new WarningDialog(this, kind, mWarnNag[kind]);
}

GameDialog* GameApp::MakeBonusIntroDialog() { return new BonusIntroDialog(this, mBonusNag); }

GameDialog* GameApp::MakeNameEntryDialog(const std::string& message) {
  return new NameEntryDialog(this, message, mLastScoreName);
}

GameDialog* GameApp::MakeSubmitScoreDialog() {
  return new SubmitScoreDialog(this, mLastInternetScoreName);
}

GameDialog* GameApp::MakeHighScoresDialog() { return new HighScoresDialog(this); }

// The game's figures are taken now: the screen outlives nothing of the board's.
GameOverScreen* GameApp::MakeGameOverScreen() {
  FinalTally tally;
  if (mBoard) {
    tally.score = mBoard->mScore;
    tally.piratesSunk = mBoard->mSunkGame;
    tally.treasuresFound = mBoard->mTreasuresFound;
    tally.seconds = mBoard->mGameSeconds;
    tally.recording = RecordingToText(mBoard->mRecording);
  }
  return new GameOverScreen(this, this, tally);
}

HowToPlayScreen* GameApp::MakeHowToPlayScreen() { return new HowToPlayScreen(this, this); }

PirateMap* GameApp::MakePirateMap() { return new PirateMap(this, mBoard->mLevel, this); }

OpeningDemo* GameApp::MakeOpeningDemo() { return new OpeningDemo(*this, *this); }

}  // namespace Saltmere
