#pragma once
#include <SDL.h>

// SDL key codes turned into the virtual-key numbering the framework uses (platform/VirtualKeys.h).
namespace Platform {

// 0 for keys with no virtual-key code.
int VirtualKeyFromSdl(SDL_Keycode key);
// The character a key press sends besides its key code, as Windows does for keys that type no
// text (Backspace 8, Tab 9, Return 13, Escape 27, Ctrl+letter 1..26); 0 for none.
int ControlCharacterFor(int virtualKey, bool control);

}  // namespace Platform
