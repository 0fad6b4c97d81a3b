// The flows between the screens, played headless from journals as a player would click them.
#include "framework/sound/SoundManager.h"
#include "framework/widgets/Checkbox.h"
#include "game/screens/OptionsDialog.h"
#include "game/screens/PirateHead.h"
#include "game/screens/SidePanel.h"
#include "platform/VirtualKeys.h"
#include "tests/app/GameAppFixture.h"

namespace Saltmere::testing {

namespace {

// The head counts as hidden when both the application's flag and the head widget itself say so.
bool HeadHidden(FlowApp& a) { return !a.mHeadShown && !a.mPirateHead->mVisible; }

}  // namespace

TEST_F(GameAppTest, FirstStartHasTheDefaultsAndTheTitleEndsTheTutorialMode) {
  // The journal reaches the title and ends at update 60, so mUpdateNumber should read 60 once Run
  // returns.
  FlowApp& a = Make(JournalText().ToTitle().Line(60, "end"));
  a.After(5, [&] {
    EXPECT_NE(a.mLoadingScreen, nullptr);
    EXPECT_EQ(a.mDifficulty, 1);
    EXPECT_TRUE(a.mTutorialMode);
    EXPECT_TRUE(a.mBonusNag);
    // On a first start every warning nag begins switched on.
    for (bool flag : a.mWarnNag) EXPECT_TRUE(flag);
    EXPECT_EQ(a.mLastScoreName, "");
    EXPECT_EQ(a.mLastInternetScoreName, "");
  });
  a.After(TITLE_SHOWN, [&] {
    EXPECT_EQ(a.mLoadingScreen, nullptr);
    ASSERT_NE(a.mTitleScreen, nullptr);
    EXPECT_FALSE(a.mTutorialMode);
    EXPECT_TRUE(a.ButtonShown(BUTTON_QUIT));
    EXPECT_TRUE(a.ButtonShown(BUTTON_OPTIONS));
    EXPECT_FALSE(a.ButtonShown(BUTTON_UNDO));
    EXPECT_FALSE(a.ButtonShown(BUTTON_NEW_GAME));
    EXPECT_TRUE(a.mHeadShown);
  });
  Run();
  EXPECT_EQ(a.mUpdateNumber, 60);
  // The defaults are written out by the end of the run: each nag flag is stored as 1.
  Platform::SettingsStore stored = Stored();
  for (const char* flag : {"BonusNag", "WarnBlueNag", "WarnGhostNag", "WarnSerpNag", "WarnWhirlNag"}) {
    int32_t value = -1;
    EXPECT_TRUE(stored.GetInt(flag, value)) << flag;
    EXPECT_EQ(value, 1) << flag;
  }
  std::string name;
  EXPECT_FALSE(stored.GetString("LastScoreName", name)) << "an empty name is not written";
}

TEST_F(GameAppTest, NewGameOnEachDifficultyStartsTheBoard) {
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    SCOPED_TRACE(difficulty);
    // Each difficulty gets its own user directory, so no settings or saved game from an earlier
    // pass carry into the next.
    setenv("SALTMERE_USER_DIR", (dir + "/user" + std::to_string(difficulty)).c_str(), 1);
    FlowApp& a = Make(JournalText().ToGame(difficulty).Line(GAME_READY + 10, "end"));
    a.After(GAME_READY, [&] {
      // On difficulty 1 the opening demonstration came first (ToGame pressed its button).
      ASSERT_NE(a.mBoard, nullptr);
      EXPECT_EQ(a.mOpeningDemo, nullptr);
      EXPECT_EQ(a.mTitleScreen, nullptr);
      EXPECT_EQ(a.mDifficulty, difficulty);
      EXPECT_FALSE(a.mTutorialMode);
      EXPECT_EQ(a.mBoard->mLevel, 1);
      EXPECT_EQ(a.mGamesStarted, 1);
      EXPECT_TRUE(HeadHidden(a));
      EXPECT_TRUE(a.ButtonShown(BUTTON_UNDO));
      EXPECT_TRUE(a.ButtonShown(BUTTON_NEW_GAME));
      EXPECT_FALSE(a.ButtonShown(BUTTON_QUIT));
      EXPECT_EQ(a.Dialog(DIALOG_WARNING), nullptr) << "a warning raised before the board was shown";
    });
    Run();
    EXPECT_EQ(a.mUpdateNumber, GAME_READY + 10);
  }
}

TEST_F(GameAppTest, TheTutorialKeepsTheDifficultyAndIsNeverSaved) {
  // The click on WHEELS[3] ten updates before TUTORIAL is expected to leave mDifficulty at 1.
  FlowApp& a = Make(JournalText()
                        .ToTitle()
                        .Click(TITLE_READY - 10, WHEELS[3])
                        .Click(TITLE_READY, TUTORIAL)
                        .Line(GAME_READY + 10, "end"));
  a.After(GAME_READY, [&] {
    ASSERT_NE(a.mBoard, nullptr);
    EXPECT_TRUE(a.mTutorialMode);
    EXPECT_EQ(a.mDifficulty, 1);
  });
  Run();
  EXPECT_FALSE(SavedGameExists()) << "closing the window in the tutorial saves nothing";
}

// The menu's new game saves the game in progress; the next NEW GAME offers to continue it.
class ContinueTest : public GameAppTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ContinueTest, AnsweringTheContinueQuestion) {
  const bool yes = GetParam();
  // The menu's new game is clicked at GAME_READY and confirmed ten updates later, so by left the
  // game has returned to the title. NEW_GAME comes 100 updates after left, and the continue
  // question is answered at asked, 400 updates after left.
  const int left = GAME_READY + 20, asked = left + 400;
  FlowApp& a = Make(JournalText()
                        .ToGame(2)
                        .Click(GAME_READY, MENU_NEW_GAME)
                        .Click(GAME_READY + 10, YES_NEW_GAME)
                        .Click(left + 100, NEW_GAME)
                        .Click(asked, yes ? YES_CONTINUE : NO_CONTINUE)
                        .Line(asked + 20, "end"));
  int savedScore = -1;
  // The score is set five updates before the menu click so the saved game can be recognised: 420
  // comes back on yes, 0 on no.
  a.After(GAME_READY - 5, [&] { a.mBoard->mScore = savedScore = 420; });
  a.After(left, [&] {
    EXPECT_NE(a.mTitleScreen, nullptr);
    EXPECT_EQ(a.mBoard, nullptr);
    EXPECT_TRUE(SavedGameExists());
  });
  // One update before the answer, the question is open over the title.
  a.After(asked - 1, [&] {
    EXPECT_NE(a.Dialog(DIALOG_CONTINUE), nullptr);
    EXPECT_NE(a.mTitleScreen, nullptr) << "the title stays behind the question";
  });
  a.After(asked + 10, [&] {
    ASSERT_NE(a.mBoard, nullptr);
    EXPECT_EQ(a.mTitleScreen, nullptr);
    EXPECT_TRUE(HeadHidden(a));
    EXPECT_EQ(a.mBoard->mScore, yes ? savedScore : 0);
    EXPECT_FALSE(SavedGameExists()) << "a continued or abandoned game is not offered again";
  });
  Run();
}

// Runs once answering yes and once answering no.
INSTANTIATE_TEST_SUITE_P(YesAndNo, ContinueTest, ::testing::Bool());

TEST_F(GameAppTest, MenuNewGameInTheTutorialReturnsWithoutSaving) {
  // ToGame(0) starts the tutorial, so the menu's new game returns to the title and leaves no saved
  // game.
  FlowApp& a = Make(JournalText()
                        .ToGame(0)
                        .Click(GAME_READY, MENU_NEW_GAME)
                        .Click(GAME_READY + 10, YES_NEW_GAME)
                        .Line(GAME_READY + 30, "end"));
  a.After(GAME_READY + 20, [&] {
    EXPECT_NE(a.mTitleScreen, nullptr);
    EXPECT_FALSE(a.mTutorialMode);
    EXPECT_FALSE(SavedGameExists());
  });
  Run();
}

TEST_F(GameAppTest, MenuNewGameAfterGameOverGoesStraightToTheTitle) {
  // No question is asked once the game is lost: the single MENU_NEW_GAME click at GAME_READY + 20
  // is expected to reach the title by GAME_READY + 30.
  FlowApp& a = Make(JournalText()
                        .ToGame(2)
                        .Click(GAME_READY + 20, MENU_NEW_GAME)
                        .Line(GAME_READY + 40, "end"));
  a.After(GAME_READY, [&] {
    LoseTheGame(a);
    EXPECT_NE(a.mGameOverScreen, nullptr);
  });
  a.After(GAME_READY + 30, [&] {
    EXPECT_EQ(a.Dialog(DIALOG_NEW_GAME), nullptr);
    EXPECT_NE(a.mTitleScreen, nullptr);
    EXPECT_EQ(a.mGameOverScreen, nullptr);
  });
  Run();
  EXPECT_FALSE(SavedGameExists());
}

// Yes to "New Game" once the game has been lost (the question was open as the last ship sank)
// leaves no dead game behind.
TEST_F(GameAppTest, NewGameQuestionAnsweredAfterTheGameWasLostSavesNothing) {
  FlowApp& a = Make(JournalText()
                        .ToGame(2)
                        .Click(GAME_READY, MENU_NEW_GAME)
                        .Click(GAME_READY + 20, YES_NEW_GAME)
                        .Line(GAME_READY + 40, "end"));
  a.After(GAME_READY + 10, [&] {
    // The game is lost while the new game question is open, ten updates before it is answered yes.
    LoseTheGame(a, false);
  });
  Run();
  EXPECT_FALSE(SavedGameExists());
}

TEST_F(GameAppTest, QuitAsksAndThenCloses) {
  // The clicks are quit, no, quit again, yes. The journal runs to 500, but the yes at 160 is
  // expected to end the run one update later, at 161.
  FlowApp& a = Make(JournalText()
                        .ToTitle()
                        .Click(100, MENU_QUIT)
                        .Click(120, NO_NEW_GAME)
                        .Click(140, MENU_QUIT)
                        .Click(160, YES_NEW_GAME)
                        .Line(500, "end"));
  a.After(110, [&] { EXPECT_NE(a.Dialog(DIALOG_QUIT), nullptr); });
  // After no, the dialog is gone and the game keeps running.
  a.After(130, [&] {
    EXPECT_EQ(a.Dialog(DIALOG_QUIT), nullptr);
    EXPECT_FALSE(a.mShutdown);
  });
  Run();
  EXPECT_EQ(a.mUpdateNumber, 161) << "yes shut the game down at once";
}

TEST_F(GameAppTest, OptionsSetTheVolumeAtOnceAndTheBoxesOnDone) {
  // The music slider is dragged at 110, and the two boxes are toggled before DONE at 140.
  FlowApp& a = Make(JournalText()
                        .ToTitle()
                        .Click(100, MENU_OPTIONS)
                        .Drag(110, MUSIC_THUMB, LEFT_OF_MUSIC)
                        .Click(120, OPTIONS_FULLSCREEN)
                        .Click(125, OPTIONS_CURSORS)
                        .Click(140, OPTIONS_DONE)
                        .Line(160, "end"));
  bool cursors = false;
  a.After(105, [&] {
    EXPECT_NE(a.Dialog(DIALOG_OPTIONS), nullptr);
    // The music volume starts at 0.85 before the drag.
    EXPECT_DOUBLE_EQ(a.GetMusicVolume(), 0.85);
    // The cursor setting is remembered here to show it unchanged at 130 and flipped at 150.
    cursors = a.mCustomCursorsEnabled;
  });
  a.After(115, [&] { EXPECT_LT(a.GetMusicVolume(), 0.1) << "the slider acts while it moves"; });
  a.After(130, [&] {
    EXPECT_TRUE(a.mIsWindowed) << "the boxes wait for DONE";
    EXPECT_EQ(a.mCustomCursorsEnabled, cursors);
  });
  a.After(150, [&] {
    EXPECT_EQ(a.Dialog(DIALOG_OPTIONS), nullptr);
    EXPECT_FALSE(a.mIsWindowed);
    EXPECT_NE(a.mCustomCursorsEnabled, cursors);
  });
  Run();
  // The full-screen choice made through the options is stored as ScreenMode 1.
  int32_t mode = -1;
  EXPECT_TRUE(Stored().GetInt("ScreenMode", mode));
  EXPECT_EQ(mode, 1);
}

TEST_F(GameAppTest, OptionsRefuseAWindowOnADesktopThatForcedFullScreen) {
  // A 24-bit desktop makes the application force full screen, so unticking full screen raises a
  // refusal dialog and the box stays ticked.
  headless->SetDesktopBitsPerPixel(24);  // no window at this depth
  FlowApp& a = Make(JournalText()
                        .ToTitle()
                        .Click(100, MENU_OPTIONS)
                        .Click(120, OPTIONS_FULLSCREEN)
                        .Line(140, "end"));
  a.After(130, [&] {
    EXPECT_TRUE(a.mForceFullscreen);
    EXPECT_NE(a.Dialog(DIALOG_WINDOWED_REFUSED), nullptr);
    auto* options = dynamic_cast<OptionsDialog*>(a.Dialog(DIALOG_OPTIONS));
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->FullscreenChecked());
  });
  Run();
}

// A won level: the bonus once, the next level on the dialog's button, the game saved then; a
// warning whose flag is stored as 0 never shows.
class WarningTest : public GameAppTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WarningTest, NextLevelOnHard) {
  const bool storedOff = GetParam();
  // With storedOff, WarnWhirlNag=0 is written before the application starts; won is the update at
  // which the level is won, and next is the update of both clicks on the dialog's next button.
  if (storedOff) WriteSettings("int WarnWhirlNag=0\n");
  const int won = GAME_READY, next = won + 10;
  // Two clicks on the button in one update: the second finds the dialog gone.
  JournalText journal;
  const std::string at = std::to_string(LEVEL_COMPLETE_NEXT.x) + " " + std::to_string(LEVEL_COMPLETE_NEXT.y);
  journal.ToGame(3).Line(next, "move " + at);
  // Two press and release pairs land on LEVEL_COMPLETE_NEXT within the same update.
  for (int click = 1; click <= 2; ++click)
    journal.Line(next, "down " + at + " 1 " + std::to_string(click)).Line(next, "up " + at + " 1");
  journal.Line(next + 30, "end");
  FlowApp& a = Make(journal);
  a.After(won, [&] {
    a.mBoard->mEnemies.clear();
    // Seven sunk ships pay a bonus of 70, so 995 becomes 1065, and one life is added.
    a.mBoard->mSunkLevel = 7;
    a.mBoard->mScore = 995;
    int lives = a.mBoard->mLives;
    a.LevelComplete();
    a.LevelComplete();  // the board may ask on every update
    EXPECT_NE(a.Dialog(DIALOG_LEVEL_COMPLETE), nullptr);
    EXPECT_EQ(a.mBoard->mScore, 995 + 70);
    EXPECT_EQ(a.mBoard->mLives, lives + 1);
    // Nothing is saved while the level complete dialog waits.
    EXPECT_FALSE(SavedGameExists());
  });
  a.After(next + 20, [&] {
    EXPECT_EQ(a.Dialog(DIALOG_LEVEL_COMPLETE), nullptr);
    EXPECT_EQ(a.mBoard->mLevel, 2);
    EXPECT_TRUE(SavedGameExists()) << "the next level is saved";
    // The warning is expected at level 2 unless its flag was stored as 0.
    EXPECT_EQ(a.Dialog(DIALOG_WARNING) != nullptr, !storedOff);
  });
  Run();
  int32_t flag = -1;
  EXPECT_TRUE(Stored().GetInt("WarnWhirlNag", flag));
  EXPECT_EQ(flag, storedOff ? 0 : 1) << "the stored choice survives the run";
}

// Runs with the flag left alone and with it stored as 0.
INSTANTIATE_TEST_SUITE_P(FlagOnAndOff, WarningTest, ::testing::Bool());

TEST_F(GameAppTest, ClosingTheWindowDuringAGameSavesIt) {
  struct Case {
    const char* name;
    int difficulty;  // 0: the tutorial
    bool lost;
    bool saved;
  };
  // Only the game in play is expected to be saved on close; the tutorial and the lost game are
  // not.
  const Case cases[] = {{"in play", 2, false, true},
                        {"in the tutorial", 0, false, false},
                        {"after game over", 2, true, false}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh user directory per case keeps one case's saved game out of the next.
    setenv("SALTMERE_USER_DIR", (dir + "/close" + std::to_string(n++)).c_str(), 1);
    FlowApp& a = Make(JournalText().ToGame(c.difficulty).Line(GAME_READY + 10, "end"));
    a.After(GAME_READY, [&] {
      if (c.lost) LoseTheGame(a);
    });
    Run();
    EXPECT_EQ(SavedGameExists(), c.saved);
  }
}

// Closed while the level complete dialog waits: the game continues on the next level, and the
// bonus already paid is not paid again.
TEST_F(GameAppTest, AGameClosedAfterAWonLevelContinuesOnTheNextLevel) {
  int paidScore = 0;
  {
    // The first run clears the enemies and reports level 1 won with four sunk ships, paying 40,
    // then closes while the dialog waits.
    FlowApp& a = Make(JournalText().ToGame(2).Line(GAME_READY + 10, "end"));
    a.After(GAME_READY, [&] {
      a.mBoard->mEnemies.clear();
      a.mBoard->mSunkLevel = 4;
      a.LevelComplete();
      paidScore = a.mBoard->mScore;
    });
    Run();
  }
  EXPECT_EQ(paidScore, 40);
  // The second run continues the saved game from the title.
  FlowApp& b = Make(JournalText().ToTitle().Click(TITLE_READY, NEW_GAME).Click(GAME_READY, YES_CONTINUE).Line(GAME_READY + 100, "end"));
  b.After(GAME_READY + 50, [&] {
    ASSERT_NE(b.mBoard, nullptr);
    EXPECT_EQ(b.mBoard->mLevel, 2);
    EXPECT_EQ(b.mBoard->mScore, paidScore);
    // The level complete dialog is not shown again, and the bonus is not paid twice.
    EXPECT_EQ(b.Dialog(DIALOG_LEVEL_COMPLETE), nullptr);
  });
  Run();
}

// The time of a continued game adds this run's play to the seconds saved, whatever the tick
// count was when the game began.
TEST_F(GameAppTest, AContinuedGameKeepsItsPlayingTime) {
  {
    FlowApp& a = Make(JournalText().ToGame(2).Line(GAME_READY + 10, "end"));
    // Moving the start tick back 65000 makes the first run count as about 65 seconds of play. The
    // second run adds its own few seconds, hence the expected range of 65 to 75.
    a.After(GAME_READY, [&] { a.mBoard->mGameStartTick -= 65000; });
    Run();
  }
  FlowApp& b = Make(JournalText().ToTitle().Click(TITLE_READY, NEW_GAME).Click(GAME_READY, YES_CONTINUE).Line(GAME_READY + 100, "end"));
  b.After(GAME_READY + 50, [&] {
    ASSERT_NE(b.mBoard, nullptr);
    LoseTheGame(b);
    EXPECT_GE(b.mBoard->mGameSeconds, 65);
    EXPECT_LE(b.mBoard->mGameSeconds, 75);
  });
  Run();
}

// The skull's eyes follow the pointer over the board as over the panel; the board keeps its cursor.
TEST_F(GameAppTest, TheSidePanelsEyesFollowThePointerOverTheBoard) {
  FlowApp& a = Make(JournalText().ToGame(2).Move(GAME_READY, {600, 400}).Line(GAME_READY + 30, "end"));
  a.After(GAME_READY + 20, [&] {
    // The pointer's position across 640x480 is scaled to 12 and 14 pixels of pupil travel. Integer
    // division gives 600 * 12 / 640 = 11 and 400 * 14 / 480 = 11.
    EXPECT_EQ(a.mSidePanel->mPupilTargetX, SidePanel::PUPIL_HOME_X + 600 * 12 / 640);
    EXPECT_EQ(a.mSidePanel->mPupilTargetY, SidePanel::PUPIL_HOME_Y + 400 * 14 / 480);
    EXPECT_EQ(a.mSidePanel->mPupilX, a.mSidePanel->mPupilTargetX) << "a pixel an update";
    EXPECT_EQ(a.mCursorNum, Zestral::CURSOR_POINTER);
  });
  Run();
}

// The title offers difficulty 1 on every start; a continued game goes on as it was started.
TEST_F(GameAppTest, AContinuedGameKeepsItsDifficulty) {
  {
    // The first run saves a difficulty-3 game when it closes.
    Make(JournalText().ToGame(3).Line(GAME_READY + 10, "end"));
    Run();
  }
  FlowApp& b = Make(JournalText().ToTitle().Click(TITLE_READY, NEW_GAME).Click(GAME_READY, YES_CONTINUE).Line(GAME_READY + 100, "end"));
  // The title offers 1 even though the saved game was on 3.
  b.After(TITLE_READY, [&] { EXPECT_EQ(b.mDifficulty, 1); });
  b.After(GAME_READY + 50, [&] {
    ASSERT_NE(b.mBoard, nullptr);
    EXPECT_EQ(b.mDifficulty, 3);
  });
  Run();
}

TEST_F(GameAppTest, AnAnswerToADialogThatIsGoneDoesNothing) {
  FlowApp& a = Make(JournalText().ToTitle().Line(100, "end"));
  // Answers sent to the quit, warning and options dialogs while none is open change nothing: there
  // is no shutdown, the nag stays on and the window mode stays.
  a.After(50, [&] {
    a.ButtonClicked(DialogYes(DIALOG_QUIT));
    EXPECT_FALSE(a.mShutdown);
    a.ButtonClicked(DialogYes(DIALOG_WARNING));
    EXPECT_TRUE(a.mWarnNag[0]);
    a.ButtonClicked(DialogYes(DIALOG_OPTIONS));
    EXPECT_TRUE(a.mIsWindowed);
  });
  Run();
  EXPECT_EQ(a.mUpdateNumber, 100);
}

TEST_F(GameAppTest, StoredNamesKeepAtMost255Bytes) {
  // A stored 300-byte name is cut to 255 on load, and a 400-byte name set during the run is cut to
  // 255 when it is saved.
  WriteSettings("str LastScoreName=" + std::string(300, 'a') + "\nstr LastInternetScoreName=Ann\n");
  FlowApp& a = Make(JournalText().ToTitle().Line(30, "end"));
  a.After(20, [&] {
    EXPECT_EQ(a.mLastScoreName, std::string(255, 'a'));
    EXPECT_EQ(a.mLastInternetScoreName, "Ann");
    a.mLastInternetScoreName = std::string(400, 'b');
  });
  Run();
  std::string stored;
  EXPECT_TRUE(Stored().GetString("LastInternetScoreName", stored));
  EXPECT_EQ(stored, std::string(255, 'b'));
}

TEST_F(GameAppTest, TheSeedDiffersFromRunToRun) {
  uint32_t seeds[2];
  for (uint32_t& seed : seeds) {
    // Two full Init and Shutdown cycles, outside the journal fixture, each draw a seed.
    GameApp game;
    game.Init();
    seed = game.mSeed;
    game.Shutdown();
  }
  EXPECT_NE(seeds[0], seeds[1]);
}

}  // namespace Saltmere::testing

namespace Saltmere::testing {
namespace {

// A sound system without a device: nothing to load, and loading still completes.
class NoDevice : public Zestral::SoundManager {
 public:
  // Reporting no device means no sounds are loaded, yet the loading progress must still reach
  // completion.
  bool Initialized() override { return false; }
  bool LoadSound(int, const std::string&) override { return false; }
  void SetVolume(double) override {}
  Zestral::SoundInstance* GetSoundInstance(int) override { return nullptr; }
  void ReleaseSounds() override {}
  void ReleaseChannels() override {}
  double GetMasterVolume() override { return 1.0; }
  void SetMasterVolume(double) override {}
  void Update() override {}
};

}  // namespace

TEST_F(GameAppTest, WithoutASoundDeviceLoadingStillCompletes) {
  FlowApp& a = Make(JournalText().ToTitle().Line(TITLE_SHOWN + 10, "end"));
  a.mSoundManager = new NoDevice;  // the application owns it from here
  a.After(TITLE_SHOWN, [&] {
    // Loading reaches 1.0, and the arrow images and animations are there without sounds.
    EXPECT_DOUBLE_EQ(a.LoadingProgress(), 1.0);
    EXPECT_NE(a.mTitleScreen, nullptr);
    EXPECT_NE(a.GetArrowImage(1, 1), nullptr);
    EXPECT_NE(a.GetAnim("EXPLODE"), nullptr);
  });
  Run();
  // No message box is raised for the missing device.
  EXPECT_TRUE(headless->MessageBoxes().empty());
}

}  // namespace Saltmere::testing

namespace Saltmere::testing {

// --fullscreen or --windowed choose for this run; the stored choice survives it.
TEST_F(GameAppTest, AScreenModeFromTheCommandLineIsNotStored) {
  // The stored mode is 0, but a full-screen override for this run makes the game start full screen
  // while ScreenMode stays 0.
  WriteSettings("int ScreenMode=0\n");
  FlowApp& a = Make(JournalText().ToTitle().Line(40, "end"));
  a.OverrideScreenMode(false);
  a.After(30, [&] { EXPECT_FALSE(a.mIsWindowed); });
  Run();
  int32_t mode = -1;
  EXPECT_TRUE(Stored().GetInt("ScreenMode", mode));
  EXPECT_EQ(mode, 0);
}

}  // namespace Saltmere::testing
