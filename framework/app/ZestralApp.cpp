/*
 * Runs the application object's life: the constructor sets identity, clocks and the default dialog
 * texts; Init loads settings and then makes the widget manager, main window and sound; Shutdown,
 * once only, unmutes, stops music, saves settings and hides the window. The destructor frees the
 * dialogs, deferred widgets, widget manager, sound and display, then joins the loading thread.
 * Resource loading runs on a second thread that reports completion through an atomic flag and
 * counters read by LoadingProgress. Memory images are registered under a mutex because that thread
 * may make them.
 */
#include "framework/app/ZestralApp.h"

#include <cstdio>

#include "framework/app/CrashReporter.h"
#include "framework/graphics/DDInterface.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/CrashHandler.h"
#include "platform/Files.h"
#include "platform/Rand.h"
#include "platform/Window.h"
#include "platform/audio/AudioEngine.h"

namespace Zestral {

ZestralApp::ZestralApp() {
  mExecutablePath = Platform::ExecutablePath();
  mProductVersion = GetProductVersion(mExecutablePath);
  mPrimaryThreadId = std::this_thread::get_id();
  mStartTick = Platform::TickCount();
  // All the draw and update clocks start at construction time, so no interval is measured from
  // tick zero.
  mLastTime = mLastDrawTick = mNextDrawTick = mStartTick;
  mStringTable = {
      {"DIALOG_BUTTON_OK", "OK"},
      {"DIALOG_BUTTON_CANCEL", "CANCEL"},
      {"UPDATE_CHECK_TITLE", "Update Check"},
      {"UPDATE_CHECK_BODY",
       "Please wait while the maker's web site is contacted to determine if there are any "
       "updates available for this product ..."},
      {"UP_TO_DATE_TITLE", "Up to Date"},
      {"UP_TO_DATE_BODY", "There are no updates available for this product at this time."},
      {"NEW_VERSION_TITLE", "New Version"},
      {"NEW_VERSION_BODY",
       "There is an update available for this product.  Would you like to visit the web site "
       "to download it?"},
  };
}

ZestralApp::~ZestralApp() {
  ForgetCrashDetails(*this);
  // The derived parts are gone by now, so nothing overridable is called: owners call Shutdown()
  // first, and without it only this class's own settings are kept.
  if (!mShutdown) {
    mShutdown = true;
    if (mMinimized && mMuteCount > 0) --mMuteCount;  // the mute that minimising added
    ZestralApp::SaveSettings();
    CloseDown();
  }
  // Each dialog is taken off the widget manager while that manager still exists, and is freed
  // after that.
  for (auto& [id, dialog] : mDialogMap) {
    if (mWidgetManager) mWidgetManager->RemoveWidget(dialog);
    delete dialog;
  }
  mDialogMap.clear();
  DeleteDeferred();
  delete mWidgetManager;
  mWidgetManager = nullptr;
  DestroySound();
  DestroyDisplay();
  // A joinable std::thread must be joined before it is destroyed, or std::terminate is called.
  WaitForLoadingThread();
}

void ZestralApp::Init() {
  Platform::srand(Platform::TickCount());
  // mWidth, mHeight and both volumes are read below, after LoadSettings, so any values it stores
  // take effect.
  LoadSettings();
  mWidgetManager = new WidgetManager(this);
  mWidgetManager->Resize(mWidth, mHeight);
  CreateMainWindow();
  CreateSound();
  SetSfxVolume(mSfxVolume);
  SetMusicVolume(mMusicVolume);
  mInitialized = true;
  RecordCrashDetails(*this);
}

void ZestralApp::Shutdown() {
  // Repeated calls do nothing, and once this flag is set the destructor skips its own shutdown
  // steps.
  if (mShutdown) return;
  mShutdown = true;
  // A minimised window holds one mute, which is released here so that mMuteCount keeps only the
  // other sources.
  if (mMinimized) {
    mMinimized = false;
    Unmute();
  }
  StopMusic();
  SaveSettings();
  CloseDown();
}

void ZestralApp::CloseDown() {
  SaveSettingsStore();
  if (mWindow) mWindow->Hide();
}

void ZestralApp::ShowFatalMessage(const std::string& text) {
  if (mShutdown) return;
  Platform::GetBackend().ShowMessageBox("FATAL ERROR", text, Platform::MessageBoxIcon::ERROR);
}

int ZestralApp::DeferDelete(Widget* widget) {
  mDeferredDelete.push_back(widget);
  // The third pending deferral, for example, returns 3.
  return static_cast<int>(mDeferredDelete.size());
}

void ZestralApp::DeleteDeferred() {
  // A destructor may defer more deletions; take the list first.
  while (!mDeferredDelete.empty()) {
    std::vector<Widget*> doomed;
    doomed.swap(mDeferredDelete);
    for (Widget* w : doomed) delete w;
  }
}

void ZestralApp::HideWindow() {
  if (mWindow) mWindow->Hide();
  // The flag is set even when no window exists yet.
  mWindowHidden = true;
}

void ZestralApp::SetClipboard(const std::string& text) {
  Platform::GetBackend().SetClipboardText(text);
}

std::string ZestralApp::GetClipboard() { return Platform::GetBackend().GetClipboardText(); }

void ZestralApp::SetString(const std::string& id, const std::string& text) {
  mStringTable[id] = text;
}

std::string ZestralApp::GetString(const std::string& id) const {
  auto it = mStringTable.find(id);
  return it == mStringTable.end() ? std::string() : it->second;
}

void ZestralApp::AddMemoryImage(MemoryImage* image) {
  // Registration can come from the loading thread, so the set is changed only under the lock.
  std::lock_guard<std::mutex> lock(mMemoryImagesLock);
  mMemoryImages.insert(image);
}

void ZestralApp::RemoveMemoryImage(MemoryImage* image) {
  std::lock_guard<std::mutex> lock(mMemoryImagesLock);
  mMemoryImages.erase(image);
}

double ZestralApp::LoadingProgress() {
  // Once loading is acknowledged, progress stays at 1 whatever the counters say.
  if (mLoadingCompletedAcknowledged) return 1.0;
  int total = mNumLoadingThreadTasks;
  // With no tasks counted yet, progress reads 0 and no division by zero happens.
  if (!mLoadingThreadStarted || total == 0) return 0.0;
  double done = static_cast<double>(mCompletedLoadingThreadTasks) / total;
  // A completed count above the total is capped: 12 of 10 tasks gives 1.0.
  return done > 1.0 ? 1.0 : done;
}

void ZestralApp::StartLoadingThread() {
  // Assigning to a joinable std::thread would call std::terminate, so the thread is started only
  // once.
  if (mLoadingThreadStarted) return;
  mLoadingThreadStarted = true;
  mLoadingThread = std::thread([this] {
    Platform::PrepareThreadForCrashes();
    LoadResources();
    // Measured from construction, not from the start of the thread: 4500 ms prints 4.
    uint32_t seconds = (Platform::TickCount() - mStartTick) / 1000;
    std::fprintf(stderr, "Resource Loading Time: %u\r\n", seconds);
    // Set only after LoadResources and the timing line have finished.
    mLoadingThreadCompleted = true;
  });
}

void ZestralApp::WaitForLoadingThread() {
  if (mLoadingThread.joinable()) mLoadingThread.join();
}

}  // namespace Zestral
