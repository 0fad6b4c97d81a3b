#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/PixelRect.h"
#include "platform/sdl/PictureScaler.h"

namespace Platform {

// Presents on an X11 window by handing the X server the changed parts of the picture at their
// own size and having the server scale them into the window (the RENDER extension, nearest
// filter): the game writes and sends a quarter of what a doubled window holds, and a server
// with a graphics processor scales on it. The pixels travel through shared memory. Made only
// for a local server with both extensions and a window of 8-bit red, green and blue without
// alpha; elsewhere the display scales into SDL's window surface itself.
class X11Presenter {
 public:
  // Null when the window cannot be presented on this way; `why` says what is missing.
  static std::unique_ptr<X11Presenter> Create(SDL_Window* window, int pictureWidth,
                                              int pictureHeight, std::string& why);
  ~X11Presenter();
  X11Presenter(const X11Presenter&) = delete;
  X11Presenter& operator=(const X11Presenter&) = delete;

  int PictureWidth() const;
  int PictureHeight() const;

  // Sends the `changed` parts of the picture (`pixels`, rows `pitch` bytes apart, in SDL's
  // `format`) and has each shown at `placement` in a window of windowWidth x windowHeight;
  // `whole` first paints the window black (its borders hold nothing else). False, with SDL's
  // reason set, when a part could not be converted.
  bool Show(const uint8_t* pixels, int pitch, Uint32 format, const std::vector<PixelRect>& changed,
            const Placement& placement, int windowWidth, int windowHeight, bool whole);

 private:
  struct Server;  // the X connection's objects, kept out of this header
  explicit X11Presenter(std::unique_ptr<Server> server);

  std::unique_ptr<Server> mServer;
};

}  // namespace Platform
