#include "platform/sdl/X11Presenter.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrender.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace Platform {

namespace {

// Errors of the shared-memory attach are caught rather than left to the connection's handler,
// which would end the program: a server on another machine refuses the segment.
bool gAttachFailed = false;
int NoteAttachError(::Display*, XErrorEvent*) {
  gAttachFailed = true;
  return 0;
}

bool ByteChannels(const Visual* visual) {
  return visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF;
}

}  // namespace

struct X11Presenter::Server {
  ::Display* display = nullptr;
  ::Window window = 0;
  XImage* image = nullptr;  // the picture's pixels, shared with the server
  XShmSegmentInfo segment{};
  bool attached = false;
  Pixmap pixmap = 0;  // the picture at its own size, on the server
  GC gc = nullptr;
  Picture source = 0;
  Picture target = 0;
  Placement placed{0, 0, 0};  // what the source's transform was set for (none yet)
  bool sending = false;  // the server may still be reading the shared pixels

  ~Server() {
    if (!display) return;
    if (target) XRenderFreePicture(display, target);
    if (source) XRenderFreePicture(display, source);
    if (gc) XFreeGC(display, gc);
    if (pixmap) XFreePixmap(display, pixmap);
    if (attached) XShmDetach(display, &segment);
    XSync(display, False);  // the server lets go of the segment before it is unmapped
    if (segment.shmaddr && segment.shmaddr != reinterpret_cast<char*>(-1)) shmdt(segment.shmaddr);
    if (image) {
      image->data = nullptr;
      XDestroyImage(image);
    }
  }

  // The window and its connection, if SDL drives it through X11.
  bool Connect(SDL_Window* sdlWindow, std::string& why) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(sdlWindow, &info) || info.subsystem != SDL_SYSWM_X11) {
      why = "not an X11 window";
      return false;
    }
    display = info.info.x11.display;
    window = info.info.x11.window;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XShmQueryExtension(display)) why = "no shared memory extension";
    else if (!XRenderQueryExtension(display, &event, &error)) why = "no RENDER extension";
    // Transforms and filters came with RENDER 0.6.
    else if (!XRenderQueryVersion(display, &major, &minor) || (major == 0 && minor < 6)) why = "RENDER older than 0.6";
    return why.empty();
  }

  // The shared image of the picture's size in the window's own pixel layout.
  bool MakeImage(const XWindowAttributes& attributes, int width, int height, std::string& why) {
    image = XShmCreateImage(display, attributes.visual, attributes.depth, ZPixmap, nullptr, &segment, width, height);
    if (!image) return (why = "no shared image"), false;
    const int littleEndian = SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;
    if (image->bits_per_pixel != 32 || image->byte_order != littleEndian || !ByteChannels(attributes.visual))
      return (why = "the window's pixels are not 8-8-8 in 32 bits"), false;
    segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * height, IPC_CREAT | 0600);
    if (segment.shmid < 0) return (why = "no shared memory segment"), false;
    segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    segment.readOnly = False;
    if (segment.shmaddr == reinterpret_cast<char*>(-1)) {
      shmctl(segment.shmid, IPC_RMID, nullptr);
      return (why = "shared memory not mapped"), false;
    }
    gAttachFailed = false;
    XErrorHandler previous = XSetErrorHandler(NoteAttachError);
    attached = XShmAttach(display, &segment);
    XSync(display, False);
    XSetErrorHandler(previous);
    shmctl(segment.shmid, IPC_RMID, nullptr);  // gone once both sides let go, even after a crash
    attached = attached && !gAttachFailed;
    if (!attached) why = "the server cannot share memory with the game";
    return attached;
  }

  bool MakePictures(const XWindowAttributes& attributes, int width, int height, std::string& why) {
    XRenderPictFormat* format = XRenderFindVisualFormat(display, attributes.visual);
    // A window with alpha would take the picture's unused top byte as its transparency.
    if (!format || format->type != PictTypeDirect || format->direct.alphaMask != 0)
      return (why = "no RENDER format without alpha for the window"), false;
    pixmap = XCreatePixmap(display, window, width, height, attributes.depth);
    gc = XCreateGC(display, pixmap, 0, nullptr);
    source = XRenderCreatePicture(display, pixmap, format, 0, nullptr);
    target = XRenderCreatePicture(display, window, format, 0, nullptr);
    XRenderSetPictureFilter(display, source, const_cast<char*>(FilterNearest), nullptr, 0);
    return true;
  }

  // Window pixels to picture pixels. The server samples at pixel centres and takes the pixel
  // just below an exact edge, which gives the scaler's floor((window - left) / scale) for every
  // whole scale and for borders of half a pixel.
  void Place(const Placement& p) {
    if (p == placed) return;
    placed = p;
    XTransform transform = {{{XDoubleToFixed(1 / p.scale), 0, XDoubleToFixed(-p.left / p.scale)},
                             {0, XDoubleToFixed(1 / p.scale), XDoubleToFixed(-p.top / p.scale)},
                             {0, 0, XDoubleToFixed(1)}}};
    XRenderSetPictureTransform(display, source, &transform);
  }
};

X11Presenter::X11Presenter(std::unique_ptr<Server> server) : mServer(std::move(server)) {}

X11Presenter::~X11Presenter() = default;

std::unique_ptr<X11Presenter> X11Presenter::Create(SDL_Window* window, int pictureWidth,
                                                   int pictureHeight, std::string& why) {
  why.clear();
  if (pictureWidth <= 0 || pictureHeight <= 0) return (why = "no picture"), nullptr;
  auto server = std::make_unique<Server>();
  if (!server->Connect(window, why)) return nullptr;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(server->display, server->window, &attributes)) return (why = "no window attributes"), nullptr;
  if (!server->MakeImage(attributes, pictureWidth, pictureHeight, why)) return nullptr;
  if (!server->MakePictures(attributes, pictureWidth, pictureHeight, why)) return nullptr;
  return std::unique_ptr<X11Presenter>(new X11Presenter(std::move(server)));
}

int X11Presenter::PictureWidth() const { return mServer->image->width; }

int X11Presenter::PictureHeight() const { return mServer->image->height; }

bool X11Presenter::Show(const uint8_t* pixels, int pitch, Uint32 format,
                        const std::vector<PixelRect>& changed, const Placement& placement,
                        int windowWidth, int windowHeight, bool whole) {
  Server& s = *mServer;
  // The last present's pixels must have left the shared image before it is written again; by
  // now (a frame later) the server is long done, so this is one quick round trip.
  if (s.sending) XSync(s.display, False);
  s.sending = false;
  s.Place(placement);
  if (whole) {
    const XRenderColor black{0, 0, 0, 0xFFFF};
    XRenderFillRectangle(s.display, PictOpSrc, s.target, &black, 0, 0, windowWidth, windowHeight);
  }
  const int bytesPerLine = s.image->bytes_per_line;
  for (const PixelRect& rect : changed) {
    const uint8_t* from = pixels + static_cast<size_t>(rect.y) * pitch +
                          static_cast<size_t>(rect.x) * SDL_BYTESPERPIXEL(format);
    char* to = s.image->data + static_cast<size_t>(rect.y) * bytesPerLine + static_cast<size_t>(rect.x) * 4;
    if (SDL_ConvertPixels(rect.width, rect.height, format, from, pitch, SDL_PIXELFORMAT_RGB888, to, bytesPerLine) != 0)
      return false;
    XShmPutImage(s.display, s.pixmap, s.gc, s.image, rect.x, rect.y, rect.x, rect.y, rect.width, rect.height, False);
    const PixelRect out = ScaledRect(rect, placement, windowWidth, windowHeight);
    if (out.width > 0)
      XRenderComposite(s.display, PictOpSrc, s.source, 0, s.target, out.x, out.y, 0, 0, out.x, out.y, out.width, out.height);
  }
  XFlush(s.display);
  s.sending = true;
  return true;
}

}  // namespace Platform
