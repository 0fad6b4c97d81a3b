/*
 * The application object's core: its identity and window size, teardown order, start-up, and the
 * frame loop's handling of requests to close. Init takes the seed and calendar time from the
 * journal player when replaying, so a replay matches its recording. It loads every image, shutting
 * down at the first failure, then puts up the loading screen. A fatal message or close request
 * raised on the loading thread is parked behind a mutex and an atomic flag. RunFrame picks it up
 * on the main thread, shows the message and shuts down.
 */
#include "app/GameApp.h"

#include <chrono>
#include <ctime>
#include <random>
#include <thread>

#include "app/JournalPlayer.h"
#include "app/JournalRecorder.h"
#include "framework/font/Font.h"
#include "framework/graphics/DDImage.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/Board.h"
#include "game/screens/GameOverScreen.h"
#include "game/screens/HowToPlayScreen.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MenuButton.h"
#include "game/screens/PirateHead.h"
#include "game/screens/PirateMap.h"
#include "game/screens/SidePanel.h"
#include "game/tutorial/OpeningDemo.h"
#include "platform/Clock.h"
#include "platform/QuitSignal.h"
#include "platform/Rand.h"

namespace Saltmere {

namespace {

// The tick count at start is nearly the same on every run, so the seed mixes the wall clock
// with the system's entropy source.
uint32_t FreshSeed() {
  std::random_device device;
  auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  // XORs the entropy value with both halves of the 64-bit clock count, so none of the count's bits
  // are lost.
  return device() ^ static_cast<uint32_t>(now) ^ static_cast<uint32_t>(now >> 32);
}

}  // namespace

GameApp::GameApp() {
  mProductName = "Saltmere";
  mTitle = "Saltmere Zirove " + mProductVersion;
  mRegKey = "Quillfox\\Saltmere";
  mWidth = 640;
  mHeight = 480;
}

GameApp::~GameApp() {
  // Joins the loading thread before anything is taken down.
  WaitForLoadingThread();
  // Dialogs and screens go while the images and fonts they draw with still exist.
  while (!mDialogMap.empty()) CloseDialog(mDialogMap.begin()->first);
  // These two are plain Widget pointers, so the non-template Discard applies directly.
  for (Zestral::Widget** screen : {&mLoadingScreen, &mTitleScreen}) Discard(*screen);
  Discard(mOpeningDemo);
  Discard(mPirateMap);
  Discard(mGameOverScreen);
  Discard(mHowToPlay);
  Discard(mBoard);
  // These widgets are owned by unique_ptrs and deleted with the object. They are only taken out of
  // the manager here.
  if (mWidgetManager) {
    if (mSidePanel) mWidgetManager->RemoveWidget(mSidePanel.get());
    if (mPirateHead) mWidgetManager->RemoveWidget(mPirateHead.get());
    for (auto& [id, button] : mMenuButtons) mWidgetManager->RemoveWidget(button.get());
  }
  // Deletes every screen that Discard handed over above.
  DeleteDeferred();
  for (int kind = 0; kind < Zestral::NUM_CURSORS; ++kind) mCursorImages[kind] = nullptr;
  if (mWidgetManager) mWidgetManager->SetCursorImage(nullptr);
}

void GameApp::Init() {
  ZestralApp::Init();
  if (mShutdown) return;
  // The seed is fixed before any random draw, and the recorder writes it with the time, so a
  // replay can restore both.
  mSeed = mPlayer ? mPlayer->Seed() : FreshSeed();
  mSessionTime = mPlayer ? mPlayer->Time() : static_cast<uint32_t>(std::time(nullptr));
  Platform::srand(mSeed);
  if (mRecorder) mRecorder->Begin(mSeed, mSessionTime);

  for (int id = 0; id < IMAGE_COUNT; ++id) {
    if (!LoadGameImage(id)) {
      Shutdown();
      return;
    }
  }
  MakeFonts();
  auto* loading = new LoadingScreen(this, this);
  loading->Resize(0, 0, mWidth, mHeight);
  mWidgetManager->AddWidget(loading);
  mLoadingScreen = loading;
  SetCursorImages();
  StartMusic();
}

void GameApp::Shutdown() {
  // Guards against a second shutdown, which would save the game twice.
  if (mShutdown) return;
  SaveGameInProgress();
  ZestralApp::Shutdown();
}

void GameApp::RunFrame() {
  if (Platform::TakeQuitSignal()) Close();
  // exchange reads the flag and clears it together, so one request is handled once.
  if (mCloseFromLoading.exchange(false)) {
    std::string message;
    {
      std::lock_guard<std::mutex> lock(mFatalMutex);
      // Swapping under the lock leaves mPendingFatal empty for the next message.
      message.swap(mPendingFatal);
    }
    if (!message.empty()) ZestralApp::ShowFatalMessage(message);
    Shutdown();
  }
  if (mShutdown) return;
  ZestralApp::RunFrame();
}

// A message met on the loading thread waits for the main thread, which shows it before it
// closes the application (a message box belongs to the thread that owns the window).
void GameApp::ShowFatalMessage(const std::string& text) {
  if (std::this_thread::get_id() == mPrimaryThreadId) {
    ZestralApp::ShowFatalMessage(text);
    return;
  }
  std::lock_guard<std::mutex> lock(mFatalMutex);
  // Only the first message waiting is kept.
  if (mPendingFatal.empty()) mPendingFatal = text;
}

void GameApp::RequestClose() {
  if (std::this_thread::get_id() == mPrimaryThreadId)
    mCloseRequested = true;
  else
    mCloseFromLoading = true;
}

void GameApp::PlaySample(int id) { ZestralApp::PlaySample(id); }

void GameApp::PlaySample(int id, int pan) { ZestralApp::PlaySample(id, pan); }

Zestral::Image* GameApp::GetImage(int imageId) {
  // An out-of-range id gives null, not an out-of-bounds read.
  return imageId >= 0 && imageId < IMAGE_COUNT ? mImages[imageId].get() : nullptr;
}

Zestral::Font* GameApp::GetFont(int fontId) {
  return fontId >= 0 && fontId < FONT_COUNT ? mFonts[fontId].get() : nullptr;
}

const AnimDef* GameApp::GetAnim(const std::string& name) { return Saltmere::GetAnim(mAnims, name); }

Zestral::Image* GameApp::FindImage(const std::string& name) {
  auto it = mImageMap.find(name);
  return it == mImageMap.end() ? nullptr : it->second;
}

bool GameApp::IsKeyDown(int virtualKey) const {
  return mWidgetManager && mWidgetManager->IsKeyDownOrTapped(virtualKey);
}

// The calendar moves with the updates, so that a replay stamps what the recording stamped.
uint32_t GameApp::CalendarTime() const {
  // One calendar second per 100 updates: after 250 updates the time is mSessionTime + 2.
  return mSessionTime + static_cast<uint32_t>(mUpdateNumber / 100);
}

bool GameApp::RecordJournal(const std::string& path, std::string& error) {
  auto recorder = std::make_unique<JournalRecorder>();
  // mRecorder is set only when the file opened, so a failure leaves no recorder.
  if (!recorder->Open(path, error)) return false;
  mRecorder = std::move(recorder);
  return true;
}

void GameApp::ReplayJournal(std::unique_ptr<JournalPlayer> player) { mPlayer = std::move(player); }

}  // namespace Saltmere
