/*
 * Checks how SDL keys become the virtual-key codes the game reads, and how a virtual key plus
 * Control becomes the character an edit field takes. The first two tests pass bare keycodes. The
 * keypad test passes full keysyms, so the scancode and the Num Lock state decide the result. A key
 * with no code must come back as 0, never as some nearby code.
 */
#include <gtest/gtest.h>

#include "platform/VirtualKeys.h"
#include "platform/sdl/SdlKeys.h"

namespace {

using namespace Platform;

// Left and right Shift, Ctrl and Alt each share one code, keypad Enter gives the same 13 as
// Return, and letters map to their uppercase character.
TEST(VirtualKeyFromSdl, MapsTheKeysTheGameReads) {
  const struct {
    SDL_Keycode sdl;
    int vk;
  } cases[] = {
      {SDLK_LEFT, 37},     {SDLK_UP, 38},        {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},
      {SDLK_SPACE, 32},    {SDLK_KP_0, 96},      {SDLK_KP_9, 105},    {SDLK_a, 'A'},
      {SDLK_z, 'Z'},       {SDLK_0, '0'},        {SDLK_9, '9'},       {SDLK_F1, 112},
      {SDLK_F11, 122},     {SDLK_F12, 123},      {SDLK_RETURN, 13},   {SDLK_KP_ENTER, 13},
      {SDLK_ESCAPE, 27},   {SDLK_LSHIFT, 16},    {SDLK_RSHIFT, 16},   {SDLK_LCTRL, 17},
      {SDLK_RCTRL, 17},    {SDLK_LALT, 18},      {SDLK_RALT, 18},     {SDLK_TAB, 9},
      {SDLK_BACKSPACE, 8}, {SDLK_DELETE, 46},    {SDLK_HOME, 36},     {SDLK_END, 35},
      {SDLK_PAGEUP, 33},   {SDLK_PAGEDOWN, 34},  {SDLK_INSERT, 45},   {SDLK_KP_PLUS, 107},
      {SDLK_MINUS, 189},   {SDLK_BACKSLASH, 220},
  };
  // SDL_GetKeyName labels each failure with the key's name, because the table itself holds only
  // numbers.
  for (const auto& c : cases) EXPECT_EQ(VirtualKeyFromSdl(c.sdl), c.vk) << SDL_GetKeyName(c.sdl);
}

TEST(VirtualKeyFromSdl, KeysWithoutACodeAreNotDelivered) {
  // 0 means the key is dropped, so every key here must give 0.
  for (SDL_Keycode key : {SDLK_UNKNOWN, SDLK_F13, SDLK_APPLICATION, SDLK_AUDIOPLAY}) {
    EXPECT_EQ(VirtualKeyFromSdl(key), 0) << SDL_GetKeyName(key);
  }
}

// The keypad by its keys' places: with Num Lock the digits, without it the navigation keys the
// board reads as the same compass; the 5 fires either way.
TEST(VirtualKeyFromSdl, KeypadFollowsNumLock) {
  const struct {
    SDL_Scancode scancode;
    int numLockOn, numLockOff;
  } cases[] = {
      {SDL_SCANCODE_KP_0, 96, VK_INSERT},  {SDL_SCANCODE_KP_1, 97, VK_END},
      {SDL_SCANCODE_KP_2, 98, VK_DOWN},    {SDL_SCANCODE_KP_3, 99, VK_NEXT},
      {SDL_SCANCODE_KP_4, 100, VK_LEFT},   {SDL_SCANCODE_KP_5, 101, 101},
      {SDL_SCANCODE_KP_6, 102, VK_RIGHT},  {SDL_SCANCODE_KP_7, 103, VK_HOME},
      {SDL_SCANCODE_KP_8, 104, VK_UP},     {SDL_SCANCODE_KP_9, 105, VK_PRIOR},
      {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL, VK_DELETE},
  };
  for (const auto& c : cases) {
    // Whatever keycode the layout reports for the key, its place decides.
    for (SDL_Keycode sym : {SDL_Keycode(SDL_SCANCODE_TO_KEYCODE(c.scancode)), SDL_Keycode(SDLK_HOME),
                            SDL_Keycode(SDLK_KP_5)}) {
      // KMOD_NUM alone means Num Lock is on and no other modifier is held; the last field of
      // SDL_Keysym is unused and set to 0.
      SDL_Keysym key{c.scancode, sym, KMOD_NUM, 0};
      EXPECT_EQ(VirtualKeyFromSdl(key), c.numLockOn) << SDL_GetScancodeName(c.scancode);
      // Clearing the modifiers turns Num Lock off for a second check on the same keysym.
      key.mod = KMOD_NONE;
      EXPECT_EQ(VirtualKeyFromSdl(key), c.numLockOff) << SDL_GetScancodeName(c.scancode);
    }
  }
  // Keys off the keypad keep their keycode's mapping, Num Lock or not.
  SDL_Keysym space{SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NUM, 0};
  EXPECT_EQ(VirtualKeyFromSdl(space), VK_SPACE);
  SDL_Keysym home{SDL_SCANCODE_HOME, SDLK_HOME, KMOD_NONE, 0};
  EXPECT_EQ(VirtualKeyFromSdl(home), VK_HOME);
}

// Without Control, only Back, Tab, Return and Escape give a character. With Control a letter gives
// its place in the alphabet (A=1, C=3, Z=26), while digits, arrows and Delete still give 0 and Tab
// stays 9.
TEST(ControlCharacterFor, SendsWhatTheEditFieldExpects) {
  const struct {
    int vk;
    bool control;
    int character;
  } cases[] = {
      {VK_BACK, false, 8}, {VK_TAB, false, 9},  {VK_RETURN, false, 13}, {VK_ESCAPE, false, 27},
      {'C', true, 3},      {'V', true, 22},     {'X', true, 24},        {'Z', true, 26},
      {'A', true, 1},      {'C', false, 0},     {VK_LEFT, true, 0},     {VK_DELETE, false, 0},
      {'5', true, 0},      {VK_TAB, true, 9},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ControlCharacterFor(c.vk, c.control), c.character) << c.vk << " control " << c.control;
  }
}

}  // namespace
