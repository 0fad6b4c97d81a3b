#pragma once

// Keys arrive numbered as the Windows virtual-key codes, because the framework and the game
// were written against that numbering. Letters and digits are their upper-case ASCII codes
// ('A'..'Z', '0'..'9'). Keys with no code here are not delivered.
namespace Platform {

enum VirtualKey : int {
  VK_BACK = 8,
  VK_TAB = 9,
  VK_RETURN = 13,
  VK_SHIFT = 16,
  VK_CONTROL = 17,
  VK_MENU = 18,  // Alt
  VK_PAUSE = 19,
  VK_CAPITAL = 20,
  VK_ESCAPE = 27,
  VK_SPACE = 32,
  VK_PRIOR = 33,  // Page Up
  VK_NEXT = 34,   // Page Down
  VK_END = 35,
  VK_HOME = 36,
  VK_LEFT = 37,
  VK_UP = 38,
  VK_RIGHT = 39,
  VK_DOWN = 40,
  VK_INSERT = 45,
  VK_DELETE = 46,
  VK_0 = '0',
  VK_A = 'A',
  VK_NUMPAD0 = 96,  // 96..105 are Numpad0..Numpad9
  VK_MULTIPLY = 106,
  VK_ADD = 107,
  VK_SUBTRACT = 109,
  VK_DECIMAL = 110,
  VK_DIVIDE = 111,
  VK_F1 = 112,  // 112..123 are F1..F12
  VK_F11 = 122,
  VK_F12 = 123,
  VK_NUMLOCK = 144,
  VK_SCROLL = 145,
  VK_OEM_1 = 186,       // ;:
  VK_OEM_PLUS = 187,    // =+
  VK_OEM_COMMA = 188,   // ,<
  VK_OEM_MINUS = 189,   // -_
  VK_OEM_PERIOD = 190,  // .>
  VK_OEM_2 = 191,       // /?
  VK_OEM_3 = 192,       // `~
  // Game controller buttons that are not played through the keyboard's keys (numbered as the
  // system the framework was written for numbers them).
  VK_GAMEPAD_B = 196,
  VK_GAMEPAD_MENU = 207,  // Start
  VK_OEM_4 = 219,       // [{
  VK_OEM_5 = 220,       // backslash |
  VK_OEM_6 = 221,       // ]}
  VK_OEM_7 = 222,       // '"
};

}  // namespace Platform
