// The options dialog and what it leads to.
#include "app/GameApp.h"
#include "game/screens/OptionsDialog.h"
#include "game/screens/SidePanel.h"
#include "game/screens/WindowedRefused.h"
#include "platform/Files.h"

namespace Saltmere {

namespace {

constexpr const char* kSitePage = "site/index.html";

}  // namespace

// Opens the options dialog under the DIALOG_OPTIONS id, at x 215, y 50, sized 380 by 380.
void GameApp::ShowOptions() {
  auto* dialog = new OptionsDialog(this, this);
  PlaceDialog(dialog, DIALOG_OPTIONS, 215, 50, 380, 380);
}

// DONE: the boxes take effect now; the volumes already did.
void GameApp::AnswerOptions() {
  auto* dialog = dynamic_cast<OptionsDialog*>(FindDialog(DIALOG_OPTIONS));
  if (dialog) {
    bool fullscreen = dialog->FullscreenChecked();
    // The box differs from the current mode exactly when fullscreen equals mIsWindowed. For
    // example, windowed (true) with the box checked (true) calls SetScreenMode(false); a box that
    // matches the mode changes nothing.
    if (fullscreen == mIsWindowed) SetScreenMode(!fullscreen);
    EnableCustomCursors(dialog->CustomCursorsChecked());
  }
  CloseDialog(DIALOG_OPTIONS);
}

void GameApp::ShowWindowedRefused() {
  // Any dialog already open under this id is closed before the new one is added.
  CloseDialog(DIALOG_WINDOWED_REFUSED);
  GameDialog* dialog = MakeWindowedRefusedDialog(this).release();
  dialog->mPointerFollower = mSidePanel.get();
  // The height comes from the dialog's preferred height at width 380 and is centred vertically.
  int height = dialog->GetPreferredHeight(380);
  dialog->Resize((mWidth - 348) / 2, (mHeight - height) / 2, 380, height);
  AddDialog(DIALOG_WINDOWED_REFUSED, dialog);
}

void GameApp::OpenSitePage() {
  OpenURL("file://" + Platform::ResolveRead(kSitePage), false);
}

}  // namespace Saltmere
