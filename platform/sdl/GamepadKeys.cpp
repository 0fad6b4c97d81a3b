/*
 * Turns controller buttons and left-stick motion into key changes. Each controller's sources are
 * tracked in its own Held array, which is created the first time that controller reports anything.
 * Every press or release goes through Set, which counts how many sources hold each key and reports
 * only the first press and the last release. Changes are appended to the caller's vector in the
 * order they happen.
 */
#include "platform/sdl/GamepadKeys.h"

#include "platform/VirtualKeys.h"

namespace Platform {

namespace {

// The key each source holds, in Source order.
constexpr int kKeys[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT,
                         VK_SPACE, VK_GAMEPAD_B, VK_GAMEPAD_MENU};

}  // namespace

void GamepadKeys::Set(Held& held, Source source, bool down, std::vector<Change>& out) {
  // A source reporting its current state again changes nothing. This keeps the holder counts
  // exact.
  if (held[source] == down) return;
  held[source] = down;
  const int key = kKeys[source];
  int& holders = mHolders[key];
  holders += down ? 1 : -1;
  // For example, the d-pad and the stick both push up. The d-pad sends VK_UP down and the count
  // goes to 1; the stick raises it to 2 and sends nothing. Releasing the d-pad drops it to 1,
  // still silent, and releasing the stick sends VK_UP up.
  if ((down && holders == 1) || (!down && holders == 0)) out.push_back({key, down});
}

void GamepadKeys::Button(SDL_JoystickID pad, int button, bool down, std::vector<Change>& out) {
  static const std::map<int, Source> kButtons = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, DPAD_UP},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, DPAD_DOWN},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, DPAD_LEFT}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, DPAD_RIGHT},
      {SDL_CONTROLLER_BUTTON_A, BUTTON_A},          {SDL_CONTROLLER_BUTTON_B, BUTTON_B},
      {SDL_CONTROLLER_BUTTON_START, BUTTON_START}};
  auto it = kButtons.find(button);
  // Buttons without a mapping are ignored, but the lookup still creates that controller's entry.
  if (it != kButtons.end()) Set(mPads[pad], it->second, down, out);
}

void GamepadKeys::StickAxis(Held& held, Source negative, Source positive, int value,
                            std::vector<Change>& out) {
  // Let go before pressing, so a stick flicked across lets go of one side first.
  if (-value < STICK_RELEASE) Set(held, negative, false, out);
  // Between RELEASE and PRESS nothing changes. A held key at 14000 stays held, while at 11000 it
  // is let go.
  if (value < STICK_RELEASE) Set(held, positive, false, out);
  if (-value > STICK_PRESS) Set(held, negative, true, out);
  if (value > STICK_PRESS) Set(held, positive, true, out);
}

void GamepadKeys::Axis(SDL_JoystickID pad, int axis, int value, std::vector<Change>& out) {
  // Only the left stick is read, and a negative Y value holds STICK_UP.
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) StickAxis(mPads[pad], STICK_LEFT, STICK_RIGHT, value, out);
  if (axis == SDL_CONTROLLER_AXIS_LEFTY) StickAxis(mPads[pad], STICK_UP, STICK_DOWN, value, out);
}

void GamepadKeys::Removed(SDL_JoystickID pad, std::vector<Change>& out) {
  auto it = mPads.find(pad);
  if (it == mPads.end()) return;
  // Each source is released through Set, so a key that another controller also holds stays down.
  // An unknown controller produces no changes.
  for (int s = 0; s < SOURCE_COUNT; ++s) Set(it->second, static_cast<Source>(s), false, out);
  mPads.erase(it);
}

}  // namespace Platform
