/*
 * Implements the desktop backend over SDL2: it starts video and controller support on first need,
 * creates the scaled window and its display, and turns SDL events into the framework's Event
 * records. PollEvent drains two queues before reading SDL: pending text bytes, then queued
 * controller key events. Keyboard events remember the virtual key each scancode went down as, so
 * that its release matches. Strings cross between the framework's Latin-1 and SDL's UTF-8 for
 * titles, message boxes and the clipboard.
 */
#include "platform/sdl/SdlBackend.h"

#include <cstdio>
#include <cstring>

#include "platform/Clock.h"
#include "platform/Latin1.h"
#include "platform/OpenUrl.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlWindow.h"

namespace Platform {

// Only cursors that were actually created are freed, and the subsystems are shut down only if
// StartVideo brought video up.
SdlBackend::~SdlBackend() {
  for (SDL_Cursor* cursor : mCursors) {
    if (cursor) SDL_FreeCursor(cursor);
  }
  for (auto& [id, controller] : mControllers) SDL_GameControllerClose(controller);
  if (mVideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

bool SdlBackend::Failed(const char* call) {
  mLastError = std::string(call) + ": " + SDL_GetError();
  return false;
}

// Each call retries until video starts, after which the flag short-circuits. On failure mLastError
// is set and false is returned, so callers can simply bail out.
bool SdlBackend::StartVideo() {
  if (!mVideoStarted) {
    mVideoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Controllers already plugged in arrive as "added" events too. Without controller support
    // the game is still played with the mouse and the keyboard.
    if (mVideoStarted) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  return mVideoStarted || Failed("SDL_InitSubSystem");
}

std::unique_ptr<Window> SdlBackend::CreateWindow(const WindowDesc& desc) {
  if (!StartVideo() || desc.width <= 0 || desc.height <= 0) return nullptr;
  // Preset to the logical size, which is what ScaleFactor sees if the query does not fill the rect
  // in.
  SDL_Rect usable{0, 0, desc.width, desc.height};
  SDL_GetDisplayUsableBounds(0, &usable);
  // Leave room for the title bar and the panel: the usable area still counts the decorations.
  const int scale = SdlWindow::ScaleFactor(desc.width, desc.height, usable.w, usable.h - 40);
  // The window is a whole multiple of the logical size: for example, 640x480 with factor 2 gives a
  // centred 1280x960 window.
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, desc.width * scale, desc.height * scale};
  // ALLOW_HIGHDPI lets the drawable have more pixels than the window's nominal size on
  // high-density screens.
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (desc.fullscreen) {
    // Made at the screen's size too, so that it covers the screen even where no window
    // manager acts on the full-screen request.
    SDL_GetDisplayBounds(0, &place);
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  // The framework keeps titles in Latin-1, so they are converted to the UTF-8 that SDL expects.
  SDL_Window* window = SDL_CreateWindow(Latin1ToUtf8(desc.title).c_str(), place.x, place.y, place.w,
                                        place.h, flags);
  if (!window) {
    Failed("SDL_CreateWindow");
    return nullptr;
  }
  // Text input is switched on so that SDL_TEXTINPUT events reach Translate and fill mPendingText.
  SDL_StartTextInput();
  return std::make_unique<SdlWindow>(*this, window, desc.width, desc.height);
}

std::unique_ptr<Display> SdlBackend::CreateDisplay(Window& window) {
  // The window must be one this backend created, since it is cast down to SdlWindow without a
  // check.
  auto& sdlWindow = static_cast<SdlWindow&>(window);
  // On X11 the window's pixels go to the server as they are (shared memory), so no graphics
  // library is loaded: less memory, and no software GL drawing whole frames. Other drivers
  // choose for themselves (Wayland has only the GL route); the environment can still say.
  const char* driver = SDL_GetCurrentVideoDriver();
  // Set at default priority, so an SDL_FRAMEBUFFER_ACCELERATION environment variable still wins
  // over it.
  if (driver && std::strcmp(driver, "x11") == 0)
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  return std::make_unique<SdlDisplay>(*this, sdlWindow, DesktopBitsPerPixel());
}

void SdlBackend::ToLogical(int windowX, int windowY, int& x, int& y) const {
  if (mWindow) {
    mWindow->ToLogical(windowX, windowY, x, y);
  } else {
    x = windowX;
    y = windowY;
  }
}

namespace {

// Maps one SDL button to its framework bit. Other buttons give 0, which makes Translate drop the
// event.
int ButtonBit(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return MOUSE_LEFT;
    case SDL_BUTTON_RIGHT: return MOUSE_RIGHT;
    case SDL_BUTTON_MIDDLE: return MOUSE_MIDDLE;
    default: return 0;
  }
}

// Builds the framework's held-button mask from SDL's button-state mask, ignoring extra buttons.
int HeldButtons(Uint32 state) {
  return ((state & SDL_BUTTON_LMASK) ? MOUSE_LEFT : 0) | ((state & SDL_BUTTON_RMASK) ? MOUSE_RIGHT : 0) |
         ((state & SDL_BUTTON_MMASK) ? MOUSE_MIDDLE : 0);
}

// Key events carry the modifiers of their own moment; others take the state when polled.
void SetModifiers(Event& event, Uint16 mods = SDL_GetModState()) {
  // Left and right modifier keys are merged, since each KMOD_ mask covers both sides.
  event.shift = (mods & KMOD_SHIFT) != 0;
  event.control = (mods & KMOD_CTRL) != 0;
  event.alt = (mods & KMOD_ALT) != 0;
}

}  // namespace

// Fills `out` from one SDL event and returns whether it should be delivered. False also covers
// events used up here, such as text input, unmapped keys or buttons, and unhandled window events.
// Every event starts cleared, with the current tick count and the polled modifier state.
bool SdlBackend::Translate(const SDL_Event& in, Event& out) {
  out = Event{};
  out.time = TickCount();
  SetModifiers(out);
  switch (in.type) {
    case SDL_MOUSEMOTION:
      out.type = EventType::MOUSE_MOVE;
      ToLogical(in.motion.x, in.motion.y, out.x, out.y);
      out.buttons = HeldButtons(in.motion.state);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      out.type = in.type == SDL_MOUSEBUTTONDOWN ? EventType::MOUSE_DOWN : EventType::MOUSE_UP;
      ToLogical(in.button.x, in.button.y, out.x, out.y);
      out.button = ButtonBit(in.button.button);
      // Held buttons are read after the event, since a button event names only the one button that
      // changed.
      out.buttons = HeldButtons(SDL_GetMouseState(nullptr, nullptr));
      // Windows reports every second click of a run as the double-click.
      out.doubleClick = in.type == SDL_MOUSEBUTTONDOWN && in.button.clicks >= 2 && in.button.clicks % 2 == 0;
      return out.button != 0;
    case SDL_MOUSEWHEEL: {
      out.type = EventType::MOUSE_WHEEL;
      int wx = 0;
      int wy = 0;
      // Wheel events carry no usable position here, so the pointer's current window position is
      // used.
      SDL_GetMouseState(&wx, &wy);
      ToLogical(wx, wy, out.x, out.y);
      // Flipped (natural) scrolling is undone so that a positive value always means the same
      // physical direction.
      out.wheel = in.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -in.wheel.y : in.wheel.y;
      return out.wheel != 0;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.type = in.type == SDL_KEYDOWN ? EventType::KEY_DOWN : EventType::KEY_UP;
      out.key = KeyOf(in.key);
      // Replaces the polled modifiers with the ones recorded in the key event itself.
      SetModifiers(out, in.key.keysym.mod);
      out.repeat = in.key.repeat != 0;
      return out.key != 0;
    case SDL_TEXTINPUT:
      // This event delivers nothing itself. PollEvent later hands out the converted text as one
      // CHAR event per byte.
      mPendingText += Utf8ToLatin1(in.text.text, true);
      return false;
    case SDL_QUIT:
      out.type = EventType::CLOSE;
      return true;
    case SDL_WINDOWEVENT:
      switch (in.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.type = EventType::ACTIVATE; out.active = true; return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: out.type = EventType::ACTIVATE; out.active = false; return true;
        case SDL_WINDOWEVENT_MINIMIZED: mMinimized = true; out.type = EventType::MINIMIZE; return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          // RESTORE is sent only after a MINIMIZE, so restoring or maximizing a window that was
          // not minimized yields nothing.
          if (!mMinimized) return false;
          mMinimized = false;
          out.type = EventType::RESTORE;
          return true;
        case SDL_WINDOWEVENT_CLOSE: out.type = EventType::CLOSE; return true;
        case SDL_WINDOWEVENT_LEAVE: out.type = EventType::MOUSE_LEAVE; return true;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // Marks the window for a full repaint, which makes the display forget its kept picture
          // on the next present.
          if (mWindow) mWindow->MarkExposed();
          out.type = EventType::EXPOSE;
          return true;
        default: return false;
      }
    default:
      return false;
  }
}

// A key-down records its virtual key for the scancode, and the key-up returns that record and
// clears it. For example, Keypad 8 pressed with Num Lock on is NUMPAD8 and still comes up as
// NUMPAD8 after Num Lock goes off. An up with nothing recorded, or a scancode outside the table,
// is mapped afresh.
int SdlBackend::KeyOf(const SDL_KeyboardEvent& key) {
  const auto scancode = static_cast<size_t>(key.keysym.scancode);
  if (scancode >= mKeyOfScancode.size()) return VirtualKeyFromSdl(key.keysym);
  int& held = mKeyOfScancode[scancode];
  if (key.type == SDL_KEYDOWN) {
    held = VirtualKeyFromSdl(key.keysym);
    return held;
  }
  const int vk = held ? held : VirtualKeyFromSdl(key.keysym);
  held = 0;
  return vk;
}

// For the added event, `which` is a device index, so the joystick instance id is looked up. For
// the other events, `which` is already that instance id, which is the key of mControllers. Every
// controller event returns true, so PollEvent never passes it to Translate.
bool SdlBackend::TranslateController(const SDL_Event& in) {
  std::vector<GamepadKeys::Change> changes;
  switch (in.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* controller = SDL_GameControllerOpen(in.cdevice.which)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (mControllers.count(id)) {
          SDL_GameControllerClose(controller);  // already open: one reference is enough
        } else {
          mControllers[id] = controller;
        }
      }
      // Connecting a controller produces no key events.
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      // Any key changes the removal reports are queued below, like those from buttons and axes.
      mGamepadKeys.Removed(in.cdevice.which, changes);
      if (auto it = mControllers.find(in.cdevice.which); it != mControllers.end()) {
        SDL_GameControllerClose(it->second);
        mControllers.erase(it);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      mGamepadKeys.Button(in.cbutton.which, in.cbutton.button, in.type == SDL_CONTROLLERBUTTONDOWN,
                          changes);
      break;
    case SDL_CONTROLLERAXISMOTION:
      mGamepadKeys.Axis(in.caxis.which, in.caxis.axis, in.caxis.value, changes);
      break;
    default:
      return false;
  }
  for (const GamepadKeys::Change& change : changes) {
    Event event;
    event.type = change.down ? EventType::KEY_DOWN : EventType::KEY_UP;
    event.key = change.key;
    event.time = TickCount();
    SetModifiers(event);
    mPendingEvents.push_back(event);
  }
  return true;
}

// Delivery order is pending CHAR bytes first, then queued controller keys, then fresh SDL events.
// Events that translate to nothing are skipped by looping.
bool SdlBackend::PollEvent(Event& event) {
  if (!mVideoStarted) return false;
  for (;;) {
    // Queued controller events wait until every pending character is out.
    if (mPendingText.empty() && !mPendingEvents.empty()) {
      event = mPendingEvents.front();
      mPendingEvents.pop_front();
      return true;
    }
    if (!mPendingText.empty()) {
      event = Event{};
      event.type = EventType::CHAR;
      event.time = TickCount();
      SetModifiers(event);
      event.character = static_cast<unsigned char>(mPendingText.front());
      mPendingText.erase(0, 1);
      return true;
    }
    SDL_Event in;
    // False once SDL's queue is empty.
    if (!SDL_PollEvent(&in)) return false;
    if (TranslateController(in)) continue;
    if (!Translate(in, event)) continue;
    if (event.type == EventType::KEY_DOWN && !event.alt) {
      // Keys that type no text still send a character, queued right after the key (with Alt
      // held they are system keys and send none).
      const int c = ControlCharacterFor(event.key, event.control);
      if (c) mPendingText += static_cast<char>(c);
    }
    return true;
  }
}

void SdlBackend::SetCursor(CursorKind kind) {
  if (!StartVideo()) return;
  // Indexed by CursorKind, as is mCursors, so the kinds' order must match these four system
  // cursors.
  static constexpr SDL_SystemCursor kSystem[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND,
                                                 SDL_SYSTEM_CURSOR_IBEAM, SDL_SYSTEM_CURSOR_SIZEALL};
  const auto index = static_cast<size_t>(kind);
  if (index >= mCursors.size()) return;
  // Each cursor is created once and kept until the destructor. A failed creation leaves the slot
  // null, so it is tried again next time.
  if (!mCursors[index]) mCursors[index] = SDL_CreateSystemCursor(kSystem[index]);
  if (mCursors[index]) SDL_SetCursor(mCursors[index]);
}

void SdlBackend::ShowCursor(bool shown) {
  if (StartVideo()) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void SdlBackend::ShowMessageBox(const std::string& title, const std::string& text,
                                MessageBoxIcon icon) {
  Uint32 flags = icon == MessageBoxIcon::ERROR     ? SDL_MESSAGEBOX_ERROR
                 : icon == MessageBoxIcon::WARNING ? SDL_MESSAGEBOX_WARNING
                                                   : SDL_MESSAGEBOX_INFORMATION;
  // The box is parented to the main window when one exists.
  SDL_Window* owner = mWindow ? mWindow->Handle() : nullptr;
  if (StartVideo() && SDL_ShowSimpleMessageBox(flags, Latin1ToUtf8(title).c_str(),
                                               Latin1ToUtf8(text).c_str(), owner) == 0) {
    return;
  }
  // Falls back to standard error when video cannot start or the box fails to show.
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

void SdlBackend::SetClipboardText(const std::string& text) {
  if (StartVideo()) SDL_SetClipboardText(Latin1ToUtf8(text).c_str());
}

std::string SdlBackend::GetClipboardText() {
  if (!StartVideo()) return {};
  // SDL hands back an allocated copy that must be released with SDL_free, after it has been
  // converted.
  char* text = SDL_GetClipboardText();
  if (!text) return {};
  std::string result = Utf8ToLatin1(text);
  SDL_free(text);
  return result;
}

bool SdlBackend::OpenUrl(const std::string& url) { return SpawnUrlOpener(url); }

int SdlBackend::DesktopBitsPerPixel() {
  SDL_DisplayMode mode;
  // 32 is assumed when video cannot start or the mode query fails.
  if (!StartVideo() || SDL_GetDesktopDisplayMode(0, &mode) != 0) return 32;
  // SDL counts the unused byte of 32-bit formats out of its bits per pixel; the bytes do not lie.
  return SDL_BYTESPERPIXEL(mode.format) == 4 ? 32 : static_cast<int>(SDL_BITSPERPIXEL(mode.format));
}

bool SdlBackend::HasDisplay() {
  if (!StartVideo()) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  // The dummy and offscreen drivers count as having no display.
  return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

std::string SdlBackend::LibraryVersions() {
  SDL_version v;
  SDL_GetVersion(&v);
  const char* video = SDL_GetCurrentVideoDriver();
  const char* audio = SDL_GetCurrentAudioDriver();
  return "SDL Ver: " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
         std::to_string(v.patch) + "\nSDL Video Driver: " + (video ? video : "none") +
         "\nSDL Audio Driver: " + (audio ? audio : "none") + "\n";
}

}  // namespace Platform
