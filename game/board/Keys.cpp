/*
 * Turns polled key state into a movement step and a fire flag, and maps controller keys to menu
 * buttons; nothing is stored between calls, so each poll reads the host afresh.
 */
#include "game/board/Keys.h"

#include <initializer_list>

#include "game/board/GameIds.h"

namespace Saltmere {

namespace {

bool AnyDown(const BoardHost& host, std::initializer_list<int> keys) {
  for (int k : keys)
    if (host.IsKeyDown(k)) return true;
  return false;
}

}  // namespace

Step KeyStep(const BoardHost& host) {
  Step s;
  // Each AnyDown gives 0 or 1, so each axis is -1, 0 or 1: Home alone gives (-1, -1), and Left
  // with Right held gives dx 0.
  s.dx =
      -AnyDown(host, {VKEY_LEFT, VKEY_NUMPAD1, VKEY_NUMPAD4, VKEY_NUMPAD7, VKEY_END, VKEY_HOME}) +
      AnyDown(host, {VKEY_RIGHT, VKEY_NUMPAD3, VKEY_NUMPAD6, VKEY_NUMPAD9, VKEY_PRIOR, VKEY_NEXT});
  s.dy =
      -AnyDown(host, {VKEY_UP, VKEY_NUMPAD7, VKEY_NUMPAD8, VKEY_NUMPAD9, VKEY_HOME, VKEY_PRIOR}) +
      AnyDown(host, {VKEY_DOWN, VKEY_NUMPAD1, VKEY_NUMPAD2, VKEY_NUMPAD3, VKEY_END, VKEY_NEXT});
  return s;
}

bool FireKeyDown(const BoardHost& host) {
  return AnyDown(host, {VKEY_SPACE, VKEY_NUMPAD5, VKEY_NUMPAD0, VKEY_INSERT});
}

int MenuButtonOfKey(int virtualKey) {
  switch (virtualKey) {
    case VKEY_GAMEPAD_B:
      return BUTTON_UNDO;
    case VKEY_GAMEPAD_MENU:
      return BUTTON_OPTIONS;
    default:
      return 0;
  }
}

}  // namespace Saltmere
