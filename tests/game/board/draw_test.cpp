// What the board draws, read from the calls that reach the screen: which image, where, with
// which tint and mode. The pictures themselves are checked by the simulator's stored shots.
#include "framework/graphics/Graphics.h"
#include "game/board/BoardPainter.h"
#include "game/board/GameIds.h"
#include "tests/game/board/BoardFixture.h"

namespace Saltmere {
namespace {

using Zestral::Color;
using Zestral::DrawMode;
using Zestral::Rect;

// A picture standing for one table image; large enough for every source rectangle.
class NamedImage : public Zestral::Image {
 public:
  explicit NamedImage(int id) : mId(id) {
    mWidth = 2000;
    mHeight = 2000;
  }
  int mId;
};

class NamedArt : public GameResources {
 public:
  NamedArt() {
    for (int id = 0; id < IMAGE_COUNT; ++id) images.push_back(std::make_unique<NamedImage>(id));
  }
  Zestral::Image* GetImage(int id) override { return images[id].get(); }
  Zestral::Font* GetFont(int) override { return nullptr; }
  Zestral::Image* GetArrowImage(int, int) override { return nullptr; }
  std::vector<std::unique_ptr<NamedImage>> images;
};

struct Blit {
  int image;  // ImageId, or -1 for a picture not from the table (an effect's sheet)
  int x, y;
  Color color;
  DrawMode mode;
};

class RecordingScreen : public Zestral::Image {
 public:
  RecordingScreen() {
    mWidth = Board::WIDTH;
    mHeight = Board::HEIGHT;
  }
  void Blt(Zestral::Image* src, int x, int y, const Rect&, const Color& color,
           DrawMode mode) override {
    auto* named = dynamic_cast<NamedImage*>(src);
    blits.push_back({named ? named->mId : -1, x, y, color, mode});
  }
  std::vector<Blit> blits;
};

class DrawTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    EmptyScene();
    host.art = &art;
    board->Resize(Board::SCREEN_X, 0, Board::WIDTH, Board::HEIGHT);
    board->mLevelStartStamp = -1000;  // long after the fade-in
  }
  std::vector<Blit> Draw() {
    RecordingScreen screen;
    Zestral::Graphics g(&screen);
    board->Draw(&g);
    return screen.blits;
  }
  std::vector<Blit> Of(int image) {
    std::vector<Blit> out;
    for (const Blit& b : Draw())
      if (b.image == image) out.push_back(b);
    return out;
  }
  NamedArt art;
};

// The tint of the scene: the level's fade-in over 80 updates, the lost game's fade-out over 255.
TEST_F(DrawTest, SceneFadesInAndOut) {
  const struct {
    BoardState state;
    int sinceLevelStart, sinceGameOver;
    int alpha;  // -1: drawn without a tint
  } cases[] = {
      {IDLE, 0, 0, 0},        {IDLE, 40, 0, 127},     {IDLE, 79, 0, 251},
      {IDLE, 80, 0, -1},      {GAME_OVER, 1000, 0, 255}, {GAME_OVER, 1000, 100, 155},
      {GAME_OVER, 1000, 255, 0}, {GAME_OVER, 1000, 900, 0},
  };
  for (const auto& c : cases) {
    board->mState = c.state;
    board->mLevelStartStamp = board->mUpdateCount - c.sinceLevelStart;
    board->mGameOverStamp = board->mUpdateCount - c.sinceGameOver;
    const std::vector<Blit> grid = Of(IMAGE_GRID);
    ASSERT_EQ(grid.size(), 1u);
    const Color expected = c.alpha < 0 ? Color::White : Color(255, 255, 255, c.alpha);
    EXPECT_EQ(grid[0].color, expected) << c.state << " " << c.sinceLevelStart << " " << c.sinceGameOver;
    EXPECT_EQ(Of(IMAGE_WATER)[0].color, Color::White) << "the water never fades";
  }
}

// The ghost ship's own tints (scaled by the fade) do not end the fade for what follows it.
TEST_F(DrawTest, GhostShipKeepsTheFadeForWhatFollows) {
  board->mLevelStartStamp = board->mUpdateCount - 40;  // alpha 127
  Enemy(FLYING_DUTCHMAN, 2, 2);
  Enemy(CRIMSON_PIRATE, 3, 3);
  board->mCannonballs.push_back(Cannonball{GUNNER_PLAYER, 5, 5, 1, 0, 2, 10, 5});
  const std::vector<Blit> blits = Draw();
  std::vector<Blit> ghost, after;
  for (const Blit& b : blits) {
    if (b.image == IMAGE_LIGHT || b.image == IMAGE_PIRATE) ghost.push_back(b);
    if (b.image == IMAGE_REDPIRATE || b.image == IMAGE_CANNON) after.push_back(b);
  }
  ASSERT_EQ(ghost.size(), 2u);
  EXPECT_EQ(ghost[0].image, IMAGE_LIGHT);
  EXPECT_EQ(ghost[0].color, Color(255, 255, 255, 100 * 127 / 255));
  EXPECT_EQ(ghost[0].mode, Zestral::DRAWMODE_ADDITIVE);
  EXPECT_EQ(ghost[1].color, Color(0, 0, 0, 125 * 127 / 255));
  EXPECT_EQ(ghost[1].mode, Zestral::DRAWMODE_NORMAL);
  ASSERT_EQ(after.size(), 2u);
  for (const Blit& b : after) EXPECT_EQ(b.color, Color(255, 255, 255, 127)) << b.image;
}

// Every enemy kind from its own sheet, in list order; a 50 x 50 cell by heading and bob.
TEST_F(DrawTest, EachKindFromItsSheet) {
  const int sheets[] = {IMAGE_PIRATE, IMAGE_REDPIRATE, IMAGE_MONSTER, IMAGE_BLUEPIRATE};
  for (ShipKind kind : {PIRATE, CRIMSON_PIRATE, SEA_MONSTER, BUCCANEER}) {
    board->mEnemies.clear();
    EnemyShip& e = Enemy(kind, 2, 3, 6);
    e.bobPhase = 30;  // row 2
    const std::vector<Blit> blits = Of(sheets[kind]);
    ASSERT_EQ(blits.size(), 1u) << kind;
    // The clip (42x - 5, 42y - 10 + 12, 50, 50) shows the cell (50 * heading, 50 * row).
    EXPECT_EQ(blits[0].x, 42 * 2 - 5) << kind;
    EXPECT_EQ(blits[0].y, 42 * 3 - 10 + BOARD_TOP) << kind;
  }
}

// An effect whose definition has no frames has nothing to show: it is never drawn.
TEST_F(DrawTest, EffectWithoutFramesIsNotDrawn) {
  NamedImage sheet(-1);
  host.DefineAnim("EMPTY", AnimDef{&sheet, {}, 0, 0, true});
  host.DefineAnim("SPLASH", AnimDef{&sheet, {AnimFrame{0, 0, 40, 40, 3}}, 0, 0, false});
  board->AddEffect("EMPTY", 100, 100, false);
  board->AddEffect("SPLASH", 100, 100, false);
  int sheetBlits = 0;
  for (const Blit& b : Draw()) sheetBlits += b.image == -1;
  EXPECT_EQ(sheetBlits, 1);  // the splash only
}

TEST(EffectPlacement, AnchorsLayersAndModes) {
  const struct {
    bool wake;
    int h, v, frame;
    int x, y;  // top-left for a 20 x 10 frame anchored at (100, 50)
    DrawMode mode;
  } cases[] = {
      // The other layer: centred and additive; vertical anchor 1 rises a pixel a frame.
      {false, 0, 0, 3, 90, 45, Zestral::DRAWMODE_ADDITIVE},
      {false, 0, 1, 3, 90, 42, Zestral::DRAWMODE_ADDITIVE},
      {false, 1, 2, 3, 90, 45, Zestral::DRAWMODE_ADDITIVE},
      // Wakes: placed by the anchors; three pairs drawn normally and moved.
      {true, 0, 0, 3, 90, 45, Zestral::DRAWMODE_ADDITIVE},
      {true, 1, 0, 3, 81, 48, Zestral::DRAWMODE_NORMAL},   // sinks by the frame index
      {true, 0, 1, 5, 92, 43, Zestral::DRAWMODE_NORMAL},   // drifts by half of it
      {true, 1, 1, 3, 81, 41, Zestral::DRAWMODE_NORMAL},
      {true, 2, 2, 3, 100, 50, Zestral::DRAWMODE_ADDITIVE},
      {true, 0, 2, 3, 90, 50, Zestral::DRAWMODE_ADDITIVE},
  };
  Zestral::Image sheet;
  for (const auto& c : cases) {
    AnimDef anim{&sheet, std::vector<AnimFrame>(8, AnimFrame{0, 0, 20, 10, 3}), c.h, c.v, false};
    Effect effect{"E", &anim, 100, 50, c.frame, 3, c.wake};
    EffectPlacement place;
    ASSERT_TRUE(PlaceEffect(effect, place));
    EXPECT_EQ(place.x, c.x) << c.wake << c.h << c.v;
    EXPECT_EQ(place.y, c.y) << c.wake << c.h << c.v;
    EXPECT_EQ(place.mode, c.mode) << c.wake << c.h << c.v;
  }
  AnimDef empty{&sheet, {}, 0, 0, false};
  Effect none{"E", &empty, 100, 50, 0, 0, false};
  EffectPlacement place;
  EXPECT_FALSE(PlaceEffect(none, place));
}

}  // namespace
}  // namespace Saltmere
