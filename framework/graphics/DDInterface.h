#pragma once
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "framework/graphics/MemoryImageRegistry.h"
#include "framework/graphics/NativeFormat.h"
#include "framework/graphics/Rect.h"
#include "platform/Display.h"
#include "platform/Window.h"

namespace Zestral {

class DDImage;

// The connection to the display: windowed or full-screen output of the logical screen, the
// display's pixel format for the images, the register of surface images, the screen image each
// frame is drawn into, and presenting it. The application gives its screen size and its image
// registry at construction, so the display does not depend on the application class.
//
// What the application calls: Init (window, windowed) when the main window is (re)made, and
// again after a failed Redraw; GetScreenImage after every successful Init (it is a new image);
// Redraw once per frame; Cleanup or the destructor at the end.
class DDInterface {
 public:
  enum Result {
    RESULT_OK = 0,
    RESULT_FAIL = 1,
    RESULT_DD_CREATE_FAIL = 2,
    RESULT_SURFACE_FAIL = 3,
    RESULT_EXCLUSIVE_FAIL = 4,
    RESULT_DISPCHANGE_FAIL = 5,
    RESULT_INVALID_COLORDEPTH = 6,
  };

  DDInterface(int width, int height, MemoryImageRegistry* registry = nullptr);
  ~DDInterface();
  DDInterface(const DDInterface&) = delete;
  DDInterface& operator=(const DDInterface&) = delete;

  // Sets up output to the window. Images with surfaces keep their pixels across the call.
  int Init(Platform::Window* window, bool windowed);
  void Cleanup();
  // Presents the screen image; false when not initialised or the present failed. `changed`
  // bounds what was drawn since the last present (the whole screen when not given).
  bool Redraw(const Rect& changed);
  bool Redraw() { return Redraw(Rect(0, 0, mWidth, mHeight)); }
  // Draw straight into a video-memory surface (the back buffer when full screen).
  void SetSurfaceOnlyDraw(bool flag);

  uint32_t ColorToNative(uint32_t packed) const { return mFormat.ColorToNative(packed); }
  void AddSurfaceImage(DDImage* image);
  void RemoveSurfaceImage(DDImage* image);
  static std::string ResultToString(int result);
  // What the system said about the failure of the last Init; "" when it succeeded or the system
  // said nothing.
  const std::string& FailureReason() const { return mFailureReason; }

  DDImage* GetScreenImage() const { return mScreenImage.get(); }
  bool IsInitialized() const { return mInitialized; }
  bool IsWindowed() const { return mIsWindowed; }
  int GetWidth() const { return mWidth; }
  int GetHeight() const { return mHeight; }
  const NativeFormat& Format() const { return mFormat; }
  MemoryImageRegistry* GetRegistry() const { return mRegistry; }
  // A new offscreen surface in the display's format; null when not possible.
  std::shared_ptr<Platform::Surface> CreateSurface(int width, int height, bool videoMemory);

 private:
  int InitWindowed();
  int InitFullscreen();
  std::set<DDImage*> SaveSurfaceImages();
  // Keeps the backend's reason for a failed platform call; gives result back.
  int Failed(int result);

  MemoryImageRegistry* mRegistry;
  std::unique_ptr<Platform::Display> mDisplay;
  std::shared_ptr<Platform::Surface> mPrimarySurface;
  std::shared_ptr<Platform::Surface> mSecondarySurface;
  std::shared_ptr<Platform::Surface> mDrawSurface;
  int mWidth;
  int mHeight;
  NativeFormat mFormat;
  bool mInitialized = false;
  std::string mFailureReason;
  Platform::Window* mWindow = nullptr;
  bool mIsWindowed = true;
  std::unique_ptr<DDImage> mScreenImage;
  std::set<DDImage*> mDDImageSet;
  // Images are made and deleted on the loading thread as well as the main one.
  mutable std::mutex mDDImageSetLock;
  bool mVideoOnlyDraw = false;
  bool mPresentedSinceInit = false;  // the first present after Init shows everything
};

}  // namespace Zestral
