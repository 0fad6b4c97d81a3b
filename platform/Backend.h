#pragma once
#include <memory>
#include <string>

#include "platform/Cursor.h"
#include "platform/Display.h"
#include "platform/Event.h"
#include "platform/Window.h"

// The operating-system services the framework uses, with two implementations: SDL2 (a real
// window) and headless (no window or devices, for tests and tools).
namespace Platform {

enum class MessageBoxIcon { INFORMATION, WARNING, ERROR };

class Backend {
 public:
  virtual ~Backend() = default;

  virtual bool IsHeadless() const = 0;

  // Null on failure (no video device, for example).
  virtual std::unique_ptr<Window> CreateWindow(const WindowDesc& desc) = 0;
  // The display of a window; null when it cannot be made. The window must outlive it.
  virtual std::unique_ptr<Display> CreateDisplay(Window& window) = 0;
  // What the system said about the latest failure of a window or display call of this backend;
  // "" when it said nothing. Read right after the failure, before the next call.
  virtual std::string LastError() const = 0;

  // The next queued event of the main window; false when none is waiting.
  virtual bool PollEvent(Event& event) = 0;

  virtual void SetCursor(CursorKind kind) = 0;
  virtual void ShowCursor(bool shown) = 0;

  // Modal; returns when the user closes it. Without a display the text goes to standard error.
  virtual void ShowMessageBox(const std::string& title, const std::string& text,
                              MessageBoxIcon icon) = 0;

  // Text in 8-bit Latin-1, as the framework keeps it.
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual std::string GetClipboardText() = 0;

  // Hands the URL to the desktop's opener (xdg-open). True when it was started.
  virtual bool OpenUrl(const std::string& url) = 0;

  virtual int DesktopBitsPerPixel() = 0;

  // Whether windows can be shown to someone: false headless, without a display server, or on
  // SDL's dummy and offscreen video drivers.
  virtual bool HasDisplay() = 0;
  // The versions and drivers of the libraries in use, for a crash report: lines of text.
  virtual std::string LibraryVersions() = 0;
};

enum class BackendKind { SDL, HEADLESS };

// The process's backend, made on first use: headless when SALTMERE_HEADLESS=1, else SDL.
Backend& GetBackend();
// Replaces the backend (call before any window or display exists) and returns it.
Backend& SelectBackend(BackendKind kind);

}  // namespace Platform
