// The open dialogs by id; a modal one is the widget manager's base modal widget.
#include "framework/app/ZestralApp.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetManager.h"

namespace Zestral {

// Makes no dialog by default. With nullptr, ShowDialog only closes any dialog already under the
// id, because AddDialog returns on null.
Dialog* ZestralApp::MakeDialog(int, bool, const std::string&, const std::string&,
                               const std::string&, int) {
  return nullptr;
}

Dialog* ZestralApp::ShowDialog(int id, bool modal, const std::string& header,
                               const std::string& lines, const std::string& footer,
                               int buttonMode) {
  // The old dialog under this id is removed before the new one is made, so the two never coexist.
  CloseDialog(id);
  Dialog* dialog = MakeDialog(id, modal, header, lines, footer, buttonMode);
  AddDialog(id, dialog);
  return dialog;
}

Dialog* ZestralApp::FindDialog(int id) {
  auto it = mDialogMap.find(id);
  return it == mDialogMap.end() ? nullptr : it->second;
}

void ZestralApp::AddDialog(int id, Dialog* dialog) {
  CloseDialog(id);
  if (!dialog) return;
  mDialogMap[id] = dialog;
  // Without a widget manager the dialog is only recorded in the map, and no modal layer is pushed.
  if (!mWidgetManager) return;
  mWidgetManager->AddWidget(dialog);
  if (dialog->IsModal()) {
    mWidgetManager->PushModalLayer(dialog);
    ModalOpen();
  }
}

bool ZestralApp::CloseDialog(int id) {
  auto it = mDialogMap.find(id);
  if (it == mDialogMap.end()) return false;
  Dialog* dialog = it->second;
  if (dialog->IsModal()) ModalClose();
  if (mWidgetManager) mWidgetManager->RemoveWidget(dialog);
  DeferDelete(dialog);  // it may be the widget whose button is reporting right now
  mDialogMap.erase(it);
  // If no modal layer is left, the first modal dialog in the map's iteration order becomes the
  // modal layer again. ModalOpen is not called for it.
  if (mWidgetManager && !mWidgetManager->mBaseModalWidget) {
    for (auto& [otherId, other] : mDialogMap) {
      if (other->IsModal()) {
        mWidgetManager->PushModalLayer(other);
        break;
      }
    }
  }
  return true;
}

int ZestralApp::GetDialogCount() { return static_cast<int>(mDialogMap.size()); }

}  // namespace Zestral
