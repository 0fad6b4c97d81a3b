/*
 * Tests for TitleScreen working with a PirateHead. The start buttons stay disabled for the first
 * 60 updates and while the head talks. With the greeting enabled, its sound is played on update
 * 60. Pressing a start button makes the head say a phrase, logs the mode, the difficulty and the
 * music fade at once, and logs "start game" only after the phrase ends, and only once. The chosen
 * wheel alone shows its face, and buttons are placed relative to the screen. The fixture's member
 * initializers run in order, so the host difficulty is set before the head and the title are
 * built.
 */
#include "game/screens/TitleScreen.h"

#include "game/screens/PirateHead.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Saltmere::testing {
namespace {

class TitleScreenTest : public ScreensTest {
 public:
  // The assignment runs before `title` is constructed, so the title starts with 2 as its pending
  // difficulty.
  int startDifficulty = host.difficulty = 2;
  PirateHead* head = Add(new PirateHead(art.get(), &host), {142, 10, 200, 200});
  TitleScreen* title = Add(new TitleScreen(art.get(), &host, head), {173, 0, 467, 480});

  void ClickButton(int id) { ClickOn(title->GetButton(id)); }
  // Updates until the head is quiet (at most `limit`).
  void UntilQuiet(int limit = 400) {
    // Stops as soon as the head is quiet. `limit` bounds the wait if it never is.
    for (int i = 0; i < limit && head->IsTalking(); ++i) Updates(1);
  }
  bool StartButtonsEnabled() {
    // True only when both start buttons are enabled.
    return !title->GetButton(TitleScreen::NEW_GAME)->mDisabled &&
           !title->GetButton(TitleScreen::TUTORIAL)->mDisabled;
  }
};

TEST_F(TitleScreenTest, StartButtonsWaitSixtyUpdates) {
  host.greeting = false;
  EXPECT_EQ(title->PendingDifficulty(), 2);
  // After 60 updates the buttons are still disabled, clicks on them log nothing, and the 61st
  // update enables them.
  Updates(60);
  EXPECT_FALSE(StartButtonsEnabled());
  ClickButton(TitleScreen::NEW_GAME);
  ClickButton(TitleScreen::TUTORIAL);
  EXPECT_TRUE(host.log.empty());
  Updates(1);
  EXPECT_TRUE(StartButtonsEnabled());
}

TEST_F(TitleScreenTest, GreetsAtUpdateSixtyAndWaitsForTheGreeting) {
  Updates(59);
  EXPECT_TRUE(host.log.empty());
  Updates(1);
  // The greeting sound is logged on exactly the 60th update, not before.
  EXPECT_EQ(host.Take(), Log{"sound 15"});
  EXPECT_TRUE(head->IsTalking());
  Updates(100);
  // A hundred updates into the greeting the head still talks, so the buttons stay disabled.
  EXPECT_FALSE(StartButtonsEnabled());
  ClickButton(TitleScreen::NEW_GAME);
  EXPECT_TRUE(host.log.empty());
  UntilQuiet();
  Updates(1);
  EXPECT_TRUE(StartButtonsEnabled());
}

struct StartCase {
  int button;
  int wheel;  // clicked first; 0 for none
  Log expected;
};

TEST_F(TitleScreenTest, StartsAfterThePhraseWithTheChosenModeAndDifficulty) {
  host.greeting = false;
  const StartCase cases[] = {
      {TitleScreen::NEW_GAME, 0, {"tutorial off", "difficulty 2", "music fades"}},
      {TitleScreen::NEW_GAME, TitleScreen::WHEEL_HARD,
       {"tutorial off", "difficulty 3", "music fades"}},
      {TitleScreen::TUTORIAL, TitleScreen::WHEEL_EASY, {"tutorial on", "music fades"}},
  };
  for (const StartCase& c : cases) {
    // Each case gets a new title sharing the same head. The old one is taken off the manager but
    // stays owned until teardown.
    TitleScreen* fresh = Add(new TitleScreen(art.get(), &host, head), {173, 0, 467, 480});
    manager->RemoveWidget(title);
    title = fresh;
    // With the greeting off, 61 updates are enough to enable the start buttons.
    Updates(61);
    host.log.clear();
    if (c.wheel) ClickButton(c.wheel);
    ClickButton(c.button);
    ClickButton(c.button);  // a second click in the same update starts nothing more
    Log log = host.Take();
    ASSERT_FALSE(log.empty());
    // substr(6) skips "sound ", leaving the numeric id.
    const int sound = std::stoi(log.front().substr(6));
    EXPECT_TRUE(sound >= SOUND_TALK_HOISTSAIL && sound <= SOUND_TALK_AYEAYE) << log.front();
    // The logged sound must be the sound of the phrase the head is now saying.
    EXPECT_EQ(PirateHead::PhraseSound(head->mTalkId), sound);
    EXPECT_TRUE(head->IsTalking());
    log.erase(log.begin());
    // The wheel click adds nothing to the log. A tutorial start logs no difficulty, even after a
    // wheel was chosen.
    EXPECT_EQ(log, c.expected);
    int waited = 0;
    while (host.log.empty() && waited++ < 400) Updates(1);
    // At least 109 updates pass before "start game", and the head has stopped talking by then.
    EXPECT_GE(waited, 109) << "the shortest start phrase";
    EXPECT_FALSE(head->IsTalking()) << "no start while the head talks";
    EXPECT_EQ(host.Take(), Log{"start game"});
    Updates(5);
    EXPECT_TRUE(host.log.empty()) << "started once";
  }
}

TEST_F(TitleScreenTest, TheChosenWheelAloneShowsItsFace) {
  auto faces = [&] {
    std::vector<bool> shown;
    for (int id : {TitleScreen::WHEEL_EASY, TitleScreen::WHEEL_MEDIUM, TitleScreen::WHEEL_HARD})
      shown.push_back(title->GetButton(id)->mButtonImage != nullptr);
    return shown;
  };
  // At first only the medium wheel shows its face, matching difficulty 2. Clicking the easy wheel
  // moves the face and sets the pending difficulty to 1 without telling the host.
  EXPECT_EQ(faces(), (std::vector<bool>{false, true, false}));
  ClickButton(TitleScreen::WHEEL_EASY);
  EXPECT_EQ(faces(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(title->PendingDifficulty(), 1);
  EXPECT_TRUE(host.log.empty()) << "choosing a wheel stores nothing yet";
}

TEST_F(TitleScreenTest, ButtonsStandRelativeToTheScreen) {
  const Zestral::ButtonWidget* newGame = title->GetButton(TitleScreen::NEW_GAME);
  // The title starts at x 173, so its button's mX includes that offset: 173 + 238.
  EXPECT_EQ(newGame->mX, 173 + 238);
  EXPECT_EQ(newGame->mY, 371);
  EXPECT_EQ(title->GetButton(TitleScreen::WHEEL_MEDIUM)->mWidth, 119);
  manager->RemoveWidget(title);
  // Removing the title also takes its buttons off the manager.
  EXPECT_FALSE(manager->HasWidget(title->GetButton(TitleScreen::TUTORIAL)));
}

}  // namespace
}  // namespace Saltmere::testing
