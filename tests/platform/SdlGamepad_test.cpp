// A controller plugged into the real SDL backend while it runs (SDL's virtual controller on the
// dummy video driver): it plays at once through key events, and unplugging it lets go of what
// it held.
#include <gtest/gtest.h>

#include <cstdlib>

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

TEST(SdlGamepad, PluggedInDuringPlayItPlaysAtOnce) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  // The dummy driver's window never has the focus, which a controller's events otherwise need.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SdlBackend backend;
  auto window = backend.CreateWindow({"gamepad", 640, 480, false});
  ASSERT_TRUE(window) << SDL_GetError();
  KeyEvents(backend);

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
