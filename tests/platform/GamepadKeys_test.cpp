/*
 * Checks how GamepadKeys turns controller buttons and left-stick axes into virtual key presses and
 * releases, appended as Change lists to an output vector. Each key is counted across buttons, the
 * stick and controllers, so it goes down with its first holder and up with its last. Removing a
 * controller releases only the keys no one else still holds.
 */
#include <gtest/gtest.h>

#include "platform/VirtualKeys.h"
#include "platform/sdl/GamepadKeys.h"

namespace {

using namespace Platform;
using Change = GamepadKeys::Change;
using Changes = std::vector<Change>;

class GamepadKeysTest : public ::testing::Test {
 protected:
  // Each helper passes a fresh list, so a test compares exactly the changes of one event.
  Changes Button(SDL_JoystickID pad, int button, bool down) {
    Changes out;
    keys.Button(pad, button, down, out);
    return out;
  }
  Changes Axis(SDL_JoystickID pad, int axis, int value) {
    Changes out;
    keys.Axis(pad, axis, value, out);
    return out;
  }
  GamepadKeys keys;
};

TEST_F(GamepadKeysTest, ButtonsHoldTheirKeys) {
  const struct {
    int button;
    int key;  // 0: not played
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, VK_UP},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, VK_DOWN},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, VK_LEFT},   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, VK_RIGHT},
      {SDL_CONTROLLER_BUTTON_A, VK_SPACE},          {SDL_CONTROLLER_BUTTON_B, VK_GAMEPAD_B},
      {SDL_CONTROLLER_BUTTON_START, VK_GAMEPAD_MENU}, {SDL_CONTROLLER_BUTTON_X, 0},
      {SDL_CONTROLLER_BUTTON_Y, 0},                 {SDL_CONTROLLER_BUTTON_BACK, 0},
  };
  for (const auto& c : cases) {
    // X, Y and Back press nothing, so both their press and release must give no change.
    const Changes pressed = c.key ? Changes{{c.key, true}} : Changes{};
    const Changes released = c.key ? Changes{{c.key, false}} : Changes{};
    EXPECT_EQ(Button(1, c.button, true), pressed) << c.button;
    EXPECT_EQ(Button(1, c.button, true), Changes{}) << "a repeated press changes nothing";
    EXPECT_EQ(Button(1, c.button, false), released) << c.button;
  }
}

// The stick presses beyond 16000 and lets go only inside 12000; two axes give a diagonal.
TEST_F(GamepadKeysTest, StickStepsWithHysteresis) {
  const struct {
    int axis, value;
    Changes changes;
  } steps[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, 15000, {}},
      {SDL_CONTROLLER_AXIS_LEFTX, 20000, {{VK_RIGHT, true}}},
      {SDL_CONTROLLER_AXIS_LEFTX, 13000, {}},
      {SDL_CONTROLLER_AXIS_LEFTY, -30000, {{VK_UP, true}}},  // north-east
      {SDL_CONTROLLER_AXIS_LEFTX, -20000, {{VK_RIGHT, false}, {VK_LEFT, true}}},
      {SDL_CONTROLLER_AXIS_LEFTY, 0, {{VK_UP, false}}},
      {SDL_CONTROLLER_AXIS_RIGHTX, 32767, {}},  // the right stick does not steer
      {SDL_CONTROLLER_AXIS_LEFTX, 0, {{VK_LEFT, false}}},
  };
  // Changes are compared in order: moving from right to left releases Right before pressing Left.
  // 15000 does not reach 16000 and 13000 has not dropped inside 12000, so neither changes
  // anything.
  for (const auto& s : steps) EXPECT_EQ(Axis(1, s.axis, s.value), s.changes) << s.value;
}

// The d-pad and the stick, or two controllers, holding one key: it comes up with the last.
TEST_F(GamepadKeysTest, AKeyHeldTwiceIsLetGoOnce) {
  EXPECT_EQ(Button(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true), (Changes{{VK_LEFT, true}}));
  // The stick pushes Left while the d-pad already holds it, so nothing changes.
  EXPECT_EQ(Axis(1, SDL_CONTROLLER_AXIS_LEFTX, -32768), Changes{});
  EXPECT_EQ(Button(2, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true), Changes{});
  // The stick and the second controller still hold Left, so no release yet.
  EXPECT_EQ(Button(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false), Changes{});
  EXPECT_EQ(Axis(1, SDL_CONTROLLER_AXIS_LEFTX, 0), Changes{});
  EXPECT_EQ(Button(2, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false), (Changes{{VK_LEFT, false}}));
}

TEST_F(GamepadKeysTest, UnpluggingLetsGoOfEverythingItHeld) {
  Button(1, SDL_CONTROLLER_BUTTON_A, true);
  // A positive left Y of 30000 presses Down, the opposite of the -30000 that pressed Up.
  Axis(1, SDL_CONTROLLER_AXIS_LEFTY, 30000);
  Button(2, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  Changes out;
  keys.Removed(1, out);
  EXPECT_EQ(out, (Changes{{VK_SPACE, false}}));  // Down is still held by the second controller
  out.clear();
  keys.Removed(2, out);
  EXPECT_EQ(out, (Changes{{VK_DOWN, false}}));
  out.clear();
  keys.Removed(7, out);  // never seen
  EXPECT_TRUE(out.empty());
}

}  // namespace
