#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/EditWidget.h"
#include "game/screens/GameDialog.h"

namespace Saltmere {

// Offers to put the finished game on the internet high-score list (dialog id 11): the
// "internethighscore" face, a name field of at most 20 characters prefilled with the last name
// sent, and SUBMIT (DialogYes(11)) and CANCEL (DialogNo(11)), passed on to the application.
// Enter in the field does nothing. On SUBMIT the application calls the game over screen's
// SubmitScore(Name()), stores LastInternetScoreName and closes the dialog.
//
// Made by the application's ShowSubmitScore:
//   new SubmitScoreDialog(resources, lastInternetScoreName)
// then placed at (175, 53, 440, 385), and AddDialog(11, …).
class SubmitScoreDialog : public GameDialog {
 public:
  static constexpr int MAX_NAME_CHARS = 20;

  SubmitScoreDialog(GameResources* resources, const std::string& lastName);
  ~SubmitScoreDialog() override;

  std::string Name() const { return mField->mString; }
  Zestral::EditWidget* Field() { return mField.get(); }

  using GameDialog::Resize;
  void Resize(int x, int y, int width, int height) override;
  void AttachedToManager(Zestral::WidgetManager* manager) override;
  void DetachedFromManager(Zestral::WidgetManager* manager) override;
  void Draw(Zestral::Graphics* g) override;

 private:
  std::unique_ptr<Zestral::ButtonWidget> MakeButton(int id, const char* label);
  std::vector<Zestral::Widget*> Controls() const;

  std::unique_ptr<Zestral::EditWidget> mField;
  std::unique_ptr<Zestral::ButtonWidget> mSubmit;
  std::unique_ptr<Zestral::ButtonWidget> mCancel;
};

}  // namespace Saltmere
