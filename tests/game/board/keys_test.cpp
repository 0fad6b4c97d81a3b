// The key table the board polls, key by key: the arrows, the keypad (its digits with Num Lock on,
// the navigation keys it sends with Num Lock off), the Home/End/Page block and the fire keys.
#include "game/board/Keys.h"
#include "game/board/GameIds.h"
#include "tests/game/board/BoardFixture.h"

namespace Saltmere {
namespace {

TEST(KeyTable, EachKeyAndEachPair) {
  const struct {
    std::set<int> keys;
    Step step;
    bool fire;
  } cases[] = {
      {{VKEY_LEFT}, {-1, 0}, false},    {{VKEY_RIGHT}, {1, 0}, false},
      {{VKEY_UP}, {0, -1}, false},      {{VKEY_DOWN}, {0, 1}, false},
      {{VKEY_NUMPAD1}, {-1, 1}, false}, {{VKEY_NUMPAD2}, {0, 1}, false},
      {{VKEY_NUMPAD3}, {1, 1}, false},  {{VKEY_NUMPAD4}, {-1, 0}, false},
      {{VKEY_NUMPAD6}, {1, 0}, false},  {{VKEY_NUMPAD7}, {-1, -1}, false},
      {{VKEY_NUMPAD8}, {0, -1}, false}, {{VKEY_NUMPAD9}, {1, -1}, false},
      {{VKEY_HOME}, {-1, -1}, false},   {{VKEY_PRIOR}, {1, -1}, false},
      {{VKEY_END}, {-1, 1}, false},     {{VKEY_NEXT}, {1, 1}, false},
      {{VKEY_SPACE}, {0, 0}, true},     {{VKEY_NUMPAD5}, {0, 0}, true},
      {{VKEY_NUMPAD0}, {0, 0}, true},   {{VKEY_INSERT}, {0, 0}, true},
      // Two keys: opposites cancel, crossing ones make a diagonal (a controller's d-pad too).
      {{VKEY_LEFT, VKEY_RIGHT, VKEY_UP}, {0, -1}, false},
      {{VKEY_UP, VKEY_RIGHT}, {1, -1}, false},
      {{VKEY_HOME, VKEY_NEXT}, {0, 0}, false},
      {{VKEY_NUMPAD7, VKEY_UP}, {-1, -1}, false},
      {{VKEY_GAMEPAD_B}, {0, 0}, false}, {{VKEY_GAMEPAD_MENU}, {0, 0}, false},
      {{}, {0, 0}, false},
  };
  SimHost host;
  for (const auto& c : cases) {
    host.keysDown = c.keys;
    EXPECT_EQ(KeyStep(host), c.step) << *c.keys.begin();
    EXPECT_EQ(FireKeyDown(host), c.fire) << *c.keys.begin();
  }
}

TEST(KeyTable, ControllerButtonsStandForMenuButtons) {
  EXPECT_EQ(MenuButtonOfKey(VKEY_GAMEPAD_B), BUTTON_UNDO);
  EXPECT_EQ(MenuButtonOfKey(VKEY_GAMEPAD_MENU), BUTTON_OPTIONS);
  for (int key : {0, int(VKEY_SPACE), int(VKEY_LEFT), 195, 208}) EXPECT_EQ(MenuButtonOfKey(key), 0) << key;
}

class HeldKeyTest : public BoardTest {};

// A key held down acts again each time the player may act: the ship sails on, cell by cell.
TEST_F(HeldKeyTest, AHeldKeyRepeatsEachTurn) {
  EmptyScene();
  Enemy(PIRATE, 0, 9);
  board->mPlayerX = board->mPlayerNextX = 2;
  host.keysDown = {VKEY_RIGHT};
  for (int i = 0; i < 2000 && board->mPlayerX < 5; ++i) board->Update();
  EXPECT_EQ(board->mPlayerX, 5);
}

}  // namespace
}  // namespace Saltmere
