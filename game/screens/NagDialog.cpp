/*
 * Draws a one-button board dialog whose subclass supplies the lines and an optional heading, with
 * a "do not show again" check box a fixed gap under the last line's baseline. The box is a child
 * widget: Resize centres it together with its label, attach and detach add it to and remove it
 * from the widget manager, and Draw paints the label beside it. Its checked state is what
 * DoNotShowAgain reports.
 */
#include "game/screens/NagDialog.h"

#include <algorithm>

#include "framework/font/Font.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/screens/ScreenText.h"

namespace Saltmere {

namespace {

const Zestral::Color LINES(255, 194, 0);
constexpr int CHECKBOX_ID = 1;
constexpr int BOX_SIZE = 20;
constexpr int BOX_GAP = 14;    // below the last line's baseline
constexpr int LABEL_GAP = 8;   // between the box and its label

}  // namespace

NagDialog::NagDialog(GameResources* resources, int id, const std::string& header,
                     const std::string& footer, bool showFlag, std::vector<int> baselines)
    : GameDialog(resources, id, true, header, "", footer, Zestral::BUTTONS_FOOTER),
      mCheckbox(std::make_unique<Zestral::Checkbox>(resources->GetImage(IMAGE_UNCHECKED),
                                                    resources->GetImage(IMAGE_CHECKED),
                                                    CHECKBOX_ID, this)),
      mBaselines(std::move(baselines)) {
  ApplyBoardStyle();
  mCheckbox->mChecked = !showFlag;
}

// Expects at least one baseline; with the last one at 150 the box top is 164.
int NagDialog::CheckboxTop() const { return mBaselines.back() + BOX_GAP; }

int NagDialog::GetPreferredHeight(int width) {
  // Grows the dialog when needed so that the box's bottom edge (its top plus 20) fits; the base
  // height wins if it is larger.
  return std::max(GameDialog::GetPreferredHeight(width), HeightBelow(CheckboxTop() + BOX_SIZE));
}

// The box and its label sit centred together under the lines.
void NagDialog::Resize(int x, int y, int width, int height) {
  GameDialog::Resize(x, y, width, height);
  Zestral::Font* font = mResources->GetFont(FONT_SMALL_SERIF);
  const int labelWidth = font ? font->StringWidth(CHECKBOX_LABEL) : 0;
  // Example: width 316 and a 200-pixel label give left = (316 - 20 - 8 - 200) / 2 = 44; with no
  // font the label counts as 0 wide.
  const int left = (width - BOX_SIZE - LABEL_GAP - labelWidth) / 2;
  mCheckbox->Resize(x + left, y + CheckboxTop(), BOX_SIZE, BOX_SIZE);
}

void NagDialog::AttachedToManager(Zestral::WidgetManager* manager) {
  GameDialog::AttachedToManager(manager);
  manager->AddWidget(mCheckbox.get());
}

void NagDialog::DetachedFromManager(Zestral::WidgetManager* manager) {
  // Removed before the base detaches, the reverse of the attach order.
  manager->RemoveWidget(mCheckbox.get());
  GameDialog::DetachedFromManager(manager);
}

void NagDialog::Draw(Zestral::Graphics* g) {
  GameDialog::Draw(g);
  DrawHeading(g);
  Zestral::Font* font = mResources->GetFont(FONT_SMALL_SERIF);
  const std::vector<std::string> lines = Lines();
  // A line without a baseline, or a baseline without a line, is skipped.
  for (size_t i = 0; i < lines.size() && i < mBaselines.size(); ++i)
    DrawCentred(g, font, lines[i], mWidth / 2, mBaselines[i], LINES);
  // The box's x is absolute, so the dialog's x is subtracted to get a label x inside the dialog;
  // the label's baseline sits 5 pixels above the box's bottom.
  const int labelX = mCheckbox->mX - mX + BOX_SIZE + LABEL_GAP;
  DrawText(g, font, CHECKBOX_LABEL, labelX, CheckboxTop() + BOX_SIZE - 5, Zestral::Color::White);
}

}  // namespace Saltmere
