#pragma once
#include <memory>
#include <string>

#include "framework/widgets/EditListener.h"
#include "framework/widgets/EditWidget.h"
#include "game/screens/GameDialog.h"

namespace Saltmere {

// Asks for the name of a new high score (dialog id 10): the message of the new-score check, an
// edit field prefilled with the last name under a red "Enter Your Name", OK and CANCEL. OK, or
// Enter in the field, answers DialogYes(10); the application then calls the game over screen's
// RecordScore(Name()) and stores the name as LastScoreName. CANCEL (DialogNo(10)) records
// nothing. The field takes at most 104 pixels and MAX_NAME_BYTES characters, so no name
// outgrows the high-score file.
//
// Made by the application's ShowNameEntry(message):
//   new NameEntryDialog(resources, message, lastScoreName)
// then placed at x 250, y 32, width 316 and GetPreferredHeight(316), and AddDialog(10, …).
class NameEntryDialog : public GameDialog, public Zestral::EditListener {
 public:
  NameEntryDialog(GameResources* resources, const std::string& message,
                  const std::string& lastName);
  ~NameEntryDialog() override;

  std::string Name() const { return mField->mString; }
  Zestral::EditWidget* Field() { return mField.get(); }

  int GetPreferredHeight(int width) override;
  using GameDialog::Resize;
  void Resize(int x, int y, int width, int height) override;
  void AttachedToManager(Zestral::WidgetManager* manager) override;
  void DetachedFromManager(Zestral::WidgetManager* manager) override;
  void Draw(Zestral::Graphics* g) override;

  void EditTextEntered(int id, const std::string& text) override;

 private:
  Zestral::Rect FieldRect() const;  // inside the dialog
  void DrawFieldFrame(Zestral::Graphics* g);

  std::unique_ptr<Zestral::EditWidget> mField;
};

}  // namespace Saltmere
