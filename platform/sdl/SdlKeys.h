#pragma once
#include <SDL.h>

// SDL key codes turned into the virtual-key numbering the framework uses (platform/VirtualKeys.h).
namespace Platform {

// 0 for keys with no virtual-key code.
int VirtualKeyFromSdl(SDL_Keycode key);
// As above, with the keypad's digit and decimal keys judged by where they are (their scancode)
// and by Num Lock, as the system the framework was written for does: with Num Lock on they are
// Numpad0..Numpad9 and Decimal, with it off Insert, End, Down, Page Down, Left, Right, Home, Up,
// Page Up and Delete. The keypad's 5 is Numpad5 either way (it would be the useless Clear).
int VirtualKeyFromSdl(const SDL_Keysym& key);
// The character a key press sends besides its key code, as Windows does for keys that type no
// text (Backspace 8, Tab 9, Return 13, Escape 27, Ctrl+letter 1..26); 0 for none.
int ControlCharacterFor(int virtualKey, bool control);

}  // namespace Platform
