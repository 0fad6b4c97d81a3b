// Recording the player's input to a journal, and replaying one in its place.
#include "app/GameApp.h"
#include "app/JournalPlayer.h"
#include "app/JournalRecorder.h"
#include "framework/graphics/DDImage.h"
#include "framework/graphics/DDInterface.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/FreeMemory.h"
#include "platform/PngFile.h"

namespace Saltmere {

namespace {

bool IsPlayerInput(Platform::EventType type) {
  using Platform::EventType;
  switch (type) {
    case EventType::MOUSE_MOVE:
    case EventType::MOUSE_DOWN:
    case EventType::MOUSE_UP:
    case EventType::MOUSE_WHEEL:
    case EventType::MOUSE_LEAVE:
    case EventType::KEY_DOWN:
    case EventType::KEY_UP:
    case EventType::CHAR:
      return true;
    default:
      return false;
  }
}

}  // namespace

void GameApp::ProcessMessage(const Platform::Event& event) {
  if (mPlayer && !mInjecting && IsPlayerInput(event.type)) return;
  Platform::Event e = event;
  // The buttons held during a move come from the presses seen, as a replay knows them.
  NoteHeldButtons(e);
  if (mRecorder) {
    JournalEntry entry;
    if (EntryFromEvent(e, mUpdateNumber, entry)) mRecorder->Write(entry);
  }
  ZestralApp::ProcessMessage(e);
}

void GameApp::NoteHeldButtons(Platform::Event& event) {
  using Platform::EventType;
  if (event.type == EventType::MOUSE_DOWN) mHeldButtons |= event.button;
  if (event.type == EventType::MOUSE_UP) mHeldButtons &= ~event.button;
  event.buttons = mHeldButtons;
}

void GameApp::UpdateFrame() {
  if (mPlayer) {
    RunJournalLines();
    if (mShutdown) return;
    HoldForLoading();
  }
  ZestralApp::UpdateFrame();
  PressMenuButtonsByKey();
  ++mUpdateNumber;
}

void GameApp::RunJournalLines() {
  for (const JournalEntry& entry : mPlayer->TakeDue(mUpdateNumber)) {
    if (mShutdown) return;
    if (entry.kind == JournalEntry::SHOT) {
      TakeShot(entry.file);
      continue;
    }
    mInjecting = true;
    ProcessMessage(EventFromEntry(entry, mHeldButtons));
    mInjecting = false;
  }
  if (mPlayer->Finished()) Close();
}

void GameApp::HoldForLoading() {
  if (mUpdateNumber >= mPlayer->LoadedUpdate() && !mLoadingThreadCompleted) WaitForLoadingThread();
}

// The whole screen as the next frame will show it, drawn now so that the picture does not depend
// on when the last draw happened.
void GameApp::TakeShot(const std::string& file) {
  if (!mWidgetManager || !mDDInterface || !mDDInterface->GetScreenImage()) return;
  mWidgetManager->MarkAllDirty();
  mPresentPending |= mWidgetManager->DrawScreen();
  Zestral::DDImage* screen = mDDInterface->GetScreenImage();
  const uint32_t* bits = screen->GetBits();
  std::vector<uint32_t> pixels(bits, bits + mWidth * mHeight);
  for (uint32_t& p : pixels) p |= 0xFF000000u;
  if (!Platform::WritePng(file, pixels, mWidth, mHeight))
    std::fprintf(stderr, "saltmere: the screenshot %s could not be written\n", file.c_str());
  Platform::ReturnFreeMemory();  // the picture's copies are not the game's: measurements stay fair
}

// As the player closing the window.
void GameApp::Close() {
  Platform::Event close;
  close.type = Platform::EventType::CLOSE;
  mInjecting = true;
  ProcessMessage(close);
  mInjecting = false;
}

}  // namespace Saltmere
