#pragma once
#include "framework/widgets/ButtonWidget.h"

namespace Zestral {

// A text link: the label, underlined, in one colour or another while the mouse is over it.
class HyperlinkWidget : public ButtonWidget {
 public:
  HyperlinkWidget(int id, ButtonListener* listener);

  void Draw(Graphics* g) override;
  void MouseEnter() override;
  void MouseLeave() override;

  Color mColor = Color::White;
  Color mOverColor = Color::White;
  int mUnderlineSize = 1;    // rows
  int mUnderlineOffset = 3;  // below the baseline
};

}  // namespace Zestral
