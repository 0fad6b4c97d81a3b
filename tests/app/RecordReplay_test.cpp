// A session recorded from the player's events replays exactly: the same screens at the same
// updates and the same files written.
#include <fstream>
#include <iterator>

#include "platform/VirtualKeys.h"
#include "tests/app/GameAppFixture.h"

namespace Saltmere::testing {
namespace {

// Opens in binary so saved-game bytes compare exactly, with no newline translation. A file that
// cannot be opened yields an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The settings without the one value that holds the wall-clock time of the first start.
std::string SettingsWithoutClock(const std::string& path) {
  // Each line without "LastVerCheckQueryTime" is kept and given back its newline, so a last line
  // that had none gains one. Both sessions pass through the same filter, so the comparison stays
  // even.
  std::istringstream in(ReadAll(path));
  std::string line, out;
  while (std::getline(in, line))
    if (line.find("LastVerCheckQueryTime") == std::string::npos) out += line + "\n";
  return out;
}

// What one run leaves behind for comparison: the captured pixels keyed by update number, the saved
// game's raw bytes and the filtered settings.
struct Session {
  std::map<int, std::vector<uint32_t>> screens;
  std::string savedGame;
  std::string settings;
};

// Updates at which both runs capture the screen. Several fall a few updates after a scripted
// input, for example 305 after the click at 300, 640 after 620 and 905 after 900.
constexpr int kShots[] = {15, 305, 640, 700, 735, 905, 950};
// The spot that is left- and right-clicked at update 620; its coordinates reappear in the journal
// line checked below.
constexpr Spot kSouthOfShip{404, 273};

class RecordReplayTest : public GameAppTest {
 protected:
  // Each lambda captures `update` by value, because the loop variable moves on. It captures `a`
  // and `session` by reference, so both must outlive Run().
  void Watch(FlowApp& a, Session& session) {
    for (int update : kShots) a.After(update, [&a, &session, update] { session.screens[update] = a.Capture(); });
  }
  void Keep(Session& session, const std::string& user, const std::string& config) {
    session.savedGame = ReadAll(user + "/data/savegame.dat");
    session.settings = SettingsWithoutClock(config + "/settings.txt");
  }
  // Builds one event from the given fields and leaves every other field as Platform::Event's
  // default.
  void Push(Platform::EventType type, Spot at, int button = 0, bool twice = false) {
    Platform::Event e;
    e.type = type;
    e.x = at.x;
    e.y = at.y;
    e.button = button;
    e.doubleClick = twice;
    headless->PushEvent(e);
  }
  // Moves first, then presses and releases the left button at the same spot.
  void PushClick(Spot at) {
    Push(Platform::EventType::MOUSE_MOVE, at);
    Push(Platform::EventType::MOUSE_DOWN, at, Platform::MOUSE_LEFT);
    Push(Platform::EventType::MOUSE_UP, at, Platform::MOUSE_LEFT);
  }
  // Reuses the same event for the release and changes only its type.
  void PushKey(int key) {
    Platform::Event e;
    e.type = Platform::EventType::KEY_DOWN;
    e.key = key;
    headless->PushEvent(e);
    e.type = Platform::EventType::KEY_UP;
    headless->PushEvent(e);
  }
};

TEST_F(RecordReplayTest, ARecordedSessionReplaysExactly) {
  const std::string journal = dir + "/session.journal";
  Session recorded, replayed;
  {
    // The clock starts at a known value; the replay below sets it to 0 again, so both runs see the
    // same times.
    headless->Clock().Set(0);
    // Set before FlowApp is made, so the recording writes into its own folders and the replay's
    // files cannot overwrite them.
    setenv("SALTMERE_USER_DIR", (dir + "/rec-user").c_str(), 1);
    setenv("SALTMERE_CONFIG_DIR", (dir + "/rec-config").c_str(), 1);
    app = std::make_unique<FlowApp>();
    FlowApp& a = *app;
    std::string error;
    // Called before Run() so that every event from update 0 onward goes into the journal.
    ASSERT_TRUE(a.RecordJournal(journal, error)) << error;
    a.waitForLoading = true;
    Watch(a, recorded);
    a.After(10, [&] { PushClick(PLAY_LINK); });
    a.After(290, [&] { PushClick(WHEELS[2]); });
    a.After(300, [&] { PushClick(NEW_GAME); });
    // A right press and release follow the left click at the same update; all of them are
    // journaled under update 620.
    a.After(620, [&] {
      PushClick(kSouthOfShip);
      Push(Platform::EventType::MOUSE_DOWN, kSouthOfShip, Platform::MOUSE_RIGHT);
      Push(Platform::EventType::MOUSE_UP, kSouthOfShip, Platform::MOUSE_RIGHT);
    });
    a.After(700, [&] { PushKey(Platform::VK_LEFT); });
    a.After(720, [&] { PushClick(MENU_NEW_GAME); });
    a.After(730, [&] { PushClick(YES_NEW_GAME); });
    a.After(900, [&] { PushClick(MENU_OPTIONS); });
    a.After(910, [&] {
      Push(Platform::EventType::MOUSE_MOVE, MUSIC_THUMB);
      Push(Platform::EventType::MOUSE_DOWN, MUSIC_THUMB, Platform::MOUSE_LEFT);
    });
    a.After(911, [&] {
      // Only position and held buttons are set and the type is left at its default; this moves the
      // held thumb to x 450 before the release.
      Platform::Event drag;
      drag.x = 450;
      drag.y = MUSIC_THUMB.y;
      drag.buttons = Platform::MOUSE_LEFT;
      headless->PushEvent(drag);
      Push(Platform::EventType::MOUSE_UP, {450, MUSIC_THUMB.y}, Platform::MOUSE_LEFT);
    });
    a.After(920, [&] { PushClick(OPTIONS_DONE); });
    // The close at 990 ends the recording; the journal must end with "990 end" and the replay must
    // stop at update 990.
    a.After(990, [&] { Push(Platform::EventType::CLOSE, {0, 0}); });
    Run();
    // Read after Run() returns, once shutdown has written the save and the settings.
    Keep(recorded, dir + "/rec-user", dir + "/rec-config");
  }
  std::string text = ReadAll(journal);
  EXPECT_NE(text.find("\n990 end\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" loaded\n"), std::string::npos) << text;
  EXPECT_NE(text.find("620 down 404 273 2 1"), std::string::npos) << text;

  // The replay starts on the clock the recording started on.
  headless->Clock().Set(0);
  setenv("SALTMERE_USER_DIR", (dir + "/play-user").c_str(), 1);
  setenv("SALTMERE_CONFIG_DIR", (dir + "/play-config").c_str(), 1);
  // The journal is loaded before the app exists; ReplayJournal takes ownership of the player.
  auto player = std::make_unique<JournalPlayer>();
  std::string error;
  ASSERT_TRUE(player->Load(journal, error)) << error;
  app = std::make_unique<FlowApp>();
  app->ReplayJournal(std::move(player));
  // Only captures are scheduled for the replay; all input must come from the journal.
  Watch(*app, replayed);
  Run();
  Keep(replayed, dir + "/play-user", dir + "/play-config");

  EXPECT_EQ(app->mUpdateNumber, 990);
  ASSERT_EQ(recorded.screens.size(), std::size(kShots));
  for (int update : kShots) EXPECT_TRUE(recorded.screens[update] == replayed.screens[update]) << "screen at update " << update;
  // Without this check, two empty saves would compare equal and the test would pass without
  // proving anything.
  EXPECT_FALSE(recorded.savedGame.empty());
  EXPECT_TRUE(recorded.savedGame == replayed.savedGame) << "the saved games differ";
  // Shows the settings comparison covers the music-volume drag made at 910–911.
  EXPECT_NE(recorded.settings.find("MusicVolume"), std::string::npos);
  EXPECT_EQ(recorded.settings, replayed.settings);
}

}  // namespace
}  // namespace Saltmere::testing
