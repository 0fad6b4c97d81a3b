// The real SDL backend on the dummy video driver: the keypad's keys as Num Lock makes them, and a
// controller plugged in while it runs (SDL's virtual controller), which plays at once through
// key events and lets go of what it held when it is unplugged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/VirtualKeys.h"
#include "platform/sdl/SdlBackend.h"

namespace {

using namespace Platform;

struct Key {
  EventType type;
  int key;
  bool operator==(const Key&) const = default;
};

std::vector<Key> KeyEvents(SdlBackend& backend) {
  std::vector<Key> out;
  Event e;
  for (int i = 0; i < 10; ++i) {  // SDL may deliver the device's events over a few pumps
    SDL_PumpEvents();
    while (backend.PollEvent(e))
      if (e.type == EventType::KEY_DOWN || e.type == EventType::KEY_UP) out.push_back({e.type, e.key});
  }
  return out;
}

class SdlInput : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The dummy driver's window never has the focus, which a controller's events otherwise need.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    window = backend.CreateWindow({"input", 640, 480, false});
    ASSERT_TRUE(window) << SDL_GetError();
    KeyEvents(backend);
  }
  void PushKey(Uint32 type, SDL_Scancode scancode, Uint16 mod) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym = {scancode, SDL_GetKeyFromScancode(scancode), mod, 0};
    SDL_PushEvent(&e);
  }
  SdlBackend backend;
  std::unique_ptr<Window> window;
};

// Keypad 7 goes down as Numpad7 with Num Lock on; Num Lock is switched off while it is held, yet
// it comes up as Numpad7, so the board never sees a key held for ever. Then it is Home.
TEST_F(SdlInput, KeypadKeyComesUpAsItWentDown) {
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_KP_7, KMOD_NUM);
  PushKey(SDL_KEYUP, SDL_SCANCODE_KP_7, KMOD_NONE);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_KP_7, KMOD_NONE);
  PushKey(SDL_KEYUP, SDL_SCANCODE_KP_7, KMOD_NONE);
  const std::vector<Key> expected = {{EventType::KEY_DOWN, VK_NUMPAD0 + 7},
                                     {EventType::KEY_UP, VK_NUMPAD0 + 7},
                                     {EventType::KEY_DOWN, VK_HOME},
                                     {EventType::KEY_UP, VK_HOME}};
  EXPECT_EQ(KeyEvents(backend), expected);
}

TEST_F(SdlInput, ControllerPluggedInDuringPlayPlaysAtOnce) {

  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  ASSERT_TRUE(SDL_IsGameController(device));
  SDL_Joystick* stick = SDL_JoystickOpen(device);
  ASSERT_TRUE(stick) << SDL_GetError();
  KeyEvents(backend);  // the backend opens the controller as it arrives

  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  SDL_JoystickUpdate();
  std::vector<Key> down = KeyEvents(backend);
  const std::vector<Key> expected = {{EventType::KEY_DOWN, VK_SPACE},
                                     {EventType::KEY_DOWN, VK_UP},
                                     {EventType::KEY_DOWN, VK_LEFT}};
  for (const Key& k : expected)
    EXPECT_NE(std::find(down.begin(), down.end(), k), down.end()) << k.key;

  SDL_JoystickClose(stick);
  ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
  std::vector<Key> up = KeyEvents(backend);
  for (int key : {VK_SPACE, VK_UP, VK_LEFT})
    EXPECT_NE(std::find(up.begin(), up.end(), Key{EventType::KEY_UP, key}), up.end()) << key;
}

}  // namespace
