#include "framework/graphics/DDInterface.h"

#include "framework/graphics/DDImage.h"
#include "platform/Backend.h"

namespace Zestral {

DDInterface::DDInterface(int width, int height, MemoryImageRegistry* registry)
    : mRegistry(registry), mWidth(width), mHeight(height) {}

DDInterface::~DDInterface() {
  Cleanup();
  // Images that outlive the display keep their pixels as memory images.
  std::set<DDImage*> images;
  {
    std::lock_guard<std::mutex> lock(mDDImageSetLock);
    images.swap(mDDImageSet);
  }
  for (DDImage* image : images) {
    image->SaveToMemory();
    image->Detach();
  }
}

std::string DDInterface::ResultToString(int result) {
  switch (result) {
    case RESULT_OK: return "RESULT_OK";
    case RESULT_FAIL: return "RESULT_FAIL";
    case RESULT_DD_CREATE_FAIL: return "RESULT_DD_CREATE_FAIL";
    case RESULT_SURFACE_FAIL: return "RESULT_SURFACE_FAIL";
    case RESULT_EXCLUSIVE_FAIL: return "RESULT_EXCLUSIVE_FAIL";
    case RESULT_DISPCHANGE_FAIL: return "RESULT_DISPCHANGE_FAIL";
    case RESULT_INVALID_COLORDEPTH: return "RESULT_INVALID_COLORDEPTH";
    default: return "RESULT_UNKNOWN";
  }
}

void DDInterface::AddSurfaceImage(DDImage* image) {
  std::lock_guard<std::mutex> lock(mDDImageSetLock);
  mDDImageSet.insert(image);
}

void DDInterface::RemoveSurfaceImage(DDImage* image) {
  std::lock_guard<std::mutex> lock(mDDImageSetLock);
  mDDImageSet.erase(image);
}

std::set<DDImage*> DDInterface::SaveSurfaceImages() {
  std::set<DDImage*> saved;
  std::lock_guard<std::mutex> lock(mDDImageSetLock);
  for (DDImage* image : mDDImageSet) {
    if (!image->HasSurface()) continue;
    image->SaveToMemory();
    saved.insert(image);
  }
  return saved;
}

void DDInterface::Cleanup() {
  mScreenImage.reset();
  mDrawSurface.reset();
  mSecondarySurface.reset();
  mPrimarySurface.reset();
  mDisplay.reset();
  mFormat = NativeFormat{};
  mInitialized = false;
}

std::shared_ptr<Platform::Surface> DDInterface::CreateSurface(int width, int height, bool videoMemory) {
  return mDisplay ? mDisplay->CreateOffscreenSurface(width, height, videoMemory) : nullptr;
}

int DDInterface::Init(Platform::Window* window, bool windowed) {
  // The screen image goes first: it is rebuilt below, not saved.
  mScreenImage.reset();
  const std::set<DDImage*> saved = SaveSurfaceImages();
  Cleanup();

  mWindow = window;
  mIsWindowed = windowed;
  mFailureReason.clear();
  if (window) mDisplay = Platform::GetBackend().CreateDisplay(*window);
  if (!mDisplay) return Failed(RESULT_DD_CREATE_FAIL);
  // Every failure of these comes from a platform call.
  const int result = windowed ? InitWindowed() : InitFullscreen();
  if (result != RESULT_OK) return Failed(result);
  if (!mFormat.Set(mPrimarySurface->Format())) return RESULT_INVALID_COLORDEPTH;

  mInitialized = true;
  mPresentedSinceInit = false;
  for (DDImage* image : saved) {
    std::unique_lock<std::mutex> lock(mDDImageSetLock);
    const bool alive = mDDImageSet.count(image) > 0;
    lock.unlock();
    if (alive) image->BuildSurface();
  }
  SetSurfaceOnlyDraw(mVideoOnlyDraw);
  return RESULT_OK;
}

int DDInterface::Failed(int result) {
  mFailureReason = Platform::GetBackend().LastError();
  return result;
}

int DDInterface::InitWindowed() {
  if (!mDisplay->SetCooperativeLevel(false)) return RESULT_FAIL;
  mPrimarySurface = mDisplay->CreatePrimarySurface(mWidth, mHeight, false);
  if (!mPrimarySurface) return RESULT_SURFACE_FAIL;
  mDrawSurface = CreateSurface(mWidth, mHeight, false);
  if (!mDrawSurface) return RESULT_SURFACE_FAIL;
  if (!mDisplay->AttachClipper()) return RESULT_FAIL;
  return RESULT_OK;
}

int DDInterface::InitFullscreen() {
  if (!mDisplay->SetCooperativeLevel(true)) return RESULT_EXCLUSIVE_FAIL;
  if (!mDisplay->SetDisplayMode(mWidth, mHeight, 16)) return RESULT_DISPCHANGE_FAIL;
  mPrimarySurface = mDisplay->CreatePrimarySurface(mWidth, mHeight, true);
  if (!mPrimarySurface) return RESULT_SURFACE_FAIL;
  mSecondarySurface = mDisplay->AttachedBackBuffer();
  if (!mSecondarySurface) return RESULT_SURFACE_FAIL;
  mDrawSurface = CreateSurface(mWidth, mHeight, false);
  if (!mDrawSurface) return RESULT_SURFACE_FAIL;
  return RESULT_OK;
}

void DDInterface::SetSurfaceOnlyDraw(bool flag) {
  mVideoOnlyDraw = flag;
  if (!mDisplay) return;
  if (flag && !mSecondarySurface) {
    mSecondarySurface = CreateSurface(mWidth, mHeight, true);
    if (!mSecondarySurface) mVideoOnlyDraw = false;
  }
  mScreenImage = std::make_unique<DDImage>(this);
  mScreenImage->SetSurface(mVideoOnlyDraw ? mSecondarySurface : mDrawSurface);
  mScreenImage->SetHardwareOnly(mVideoOnlyDraw);
  mScreenImage->SetVideoMemory(mVideoOnlyDraw);
}

bool DDInterface::Redraw(const Rect& changed) {
  if (!mInitialized || !mScreenImage || mScreenImage->GetLockCount() > 0) return false;
  // Only what was drawn since the last picture shown can differ from it; the first picture after
  // the display was made is shown whole, and so is one drawn straight into the back buffer,
  // which held the picture before last.
  const bool sinceLast = mPresentedSinceInit && (mIsWindowed || !mVideoOnlyDraw);
  const Rect area = sinceLast ? changed.Intersection(Rect(0, 0, mWidth, mHeight)) : Rect(0, 0, mWidth, mHeight);
  const Platform::PixelRect shown{area.mX, area.mY, area.mWidth, area.mHeight};
  if (mIsWindowed) {
    mDisplay->WaitForVerticalBlank();
    const auto& source = mVideoOnlyDraw ? mSecondarySurface : mDrawSurface;
    // What a copy into the primary surface would refuse, presenting straight from the source does
    // too.
    if (mPrimarySurface->IsLost() || mPrimarySurface->IsLocked() || source->IsLocked()) return false;
    if (!mDisplay->Present(*source, shown)) return false;
  } else {
    // The whole picture goes to the back buffer, so after the exchange the new primary differs
    // from the old one only where it was drawn.
    if (!mVideoOnlyDraw &&
        !mSecondarySurface->Blt(0, 0, *mDrawSurface, 0, 0, mWidth, mHeight, false)) {
      return false;
    }
    if (!mDisplay->Flip(shown)) return false;
  }
  mPresentedSinceInit = true;
  return true;
}

}  // namespace Zestral
