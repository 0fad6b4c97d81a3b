#pragma once
#include <SDL.h>

#include <array>
#include <map>
#include <vector>

namespace Platform {

// Game controllers played as keys. The d-pad and the left stick hold the arrow keys (two at once
// for a diagonal, as the keypad's compass does), A holds Space (fire), B and Start hold the
// application's VK_GAMEPAD_B (undo) and VK_GAMEPAD_MENU (options). Several controllers, or the
// d-pad and the stick of one, may hold the same key: it goes down with the first and up with
// the last, so the key table never sees a key let go that something still holds.
class GamepadKeys {
 public:
  struct Change {
    int key;  // VirtualKey
    bool down;
    bool operator==(const Change&) const = default;
  };

  // Stick positions beyond PRESS hold the key; it is let go only inside RELEASE, so a stick
  // resting near the edge does not flutter.
  static constexpr int STICK_PRESS = 16000;
  static constexpr int STICK_RELEASE = 12000;

  void Button(SDL_JoystickID pad, int button, bool down, std::vector<Change>& out);
  void Axis(SDL_JoystickID pad, int axis, int value, std::vector<Change>& out);
  // A controller unplugged: everything it held is let go.
  void Removed(SDL_JoystickID pad, std::vector<Change>& out);

 private:
  // What one controller holds: its buttons' keys and its stick's four directions.
  enum Source { DPAD_UP, DPAD_DOWN, DPAD_LEFT, DPAD_RIGHT, STICK_UP, STICK_DOWN, STICK_LEFT,
                STICK_RIGHT, BUTTON_A, BUTTON_B, BUTTON_START, SOURCE_COUNT };
  using Held = std::array<bool, SOURCE_COUNT>;

  void Set(Held& held, Source source, bool down, std::vector<Change>& out);
  void StickAxis(Held& held, Source negative, Source positive, int value, std::vector<Change>& out);

  std::map<SDL_JoystickID, Held> mPads;
  std::map<int, int> mHolders;  // key -> how many sources hold it
};

}  // namespace Platform
