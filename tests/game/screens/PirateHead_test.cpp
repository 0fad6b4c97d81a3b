/*
 * Tests the pirate head. It covers each phrase's sound and length, the mouth frames through a
 * phrase, and fading by 0.01 per update toward its target. It also covers hiding while the
 * how-to-play screen shows, random blinking with minimum open and closed spells, and a bob every
 * sixth update that still runs while the head is hidden but asks for no redraw.
 */
#include "game/screens/PirateHead.h"

#include "framework/graphics/Graphics.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Saltmere::testing {
namespace {

class PirateHeadTest : public ScreensTest {
 public:
  PirateHead* head = Add(new PirateHead(art.get(), &host), {142, 10, 200, 200});

  // Updates until the phrase ends; the number of updates it took.
  int TalkLength() {
    int updates = 0;
    // Capped at 1000 updates so that a phrase which never ends fails the count instead of hanging
    // the test.
    while (head->IsTalking() && updates < 1000) {
      Updates(1);
      ++updates;
    }
    return updates;
  }
  bool DrawsAnything() {
    Zestral::MemoryImage image;
    image.Create(head->mWidth, head->mHeight);
    Zestral::Graphics g(&image);
    head->Draw(&g);
    const uint32_t* bits = image.GetBits();
    // True when any pixel is non-zero after the head draws.
    return std::any_of(bits, bits + image.GetWidth() * image.GetHeight(),
                       [](uint32_t p) { return p != 0; });
  }
};

struct PhraseCase {
  int talkId;
  int sound;
  int length;  // updates, the sum of the phrase's durations
};

TEST_F(PirateHeadTest, EachPhraseHasItsSoundAndLasts) {
  const PhraseCase cases[] = {
      {0, SOUND_TALK_WELCOMETOSALTMERE, 180}, {1, SOUND_TALK_DAVYJONESLOCKER, 221},
      {2, SOUND_TALK_LANDLUBBER, 178},        {3, SOUND_TALK_WALKTHEPLANK, 150},
      {4, SOUND_TALK_ARRMATEY, 110},          {5, SOUND_TALK_HOISTSAIL, 194},
      {6, SOUND_TALK_ALLHANDS, 142},          {7, SOUND_TALK_AYEAYE, 109},
  };
  for (const PhraseCase& c : cases) {
    // Ids outside 0 to 7 map to no sound, -1, and Talk ignores them.
    EXPECT_EQ(PirateHead::PhraseSound(c.talkId), c.sound);
    head->Talk(c.talkId);
    EXPECT_EQ(TalkLength(), c.length) << "phrase " << c.talkId;
  }
  EXPECT_EQ(PirateHead::PhraseSound(8), -1);
  EXPECT_EQ(PirateHead::PhraseSound(-1), -1);
}

TEST_F(PirateHeadTest, MovesItsLipsThroughThePhrase) {
  head->Talk(4);  // (0,1) (4,5) (2,41) (1,17) ...
  // Phrase 4 holds frame 0 for 1 update, frame 4 for 5 and frame 2 for 41. So the mouth shows 4
  // after update 1 and still after 5, 2 from update 6 through 46 (1 + 5 + 40), and 1 at update 47.
  const std::pair<int, int> frames[] = {{0, 0}, {1, 4}, {5, 4}, {6, 2}, {46, 2}, {47, 1}};
  int done = 0;
  for (auto [after, frame] : frames) {
    Updates(after - done);
    done = after;
    EXPECT_EQ(head->MouthFrame(), frame) << "after " << after;
  }
  Updates(110 - done);
  EXPECT_FALSE(head->IsTalking());
  // When the phrase ends after its 110 updates, the mouth goes back to frame 0.
  EXPECT_EQ(head->MouthFrame(), 0);
}

TEST_F(PirateHeadTest, IgnoresAnUnknownPhrase) {
  head->Talk(8);
  head->Talk(-1);
  EXPECT_FALSE(head->IsTalking());
}

TEST_F(PirateHeadTest, FadesInAndOutAHundredthAnUpdate) {
  head->mFadeTarget = 1;
  // mAlpha moves 0.01 per update toward the target: 50 updates from 0 reach 0.5, and 110 stop at
  // 1.0. Target 0 holds still, and -1 fades to 0, where nothing is drawn.
  Updates(50);
  EXPECT_NEAR(head->mAlpha, 0.5, 1e-9);
  Updates(60);
  EXPECT_EQ(head->mAlpha, 1.0);
  head->mFadeTarget = 0;
  Updates(10);
  EXPECT_EQ(head->mAlpha, 1.0);
  head->mFadeTarget = -1;
  Updates(120);
  EXPECT_EQ(head->mAlpha, 0.0);
  EXPECT_FALSE(DrawsAnything());
}

TEST_F(PirateHeadTest, IsNotDrawnOverTheHowToPlayScreen) {
  head->mAlpha = 1.0;
  EXPECT_TRUE(DrawsAnything());
  host.howToPlay = true;
  // While the host reports the how-to-play screen, the head draws nothing even at full alpha.
  EXPECT_FALSE(DrawsAnything());
}

TEST_F(PirateHeadTest, BlinksOnlyAfterLongOpenAndStaysClosedAWhile) {
  // The eye stays open for at least the first 281 updates and then closes at random. Once closed,
  // it stays closed for at least 51 updates.
  Updates(281);
  EXPECT_FALSE(head->mEyeClosed);
  int updates = 0;
  while (!head->mEyeClosed && updates++ < 500) Updates(1);
  ASSERT_TRUE(head->mEyeClosed) << "1 in 10 an update closes it soon";
  const int closedAt = head->mLastEyeChange;
  while (head->mEyeClosed && updates++ < 1000) Updates(1);
  EXPECT_GE(head->mLastEyeChange - closedAt, 51);
}

TEST_F(PirateHeadTest, BobsEverySixthUpdate) {
  // The phases change only on every sixth update, mPhaseA by 0.08 and mPhaseB by 0.2.
  Updates(5);
  EXPECT_EQ(head->mPhaseA, 0.0);
  Updates(1);
  EXPECT_NEAR(head->mPhaseA, 0.08, 1e-9);
  EXPECT_NEAR(head->mPhaseB, 0.2, 1e-9);
  Updates(6 * 40);
  // After 41 steps mPhaseB would be 8.2 without wrapping, so a value within 2π shows that it
  // wrapped.
  EXPECT_LE(head->mPhaseB, 6.28318) << "wrapped";
}

// Hidden through a game, the head keeps its motion but asks for no drawing: it would redraw the
// side panel beneath it every sixth update.
TEST_F(PirateHeadTest, AHiddenHeadBobsWithoutAskingToBeDrawn) {
  head->SetVisible(false);
  // Drawing clears the dirty flag, so any dirty mark seen later comes from the updates.
  manager->DrawScreen();
  ASSERT_FALSE(head->mDirty);
  Updates(6 * 20);
  EXPECT_NEAR(head->mPhaseA, 20 * 0.08, 1e-9);
  EXPECT_FALSE(head->mDirty);
  EXPECT_FALSE(manager->DrawScreen()) << "nothing to draw";
  head->SetVisible(true);
  // Showing the head again marks it dirty, so it is drawn at its current place in the motion.
  EXPECT_TRUE(head->mDirty);
}

}  // namespace
}  // namespace Saltmere::testing
