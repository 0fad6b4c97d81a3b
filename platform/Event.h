#pragma once
#include <cstdint>

// One queued window event, in the logical 640 x 480 pixels of the screen whatever the window's
// real size. Mouse coordinates may lie outside the screen while a button is held.
namespace Platform {

enum class EventType {
  MOUSE_MOVE,   // x, y, buttons
  MOUSE_DOWN,   // x, y, button, doubleClick
  MOUSE_UP,     // x, y, button
  MOUSE_WHEEL,  // x, y, wheel (positive away from the user, in notches)
  MOUSE_LEAVE,  // the pointer left the window
  KEY_DOWN,     // key (VirtualKey), repeat, modifiers
  KEY_UP,       // key, modifiers
  CHAR,         // character: one 8-bit character (Latin-1), control characters as Windows sends
                // them (8 Backspace, 9 Tab, 13 Return, 27 Escape, Ctrl+A..Ctrl+Z as 1..26)
  ACTIVATE,     // active: the application gained (true) or lost (false) the user's focus
  MINIMIZE,     // the window was minimised
  RESTORE,      // the window came back from being minimised
  CLOSE,        // the user asked to close the window
  EXPOSE,       // the window's contents need presenting again
};

enum MouseButton : int { MOUSE_LEFT = 1, MOUSE_RIGHT = 2, MOUSE_MIDDLE = 4 };

struct Event {
  EventType type = EventType::MOUSE_MOVE;
  int x = 0;
  int y = 0;
  int button = 0;    // one MouseButton for MOUSE_DOWN / MOUSE_UP
  int buttons = 0;   // the MouseButton bits held during the event
  bool doubleClick = false;
  int wheel = 0;
  int key = 0;       // VirtualKey
  bool repeat = false;
  int character = 0;  // 0..255
  bool active = false;
  bool shift = false;
  bool control = false;
  bool alt = false;
  uint32_t time = 0;  // Platform::TickCount() when the event was taken from the system
};

}  // namespace Platform
