// Pictures of the Treasure Island level, the tutorial's overlay and the opening demonstration,
// drawn with the game's own art and compared with those kept in expected/. When a look changes
// on purpose, write them again with
//   SALTMERE_WRITE_SCREENSHOTS=1 ctest -R 'Pictures\.'
// and look at them before committing.
#include "framework/widgets/DialogButton.h"
#include "game/bonus/TreasureIsland.h"
#include "game/tutorial/BoardFactory.h"
#include "game/tutorial/TutorialScreen.h"
#include "tests/game/tutorial/DemoFixture.h"
#include "platform/Rand.h"
#include "tools/sim/SimHost.h"

namespace Saltmere {
namespace {

class BoardPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seeded before the board is made, so the random choices taken from here on repeat from run to
    // run and the pictures can match the stored ones.
    Platform::srand(2026);
    board = MakeBoard(&host, false);
    // The host is given the board it serves before the board is placed and handed its art.
    host.SetBoard(board.get());
    board->Resize(173, 0, 467, 480);
    SetBoardResources(*board, &resources);
  }
  // The mode's layer as the board draws it: under the board's (0, 12) translation.
  void DrawLayer(Picture& picture, bool bonus) {
    Zestral::Graphics g(&picture.image);
    g.Translate(0, BOARD_TOP);
    if (bonus)
      board->mBonus->Draw(&g);
    else
      board->mTutorialOverlay->Draw(&g);
  }
  void Updates(int n) {
    for (int i = 0; i < n; ++i) board->Update();
  }
  void EnterIsland() {
    board->mLevel = 9;
    board->StartNextLevel();
  }
  // Turns a column and row into a board-local click: cells are 42 pixels, counted from one cell
  // in, with offsets 25 and 38 within the cell. For example, Dig(4, 4) clicks (235, 248).
  void Dig(int c, int r) { board->MouseDown(42 * (c + 1) + 25, 42 * (r + 1) + 38, 1); }

  DataResources resources;
  SimHost host;  // with the game's own animations, so that ghosts and sparkles show
  std::unique_ptr<Board> board;
};

TEST_F(BoardPictures, IslandWhileDigging) {
  EnterIsland();
  Dig(4, 4);
  // Four more digs scattered over the map, so several dug holes appear in the picture.
  for (auto [c, r] : {std::pair{3, 2}, {6, 6}, {1, 7}, {2, 1}}) Dig(c, r);
  Picture picture;
  DrawLayer(picture, true);
  ExpectLooksLike(picture, "island_digging");
}

TEST_F(BoardPictures, IslandWithTheChestFoundAndSparkling) {
  EnterIsland();
  Dig(4, 4);
  // Digging where the treasure lies finds the chest; 35 updates later the sparkles are under way.
  Dig(board->mTreasureX, board->mTreasureY);
  Updates(35);
  Picture picture;
  DrawLayer(picture, true);
  ExpectLooksLike(picture, "island_found");
}

TEST_F(BoardPictures, IslandLostWithTheGhostRisingAndTheChestFadingIn) {
  EnterIsland();
  Dig(4, 4);
  // Grid index i is column i / 9 and row i % 9; the first grave found is dug and the search stops.
  for (int i = 0; i < TreasureIsland::SPOT_COUNT; ++i) {
    if (board->mTreasureGrid[i] == TreasureIsland::GRAVE) {
      Dig(i / 9, i % 9);
      break;
    }
  }
  // Two pictures of one loss: after 20 updates, then after 150 in all.
  Updates(20);
  Picture early;
  DrawLayer(early, true);
  ExpectLooksLike(early, "island_lost");
  Updates(130);
  Picture late;
  DrawLayer(late, true);
  ExpectLooksLike(late, "island_lost_later");
}

class TutorialPictures : public BoardPictures {
 protected:
  void SetUp() override {
    // Set before the base SetUp so that the board is built in tutorial mode, with its overlay.
    host.tutorial = true;
    BoardPictures::SetUp();
  }
};

TEST_F(TutorialPictures, FirstStepWithNext) {
  Picture picture;
  DrawLayer(picture, false);
  ExpectLooksLike(picture, "tutorial_step0");
}

TEST_F(TutorialPictures, StepOneWaitingForTheMoveSouth) {
  // Board-local (400, 100) is the overlay's NEXT, moving from step 0 to step 1.
  board->MouseDown(400, 100, 1);
  Picture picture;
  DrawLayer(picture, false);
  ExpectLooksLike(picture, "tutorial_step1");
}

TEST_F(TutorialPictures, LastStepWithTheStartButton) {
  // NEXT at step 13 leads to step 14, the one that shows the start button.
  board->mTutorialStep = 13;
  board->MouseDown(400, 100, 1);
  Zestral::DialogButton* button =
      static_cast<TutorialScreen&>(*board->mTutorialOverlay).StartButton();
  ASSERT_NE(button, nullptr);
  Picture picture;
  DrawLayer(picture, false);
  Zestral::Graphics g(&picture.image);
  // The button is placed in screen coordinates; shifting by its offset from the board draws it
  // where it appears over the layer.
  g.Translate(button->mX - board->mX, button->mY - board->mY);
  button->Draw(&g);
  ExpectLooksLike(picture, "tutorial_step14");
}

class DemoPictures : public DemoTest {
 protected:
  // Only seeds the random generator; the DemoTest constructor has already placed the demo.
  void SetUp() override { Platform::srand(5); }
  void Frame(int update, const std::string& name) {
    while (demo.mUpdateCount < update) demo.Update();
    Picture picture;
    DrawInto(picture);
    ExpectLooksLike(picture, name);
  }
};

TEST_F(DemoPictures, FramesOfTheFilm) {
  Frame(30, "demo_fading_in");
  Frame(120, "demo_pointer");
  RunTo(2, 4);
  // Counts after RunTo are relative, because the update at which a phase begins is not fixed here.
  Frame(demo.mUpdateCount + 120, "demo_shot");
  RunTo(4, 7);
  Frame(demo.mUpdateCount + 1, "demo_collision");
  RunTo(6);
  Frame(demo.mUpdateCount + 60, "demo_whirlpool");
}

}  // namespace
}  // namespace Saltmere
