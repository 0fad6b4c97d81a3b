#pragma once
#include "game/board/BoardHost.h"
#include "game/board/BoardTypes.h"

namespace Saltmere {

// Virtual-key codes the board polls.
enum VirtualKey {
  VKEY_SPACE = 32,
  VKEY_PRIOR = 33,
  VKEY_NEXT = 34,
  VKEY_END = 35,
  VKEY_HOME = 36,
  VKEY_LEFT = 37,
  VKEY_UP = 38,
  VKEY_RIGHT = 39,
  VKEY_DOWN = 40,
  VKEY_INSERT = 45,
  VKEY_NUMPAD0 = 96,
  VKEY_NUMPAD1,
  VKEY_NUMPAD2,
  VKEY_NUMPAD3,
  VKEY_NUMPAD4,
  VKEY_NUMPAD5,
  VKEY_NUMPAD6,
  VKEY_NUMPAD7,
  VKEY_NUMPAD8,
  VKEY_NUMPAD9,
  // A game controller's B and Start (its d-pad, stick and A arrive as arrows and Space).
  VKEY_GAMEPAD_B = 196,
  VKEY_GAMEPAD_MENU = 207,
};

// The step the held keys ask for: each axis is the sum of its two rows, so opposite keys cancel.
Step KeyStep(const BoardHost& host);
bool FireKeyDown(const BoardHost& host);

// The menu button a controller's key stands for: B the undo button, Start the options button;
// 0 for any other key. The application presses that button, when it is shown, on the key's
// KeyDown, so both act exactly as the buttons do.
int MenuButtonOfKey(int virtualKey);

}  // namespace Saltmere
