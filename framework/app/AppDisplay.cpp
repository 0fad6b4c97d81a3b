// The main window and its display: (re)making them, presenting each frame, switching between
// window and full screen.
#include <cstdlib>

#include "framework/app/ZestralApp.h"
#include "framework/graphics/DDImage.h"
#include "framework/graphics/DDInterface.h"
#include "framework/graphics/Graphics.h"
#include "framework/imagelib/ImageLoader.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Window.h"

namespace Zestral {

void ZestralApp::CreateMainWindow() {
  if (mWidgetManager) mWidgetManager->SetImage(nullptr);
  // The display draws into the window, so it lets go of the old one first.
  if (mDDInterface) mDDInterface->Cleanup();
  mWindow.reset();
  Platform::WindowDesc desc;
  desc.title = mTitle;
  desc.width = mWidth;
  desc.height = mHeight;
  desc.fullscreen = !mIsWindowed;
  mWindow = Platform::GetBackend().CreateWindow(desc);
  if (!mDDInterface) mDDInterface = std::make_unique<DDInterface>(mWidth, mHeight, this);
  int result = mWindow ? mDDInterface->Init(mWindow.get(), mIsWindowed)
                       : DDInterface::RESULT_DD_CREATE_FAIL;
  if (mIsWindowed && result == DDInterface::RESULT_INVALID_COLORDEPTH) {
    if (mFullScreenNotPossible) {
      ShowFatalMessage("Please set your desktop color depth to 16 bit.");
      Terminate(1);
      return;
    }
    mForceFullscreen = true;
    SetScreenMode(false);
    return;
  }
  if (!mIsWindowed && (result == DDInterface::RESULT_EXCLUSIVE_FAIL ||
                       result == DDInterface::RESULT_DISPCHANGE_FAIL)) {
    mFullScreenNotPossible = true;
    SetScreenMode(true);
    return;  // the windowed attempt has set everything up
  }
  if (result != DDInterface::RESULT_OK) {
    const std::string reason =
        mWindow ? mDDInterface->FailureReason() : Platform::GetBackend().LastError();
    ShowFatalMessage("Failed to initialize DirectDraw: " + DDInterface::ResultToString(result) +
                     (reason.empty() ? "" : "\n" + reason));
    Terminate(1);
    return;
  }
  ScreenRebuilt();
}

void ZestralApp::ScreenRebuilt() {
  if (!mWidgetManager) return;
  mWidgetManager->SetImage(mDDInterface->GetScreenImage());
  mWidgetManager->MarkAllDirty();
}

void ZestralApp::Terminate(int exitCode) { std::exit(exitCode); }

void ZestralApp::DestroyDisplay() {
  mDDInterface.reset();
  mWindow.reset();
}

void ZestralApp::Redraw() {
  if (mShutdown) return;
  // Only the widget manager draws on the screen image, so what it drew is all that can differ.
  if (mDDInterface && mDDInterface->Redraw(mUnshownArea)) {
    mUnshownArea = Rect();
  } else if (mDDInterface && mWindow && mActive && !mWindow->IsMinimized()) {
    // The surfaces were lost; they can only be made again while the window can be seen.
    if (mWidgetManager) mWidgetManager->SetImage(nullptr);
    int result = mDDInterface->Init(mWindow.get(), mIsWindowed);
    if (mIsWindowed && result == DDInterface::RESULT_INVALID_COLORDEPTH) {
      SetScreenMode(false);
      mForceFullscreen = true;
    } else if (result != DDInterface::RESULT_OK) {
      Platform::Sleep(1000);  // the display may come back later; try again without spinning
      return;
    } else {
      RebuildImages();
      ScreenRebuilt();
      mLastTime = Platform::TickCount();
    }
  }
  ++mStats.redrawCount;
}

void ZestralApp::RebuildImages() {
  // The display gives every image that had a surface its surface back when it is set up again;
  // a game that keeps pictures elsewhere re-makes them here.
}

void ZestralApp::SetScreenMode(bool windowed) {
  if (windowed == mIsWindowed) return;
  mIsWindowed = windowed;
  CreateMainWindow();
  if (mWindow) {
    mWindow->Show();
    mWindow->Raise();
  }
  RebuildImages();
  mLastTime = Platform::TickCount();
}

void ZestralApp::SetBackBufferInVideoMemory(bool videoMemory) {
  if (videoMemory == mVideoOnlyBackBuffer) return;
  mVideoOnlyBackBuffer = videoMemory;
  if (!mDDInterface) return;
  mDDInterface->SetSurfaceOnlyDraw(videoMemory);
  ScreenRebuilt();
}

DDImage* ZestralApp::LoadImageFile(const std::string& fileName) {
  std::unique_ptr<LoadedImage> loaded = Zestral::LoadImageFile(fileName);
  if (!loaded) return nullptr;
  auto* image = new DDImage(mDDInterface.get());
  image->SetBits(loaded->mBits.get(), loaded->mWidth, loaded->mHeight);
  return image;
}

DDImage* ZestralApp::CopyImage(Image* image, const Rect& rect) {
  if (!image || rect.mWidth <= 0 || rect.mHeight <= 0) return nullptr;
  auto* copy = new DDImage(mDDInterface.get());
  copy->Create(rect.mWidth, rect.mHeight);
  Graphics g(copy);
  g.DrawImage(image, -rect.mX, -rect.mY);
  return copy;
}

DDImage* ZestralApp::CopyImage(Image* image) {
  return image ? CopyImage(image, Rect(0, 0, image->GetWidth(), image->GetHeight())) : nullptr;
}

}  // namespace Zestral
