#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/widgets/Checkbox.h"
#include "framework/widgets/CheckboxListener.h"
#include "game/screens/GameDialog.h"

namespace Saltmere {

// A board-style dialog with one button and a "Do not show this screen again" check box under
// its lines. The box starts checked exactly when the screen's flag is off, so it is unchecked
// whenever the screen shows; the application reads DoNotShowAgain() when the button answers and
// stores the flag.
class NagDialog : public GameDialog, public Zestral::CheckboxListener {
 public:
  static constexpr const char* CHECKBOX_LABEL = "Do not show this screen again";

  // Lines() are drawn centred in (255, 194, 0) at `baselines`; the box goes under the last.
  NagDialog(GameResources* resources, int id, const std::string& header, const std::string& footer,
            bool showFlag, std::vector<int> baselines);

  bool DoNotShowAgain() const { return mCheckbox->mChecked; }

  int GetPreferredHeight(int width) override;
  using GameDialog::Resize;
  void Resize(int x, int y, int width, int height) override;
  void AttachedToManager(Zestral::WidgetManager* manager) override;
  void DetachedFromManager(Zestral::WidgetManager* manager) override;
  void Draw(Zestral::Graphics* g) override;

 protected:
  // The dialog's own text above the lines (headings).
  virtual void DrawHeading(Zestral::Graphics* /*g*/) {}
  virtual std::vector<std::string> Lines() const = 0;

 private:
  int CheckboxTop() const;

  std::unique_ptr<Zestral::Checkbox> mCheckbox;
  std::vector<int> mBaselines;
};

}  // namespace Saltmere
