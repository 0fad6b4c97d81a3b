/*
 * Follows the opening demonstration through its film: the actors' cells and the host's log at
 * phase boundaries, identical pixels at the same update counts in two consecutive loops, the
 * vertical extent of the caption measured by its yellow pixels, and which clicks reach the start
 * button. StillWater swaps in a flat water image so that pictures from different loops can be
 * compared pixel for pixel. Actors flattens the player ship, every pirate and the crimson ship
 * into plain cells that compare with ==. The fixture's RunTo stops at the first update where the
 * phase matches, so each check sees the state at that phase's very first update.
 */
#include <algorithm>

#include "framework/widgets/DialogButton.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/GameIds.h"
#include "tests/game/tutorial/DemoFixture.h"

namespace Saltmere {
namespace {

// A still sea: the water drifts at random, which is the one thing that may differ between loops.
class StillWater : public DataResources {
 public:
  // 500 by 500 of one colour, the size the data test requires of the real water image, so the
  // drawing code cuts it the same way.
  StillWater() {
    mWater.Create(500, 500);
    Zestral::Graphics g(&mWater);
    g.SetColor(Zestral::Color(30, 90, 120));
    g.FillRect(0, 0, 500, 500);
  }
  // Only IMAGE_WATER is replaced; every other id goes to the lazy loader in DataResources.
  Zestral::Image* GetImage(int id) override {
    return id == IMAGE_WATER ? &mWater : DataResources::GetImage(id);
  }

 private:
  Zestral::MemoryImage mWater;
};

// The defaulted == lets whole vectors of cells be compared by EXPECT_EQ, field by field.
struct ActorCell {
  int x, y, heading;
  bool removed;
  bool operator==(const ActorCell&) const = default;
};

// The order is fixed: the player ship first (its removed flag is always false), then the pirates
// in mPirates order, then the crimson ship last. Tests compare vectors positionally, so this order
// must not change.
std::vector<ActorCell> Actors(const OpeningDemo& d) {
  std::vector<ActorCell> out{{d.mShip.x, d.mShip.y, d.mShip.heading, false}};
  for (const OpeningDemo::Actor& a : d.mPirates)
    out.push_back({a.ship.x, a.ship.y, a.ship.heading, a.removed});
  out.push_back(
      {d.mCrimson.ship.x, d.mCrimson.ship.y, d.mCrimson.ship.heading, d.mCrimson.removed});
  return out;
}

TEST_F(DemoTest, TheFilmTellsItsStoryAndComesBackToTheInitialScene) {
  const std::vector<ActorCell> initial = Actors(demo);
  // Six cells: the player at (5, 5) facing 8, four pirates and the crimson ship at (10, 9), all
  // facing 4.
  EXPECT_EQ(initial, (std::vector<ActorCell>{{5, 5, 8, false},
                                             {1, 0, 4, false},
                                             {1, 8, 4, false},
                                             {8, 1, 4, false},
                                             {6, 1, 4, false},
                                             {10, 9, 4, false}}));
  RunTo(3);
  EXPECT_TRUE(demo.mPirates[3].removed);  // P4 shot in phase 2
  RunTo(5);
  EXPECT_TRUE(demo.mPirates[0].removed && demo.mPirates[1].removed && demo.mPirates[2].removed);
  EXPECT_EQ(std::make_pair(demo.mShip.x, demo.mShip.y), std::make_pair(8, 4));
  RunTo(6);
  EXPECT_TRUE(demo.mCrimson.removed);
  RunTo(8);
  EXPECT_EQ(std::make_pair(demo.mShip.x, demo.mShip.y), std::make_pair(2, 7));
  // PlaySample logs "sound <id>", so each of ids 8 and 9 must have played exactly once over phases
  // 0 to 7.
  EXPECT_TRUE(std::count(host.log.begin(), host.log.end(), "sound 8") == 1);
  EXPECT_TRUE(std::count(host.log.begin(), host.log.end(), "sound 9") == 1);
  // Phase 9 has to come before the wrap to phase 0; RunTo fails if it runs 20000 updates without
  // reaching it.
  RunTo(9);
  RunTo(0);
  // After the wrap the scene starts over: the same cells, full fade at 255 and the update counter
  // back at 0.
  EXPECT_EQ(Actors(demo), initial);
  EXPECT_EQ(demo.mFade, 255);
  EXPECT_EQ(demo.mUpdateCount, 0);
}

TEST(DemoLoop, TwoLoopsLookTheSameAtTheSamePoint) {
  StillWater resources;
  DemoHost host;
  OpeningDemo demo(resources, host);
  demo.Resize(173, 0, 467, 480);
  // Update counts sampled in both loops; each must occur within one loop, or the size checks below
  // fail.
  const int points[] = {301, 700, 1201, 1801};
  std::vector<std::vector<uint32_t>> first, second;
  int loops = 0;
  // mUpdateCount going back to 0 ends a loop: pictures taken while loops is 0 go to first, while
  // it is 1 to second. The loop stops at the second wrap or after 40000 updates.
  for (int i = 0; i < 40000 && loops < 2; ++i) {
    demo.Update();
    if (demo.mUpdateCount == 0) ++loops;
    for (int p : points) {
      if (demo.mUpdateCount != p) continue;
      Picture picture;
      Zestral::Graphics g(&picture.image);
      demo.Draw(&g);
      (loops == 0 ? first : second).push_back(picture.Pixels());
    }
  }
  ASSERT_EQ(loops, 2) << "ended at " << demo.mUpdateCount;
  ASSERT_EQ(first.size(), std::size(points));
  ASSERT_EQ(second.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(first[i] == second[i]) << points[i];
}

// Rows of the widget where caption-yellow pixels lie, over the sea's top two rows (empty of
// ships in phases 3 and 4, and left of the whirlpool).
std::pair<int, int> YellowRows(Picture& picture) {
  // Pixels forces alpha to 255; the colour channels are read with red in the low byte and blue in
  // bits 16 to 23.
  const std::vector<uint32_t> pixels = picture.Pixels();
  // Sentinels: if no yellow is found, bottom stays -1, which the asserts below reject.
  int top = 1000, bottom = -1;
  for (int y = 14; y < 90; ++y) {
    for (int x = 20; x < 400; ++x) {
      const uint32_t p = pixels[static_cast<size_t>(y * Picture::WIDTH + x)];
      const int red = p & 0xFF, green = (p >> 8) & 0xFF, blue = (p >> 16) & 0xFF;
      // Caption yellow means red and green above 200 with blue below 90.
      if (red > 200 && green > 200 && blue < 90) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  return {top, bottom};
}

TEST_F(DemoTest, PhaseFoursCaptionIsOneLineBetweenTheTwoLinesOfTheOthers) {
  // Phase 4 has no first line, so its single line is drawn between where the two lines of other
  // phases stand.
  EXPECT_STREQ(OpeningDemo::CaptionOf(4).first, "");
  RunTo(3, 1);
  Picture three;
  DrawInto(three);
  RunTo(4, 1);
  Picture four;
  DrawInto(four);
  const auto [top3, bottom3] = YellowRows(three);
  const auto [top4, bottom4] = YellowRows(four);
  ASSERT_GE(bottom3, 0);
  ASSERT_GE(bottom4, 0);
  EXPECT_LT(top3, 37);        // the first line stands on 37
  EXPECT_GT(bottom3, 50);     // the second on 55
  EXPECT_GT(top4, top3 + 5);  // one line, on 46
  // Phase 4's lowest yellow row must be more than five rows above phase 3's, and no lower than row
  // 50.
  EXPECT_LT(bottom4, bottom3 - 5);
  EXPECT_LE(bottom4, 50);
}

TEST_F(DemoTest, OnlyTheButtonAnswersAClick) {
  Zestral::WidgetManager manager(nullptr);
  manager.AddWidget(&demo);
  ASSERT_TRUE(manager.HasWidget(demo.StartButton()));
  // The demo adds its start button to the manager along with itself, at (256, 425), 300 by 30.
  EXPECT_EQ(demo.StartButton()->GetRect(), Zestral::Rect(256, 425, 300, 30));
  RunTo(1, 1);
  // Earlier updates may already have logged sounds; only what the clicks cause should count.
  host.log.clear();
  const std::vector<ActorCell> before = Actors(demo);
  const int pointer[2] = {demo.mPointerX, demo.mPointerY};
  // A 37 by 29 grid over the 640 by 480 screen, skipping points that fall inside the button.
  for (int x = 0; x < 640; x += 37) {
    for (int y = 0; y < 480; y += 29) {
      if (demo.StartButton()->GetRect().Contains(x, y)) continue;
      manager.MouseDown(x, y, 1);
      manager.MouseUp(x, y, 1);
    }
  }
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(Actors(demo), before);
  EXPECT_EQ(demo.mPhase, 1);
  EXPECT_EQ(demo.mStep, 1);
  EXPECT_EQ(demo.mPointerX, pointer[0]);
  EXPECT_EQ(demo.mPointerY, pointer[1]);

  // (400, 440) lies inside the button: pressing plays sound 0, releasing calls StartPlaying.
  manager.MouseDown(400, 440, 1);
  EXPECT_EQ(host.log, std::vector<std::string>{"sound 0"});
  manager.MouseUp(400, 440, 1);
  EXPECT_EQ(host.log, (std::vector<std::string>{"sound 0", "start_playing"}));
  // Removing the demo takes its button out of the manager with it.
  manager.RemoveWidget(&demo);
  EXPECT_FALSE(manager.HasWidget(demo.StartButton()));
}

}  // namespace
}  // namespace Saltmere
