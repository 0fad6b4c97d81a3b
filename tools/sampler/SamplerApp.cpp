/*
 * Runs the sampler. Init builds the first screen (backdrop, pad, tile and status line) once the
 * base application is up, and the backdrop's key callback routes every key into KeyPressed. The
 * two extra pages are made on first request, kept, and shown one at a time over the first screen,
 * with their keys sent to the same handler. Report writes to the status line, and the destructor
 * takes every widget out of the manager before the widgets are destroyed.
 */
#include "tools/sampler/SamplerApp.h"

#include <initializer_list>

#include "framework/font/SysFont.h"
#include "framework/graphics/DDImage.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/VirtualKeys.h"
#include "tools/sampler/Backdrop.h"
#include "tools/sampler/ClickPad.h"
#include "tools/sampler/ControlsPage.h"
#include "tools/sampler/DragTile.h"
#include "tools/sampler/SampleImages.h"
#include "tools/sampler/SoundPage.h"
#include "tools/sampler/TextLine.h"

namespace Zestral {

namespace {

constexpr int NUDGE = 8;

}  // namespace

SamplerApp::SamplerApp() {
  mProductName = "Saltmere Sampler";
  mRegKey = "Quillfox\\Saltmere";
  mTitle = "Saltmere Sampler";
}

SamplerApp::~SamplerApp() {
  // Either page may never have been made, so each is checked before removal.
  if (mControlsPage && mWidgetManager) mWidgetManager->RemoveWidget(mControlsPage.get());
  if (mSoundPage && mWidgetManager) mWidgetManager->RemoveWidget(mSoundPage.get());
  // The widgets go before the manager that lists them.
  for (Widget* w : {static_cast<Widget*>(mStatus.get()), static_cast<Widget*>(mTile.get()),
                    static_cast<Widget*>(mPad.get()), static_cast<Widget*>(mBackdrop.get())})
    if (w && mWidgetManager) mWidgetManager->RemoveWidget(w);
  // Clears the pointer cursor's image, which BuildScreen set to mPointer.
  SetCursorImage(CURSOR_POINTER, nullptr);
}

void SamplerApp::Init() {
  ZestralApp::Init();
  // The base Init can leave mShutdown set, and in that case no screen is built.
  if (!mShutdown) BuildScreen();
}

void SamplerApp::BuildScreen() {
  auto font = std::make_unique<SysFont>("SansSerif", 12);
  // A font that fails IsValid is dropped, leaving mFont null, and the backdrop then draws no text.
  if (font->IsValid()) mFont = std::move(font);
  // The checkerboard is as wide as the tile's start rectangle, 128 pixels, in 16-pixel cells,
  // giving eight squares a side.
  mChecker = MakeCheckerImage(GetDDInterface(), kTileStart.mWidth, 16);
  mDisc = MakeDiscImage(72);
  mPointer = MakePointerImage();

  mBackdrop = std::make_unique<Backdrop>(
      mFont.get(), std::vector<std::string>{
                       "Click the square: left for the next colour, right for the one before.",
                       "Drag the tile, or move it with the arrow keys.",
                       "C: software cursor on or off.   Alt+Enter or F11: full screen.   Esc: quit.",
                       "F2: the standard controls page.   F3: the sound page."});
  mBackdrop->Resize(0, 0, mWidth, mHeight);
  mBackdrop->mOnKey = [this](int key) { KeyPressed(key); };
  mBackdrop->mOnMouse = [this](int x, int y) {
    Report("Mouse at " + std::to_string(x) + ", " + std::to_string(y));
  };
  mPad = std::make_unique<ClickPad>();
  mPad->Resize(kPadRect);
  mTile = std::make_unique<DragTile>(mChecker.get(), mDisc.get());
  mTile->Move(kTileStart.mX, kTileStart.mY);
  mStatus = std::make_unique<TextLine>(mFont.get());
  mStatus->Resize(16, 260, 608, 28);

  for (Widget* w : {static_cast<Widget*>(mBackdrop.get()), static_cast<Widget*>(mPad.get()),
                    static_cast<Widget*>(mTile.get()), static_cast<Widget*>(mStatus.get())})
    mWidgetManager->AddWidget(w);
  // With focus on the backdrop, keys reach KeyPressed through mOnKey.
  mWidgetManager->SetFocus(mBackdrop.get());
  SetCursorImage(CURSOR_POINTER, mPointer.get());
  SetCursorImage(CURSOR_HAND, mPointer.get());
  Report(mIsWindowed ? "In a window." : "Full screen.");
}

void SamplerApp::KeyPressed(int key) {
  switch (key) {
    case Platform::VK_ESCAPE: mCloseRequested = true; break;
    case Platform::VK_LEFT: mTile->Nudge(-NUDGE, 0, mWidth, mHeight); break;
    case Platform::VK_RIGHT: mTile->Nudge(NUDGE, 0, mWidth, mHeight); break;
    case Platform::VK_UP: mTile->Nudge(0, -NUDGE, mWidth, mHeight); break;
    case Platform::VK_DOWN: mTile->Nudge(0, NUDGE, mWidth, mHeight); break;
    case 'C': ToggleSoftwareCursor(); break;
    // VK_F1 + 1 and VK_F1 + 2 are the F2 and F3 keys.
    case Platform::VK_F1 + 1: ToggleControlsPage(); break;
    case Platform::VK_F1 + 2: ToggleSoundPage(); break;
    default: Report("Key " + std::to_string(key)); break;
  }
}

void SamplerApp::ToggleSoftwareCursor() {
  EnableCustomCursors(!mCustomCursorsEnabled);
  Report(mCustomCursorsEnabled ? "Software cursor." : "System cursor.");
}

void SamplerApp::ToggleControlsPage() {
  if (!mControlsPage) {
    // Made on first use and kept afterwards; its keys go to the same KeyPressed.
    mControlsPage = std::make_unique<ControlsPage>(this);
    mControlsPage->Resize(0, 0, mWidth, mHeight);
    mControlsPage->mOnKey = [this](int key) { KeyPressed(key); };
  }
  ShowPage(mControlsPage.get());
}

void SamplerApp::ToggleSoundPage() {
  if (!mSoundPage) {
    mSoundPage = std::make_unique<SoundPage>(this);
    mSoundPage->Resize(0, 0, mWidth, mHeight);
    mSoundPage->mOnKey = [this](int key) { KeyPressed(key); };
  }
  ShowPage(mSoundPage.get());
}

// One page at a time covers the first one; asking for the page shown goes back to the first.
void SamplerApp::ShowPage(Widget* page) {
  // Whether the page is shown is read before all pages are removed. A page that was shown is then
  // only taken away and focus returns to the backdrop; otherwise the requested page is added on
  // its own.
  const bool shown = mWidgetManager->HasWidget(page);
  for (Widget* open : std::initializer_list<Widget*>{mControlsPage.get(), mSoundPage.get()})
    if (open && mWidgetManager->HasWidget(open)) mWidgetManager->RemoveWidget(open);
  if (shown) {
    mWidgetManager->SetFocus(mBackdrop.get());
  } else {
    mWidgetManager->AddWidget(page);
  }
}

void SamplerApp::ButtonClicked(int id) {
  // Every id is passed on, and DialogAnswered ignores the ones that do not come from its dialog.
  if (mControlsPage) mControlsPage->DialogAnswered(id);
}

void SamplerApp::Report(const std::string& text) {
  // Does nothing until the status line exists.
  if (mStatus) mStatus->SetText(text);
}

}  // namespace Zestral
