/*
 * Maps SDL key symbols and keypad scancodes to the framework's virtual-key codes by linear search
 * of two constant tables. It also gives the control character a key press sends. Letters, digits
 * and F1 to F12 are computed from contiguous ranges rather than listed.
 */
#include "platform/sdl/SdlKeys.h"

#include "platform/VirtualKeys.h"

namespace Platform {

namespace {

struct KeyPair {
  SDL_Keycode sdl;
  int vk;
};

// Left and right modifiers, and both Enter keys, share one virtual key. The first matching pair
// wins.
constexpr KeyPair kKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},       {SDLK_TAB, VK_TAB},
    {SDLK_RETURN, VK_RETURN},        {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_LSHIFT, VK_SHIFT},         {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},        {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},            {SDLK_RALT, VK_MENU},
    {SDLK_PAUSE, VK_PAUSE},          {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_ESCAPE, VK_ESCAPE},        {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},         {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},              {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},            {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},          {SDLK_DOWN, VK_DOWN},
    {SDLK_INSERT, VK_INSERT},        {SDLK_DELETE, VK_DELETE},
    {SDLK_KP_0, VK_NUMPAD0},         {SDLK_KP_1, VK_NUMPAD0 + 1},
    {SDLK_KP_2, VK_NUMPAD0 + 2},     {SDLK_KP_3, VK_NUMPAD0 + 3},
    {SDLK_KP_4, VK_NUMPAD0 + 4},     {SDLK_KP_5, VK_NUMPAD0 + 5},
    {SDLK_KP_6, VK_NUMPAD0 + 6},     {SDLK_KP_7, VK_NUMPAD0 + 7},
    {SDLK_KP_8, VK_NUMPAD0 + 8},     {SDLK_KP_9, VK_NUMPAD0 + 9},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY}, {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT},    {SDLK_KP_PERIOD, VK_DECIMAL},
    {SDLK_KP_DIVIDE, VK_DIVIDE},     {SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDLK_SCROLLLOCK, VK_SCROLL},    {SDLK_SEMICOLON, VK_OEM_1},
    {SDLK_EQUALS, VK_OEM_PLUS},      {SDLK_COMMA, VK_OEM_COMMA},
    {SDLK_MINUS, VK_OEM_MINUS},      {SDLK_PERIOD, VK_OEM_PERIOD},
    {SDLK_SLASH, VK_OEM_2},          {SDLK_BACKQUOTE, VK_OEM_3},
    {SDLK_LEFTBRACKET, VK_OEM_4},    {SDLK_BACKSLASH, VK_OEM_5},
    {SDLK_RIGHTBRACKET, VK_OEM_6},   {SDLK_QUOTE, VK_OEM_7},
};

// By scancode: the key with Num Lock on, and off.
struct KeypadKey {
  SDL_Scancode scancode;
  int numLockOn;
  int numLockOff;
};

constexpr KeypadKey kKeypad[] = {
    {SDL_SCANCODE_KP_0, VK_NUMPAD0, VK_INSERT},     {SDL_SCANCODE_KP_1, VK_NUMPAD0 + 1, VK_END},
    {SDL_SCANCODE_KP_2, VK_NUMPAD0 + 2, VK_DOWN},   {SDL_SCANCODE_KP_3, VK_NUMPAD0 + 3, VK_NEXT},
    {SDL_SCANCODE_KP_4, VK_NUMPAD0 + 4, VK_LEFT},   {SDL_SCANCODE_KP_5, VK_NUMPAD0 + 5, VK_NUMPAD0 + 5},
    {SDL_SCANCODE_KP_6, VK_NUMPAD0 + 6, VK_RIGHT},  {SDL_SCANCODE_KP_7, VK_NUMPAD0 + 7, VK_HOME},
    {SDL_SCANCODE_KP_8, VK_NUMPAD0 + 8, VK_UP},     {SDL_SCANCODE_KP_9, VK_NUMPAD0 + 9, VK_PRIOR},
    {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL, VK_DELETE},
};

}  // namespace

int VirtualKeyFromSdl(const SDL_Keysym& key) {
  // Keypad keys are matched by scancode, so the result depends only on KMOD_NUM. For example,
  // Keypad 7 gives NUMPAD7 with Num Lock on and HOME with it off.
  for (const KeypadKey& k : kKeypad) {
    if (k.scancode == key.scancode) return (key.mod & KMOD_NUM) ? k.numLockOn : k.numLockOff;
  }
  return VirtualKeyFromSdl(key.sym);
}

int VirtualKeyFromSdl(SDL_Keycode key) {
  // Relies on both numberings being contiguous: SDLK_c gives VK_A + 2, and SDLK_F3 gives VK_F1 +
  // 2.
  if (key >= SDLK_a && key <= SDLK_z) return VK_A + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return VK_0 + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
  for (const KeyPair& pair : kKeys) {
    if (pair.sdl == key) return pair.vk;
  }
  // Unlisted keys give 0, which Translate drops.
  return 0;
}

int ControlCharacterFor(int virtualKey, bool control) {
  switch (virtualKey) {
    case VK_BACK: return 8;
    case VK_TAB: return 9;
    case VK_RETURN: return 13;
    case VK_ESCAPE: return 27;
    default: break;
  }
  // Letters' virtual keys are compared as 'A'..'Z', so Ctrl+C gives 3. Without Ctrl, letters send
  // nothing here because their text arrives through text input.
  if (control && virtualKey >= 'A' && virtualKey <= 'Z') return virtualKey - 'A' + 1;
  return 0;
}

}  // namespace Platform
