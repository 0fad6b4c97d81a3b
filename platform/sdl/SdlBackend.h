#pragma once
#include <SDL.h>

#include <array>
#include <deque>
#include <map>

#include "platform/Backend.h"
#include "platform/sdl/GamepadKeys.h"

namespace Platform {

class SdlWindow;

// The real desktop through SDL2. SDL's video is started on first need, so that making the
// backend costs nothing for a process that never opens a window.
class SdlBackend : public Backend {
 public:
  SdlBackend() = default;
  ~SdlBackend() override;

  bool IsHeadless() const override { return false; }
  std::unique_ptr<Window> CreateWindow(const WindowDesc& desc) override;
  std::unique_ptr<Display> CreateDisplay(Window& window) override;
  std::string LastError() const override { return mLastError; }
  // Keeps SDL's text for the failure of `call` as the last error; false, for returning.
  bool Failed(const char* call);
  bool PollEvent(Event& event) override;
  void SetCursor(CursorKind kind) override;
  void ShowCursor(bool shown) override;
  void ShowMessageBox(const std::string& title, const std::string& text,
                      MessageBoxIcon icon) override;
  void SetClipboardText(const std::string& text) override;
  std::string GetClipboardText() override;
  bool OpenUrl(const std::string& url) override;
  int DesktopBitsPerPixel() override;
  bool HasDisplay() override;
  std::string LibraryVersions() override;

 private:
  bool StartVideo();
  bool Translate(const SDL_Event& in, Event& out);
  // Controllers coming and going, and their buttons and stick as key events (queued). False
  // for any other event.
  bool TranslateController(const SDL_Event& in);
  int KeyOf(const SDL_KeyboardEvent& key);
  void ToLogical(int windowX, int windowY, int& x, int& y) const;

  bool mVideoStarted = false;
  std::string mLastError;
  std::array<SDL_Cursor*, 4> mCursors{};
  // The one main window, for logical mouse positions; null while none is open.
  SdlWindow* mWindow = nullptr;
  // Characters of the last text-input event not yet delivered.
  std::string mPendingText;
  bool mMinimized = false;
  // The key each held scancode went down as, so that it comes up as the same key even if Num
  // Lock changed in between.
  std::array<int, SDL_NUM_SCANCODES> mKeyOfScancode{};
  std::map<SDL_JoystickID, SDL_GameController*> mControllers;
  GamepadKeys mGamepadKeys;
  std::deque<Event> mPendingEvents;

  friend class SdlWindow;
};

}  // namespace Platform
