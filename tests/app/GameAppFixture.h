#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/JournalPlayer.h"
#include "framework/graphics/DDImage.h"
#include "framework/graphics/DDInterface.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/Board.h"
#include "game/screens/MenuButton.h"
#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessBackend.h"

namespace Saltmere::testing {

// Where the game's screens put things, in screen pixels.
struct Spot {
  int x, y;
};
constexpr Spot PLAY_LINK{320, 386};
constexpr Spot NEW_GAME{500, 398};
constexpr Spot TUTORIAL{310, 398};
constexpr Spot WHEELS[4] = {{0, 0}, {287, 306}, {405, 306}, {524, 306}};  // by difficulty
constexpr Spot MENU_NEW_GAME{87, 441};
constexpr Spot MENU_QUIT{87, 441};
constexpr Spot MENU_OPTIONS{87, 263};
constexpr Spot MENU_UNDO{87, 169};
// The buttons of the game's dialogs where GameApp places them.
constexpr Spot YES_NEW_GAME{333, 185};   // dialog 0; the quit question (2) has the same place
constexpr Spot NO_NEW_GAME{457, 185};
constexpr Spot YES_CONTINUE{333, 221};
constexpr Spot NO_CONTINUE{457, 221};
constexpr Spot OPTIONS_DONE{405, 362};
constexpr Spot OPTIONS_FULLSCREEN{273, 253};
constexpr Spot OPTIONS_CURSORS{401, 253};
constexpr Spot MUSIC_THUMB{521, 189};  // at the starting volume, 0.85
constexpr Spot LEFT_OF_MUSIC{340, 189};
constexpr Spot LEVEL_COMPLETE_NEXT{570, 311};  // right of the warning's button that follows
constexpr Spot WARNING_READY{405, 314};
constexpr Spot WARNING_NEVER_AGAIN{310, 279};  // the "do not show again" box
constexpr Spot OPTIONS_HELP{298, 294};
constexpr Spot OPTIONS_HIGH_SCORES{400, 294};
constexpr Spot HIGH_SCORES_DONE{395, 333};
constexpr Spot NAME_ENTRY_OK{346, 267};
constexpr Spot SUBMIT_SCORE_SUBMIT{472, 370};
// The game over screen's links, and the how-to-play screen's buttons.
constexpr Spot SUBMIT_LINK{406, 371};
constexpr Spot NEW_GAME_LINK{406, 403};
constexpr Spot PLAY_THE_TUTORIAL{306, 456};
constexpr Spot RETURN_TO_GAME{507, 456};
// The opening demonstration's start button; the tutorial's NEXT and its last step's button; the
// Treasure Island introduction's button and the pirate map's.
constexpr Spot DEMO_START{406, 440};
constexpr Spot TUTORIAL_NEXT{568, 100};
constexpr Spot TUTORIAL_START{400, 414};
constexpr Spot BONUS_INTRO_OK{405, 382};
constexpr Spot PIRATE_MAP_BUTTON{416, 460};

// The middle of a cell of the sea, and of a spot of Treasure Island, on the screen.
constexpr Spot SeaCell(int x, int y) { return {173 + 42 * x + 21, 12 + 42 * y + 21}; }
constexpr Spot IslandSpot(int c, int r) { return {173 + 42 * c + 68, 42 * r + 81}; }

// Updates: the play link is offered at once in a replay without a loaded line; the title's
// greeting ends before TITLE_READY, the title has left for the opening demonstration before
// DEMO_SHOWN, and a start phrase has ended before GAME_READY.
constexpr int TITLE_SHOWN = 20;
constexpr int TITLE_READY = 300;
constexpr int DEMO_SHOWN = 500;
constexpr int GAME_READY = 600;

// A journal written by a test: lines at updates, the header first.
class JournalText {
 public:
  explicit JournalText(uint32_t seed = 7) { mText << "saltmere-journal 1\nseed " << seed << "\ntime 1700000000\n"; }
  JournalText& Line(int update, const std::string& line) {
    mText << update << " " << line << "\n";
    return *this;
  }
  JournalText& Move(int update, Spot to) {
    return Line(update, "move " + std::to_string(to.x) + " " + std::to_string(to.y));
  }
  // A left click: move there, press, release on the next update.
  JournalText& Click(int update, Spot at) {
    std::string xy = std::to_string(at.x) + " " + std::to_string(at.y);
    return Line(update, "move " + xy).Line(update, "down " + xy + " 1 1").Line(update + 1, "up " + xy + " 1");
  }
  // Pressed at one place, moved with the button held, released at another.
  JournalText& Drag(int update, Spot from, Spot to) {
    std::string a = std::to_string(from.x) + " " + std::to_string(from.y);
    std::string b = std::to_string(to.x) + " " + std::to_string(to.y);
    return Line(update, "move " + a).Line(update, "down " + a + " 1 1").Line(update + 1, "move " + b).Line(update + 2, "up " + b + " 1");
  }
  JournalText& Key(int update, int key) {
    return Line(update, "key " + std::to_string(key) + " down").Line(update + 1, "key " + std::to_string(key) + " up");
  }
  // From the loading screen to the title.
  JournalText& ToTitle() { return Click(10, PLAY_LINK); }
  // From the loading screen to NEW GAME on this difficulty.
  JournalText& ToNewGame(int difficulty) {
    return ToTitle().Click(TITLE_READY - 10, WHEELS[difficulty]).Click(TITLE_READY, NEW_GAME);
  }
  // From the loading screen into a game on this difficulty (0: the tutorial); on the easiest
  // the opening demonstration comes first and its button is pressed.
  JournalText& ToGame(int difficulty) {
    if (difficulty == 0) return ToTitle().Click(TITLE_READY, TUTORIAL);
    ToNewGame(difficulty);
    return difficulty == 1 ? Click(DEMO_SHOWN, DEMO_START) : *this;
  }
  std::string Text() const { return mText.str(); }

 private:
  std::ostringstream mText;
};

// The application with checks run after chosen updates.
class FlowApp : public GameApp {
 public:
  void UpdateFrame() override {
    // A recording made here sees loading complete at once, as a replay of it will.
    if (mUpdateNumber == 0 && waitForLoading) WaitForLoadingThread();
    GameApp::UpdateFrame();
    auto it = mAfter.find(mUpdateNumber);
    if (it != mAfter.end())
      for (auto& check : it->second) check();
  }
  void After(int update, std::function<void()> check) { mAfter[update].push_back(std::move(check)); }
  Zestral::Dialog* Dialog(int id) { return FindDialog(id); }
  bool ButtonShown(int id) {
    auto it = mMenuButtons.find(id);
    return it != mMenuButtons.end() && it->second && it->second->mVisible;
  }
  using GameApp::ProcessMessage;
  // The whole screen as it would be shown now.
  std::vector<uint32_t> Capture() {
    mWidgetManager->MarkAllDirty();
    mWidgetManager->DrawScreen();
    const uint32_t* bits = mDDInterface->GetScreenImage()->GetBits();
    return std::vector<uint32_t>(bits, bits + mWidth * mHeight);
  }
  bool waitForLoading = false;

 private:
  std::map<int, std::vector<std::function<void()>>> mAfter;
};

// The last ship lost, as the board leaves it; the application is told when `tell`.
inline void LoseTheGame(FlowApp& a, bool tell = true) {
  a.mBoard->mLives = 0;
  a.mBoard->mState = GAME_OVER;
  if (tell) a.GameOver();
}

// Private folders and the headless backend for every test.
class GameAppTest : public ::testing::Test {
 protected:
  GameAppTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "saltmere-game-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary folder";
    dir = pattern;
    setenv("SALTMERE_USER_DIR", (dir + "/user").c_str(), 1);
    setenv("SALTMERE_CONFIG_DIR", (dir + "/config").c_str(), 1);
    headless = &static_cast<Platform::HeadlessBackend&>(
        Platform::SelectBackend(Platform::BackendKind::HEADLESS));
  }
  ~GameAppTest() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // A fresh application replaying the journal; Run plays it to its end.
  FlowApp& Make(const JournalText& journal) {
    Journal parsed;
    std::string error;
    EXPECT_TRUE(ParseJournal(journal.Text(), parsed, error)) << error;
    app = std::make_unique<FlowApp>();
    app->ReplayJournal(std::make_unique<JournalPlayer>(parsed));
    return *app;
  }
  void Run() {
    app->Init();
    app->Start();
    app->Shutdown();
  }
  // Settings as a later run reads them.
  Platform::SettingsStore Stored() {
    Platform::SettingsStore store;
    EXPECT_TRUE(store.Load()) << "no settings were written";
    return store;
  }
  bool SavedGameExists() { return Platform::FileExists(Board::SAVE_FILE); }
  // The shot NAME.png that the journal wrote into the test's folder matches the one kept in
  // screens/; with SALTMERE_WRITE_SCREENSHOTS set it is kept there instead.
  void ExpectLooksAsStored(const std::string& name);
  void WriteSettings(const std::string& lines) {
    std::filesystem::create_directories(dir + "/config");
    std::ofstream(dir + "/config/settings.txt") << lines;
  }

  std::string dir;
  Platform::HeadlessBackend* headless = nullptr;
  std::unique_ptr<FlowApp> app;
};

}  // namespace Saltmere::testing
