#pragma once
#include "framework/widgets/Widget.h"

namespace Zestral {

// A square that changes colour when clicked: forward through its colours with the left button,
// back with the right; a double-click counts as one more click. Outlined while the mouse is over
// it, with the hand cursor.
class ClickPad : public Widget {
 public:
  static constexpr int NUM_COLORS = 4;
  static const Color kColors[NUM_COLORS];

  ClickPad();
  void Draw(Graphics* g) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(int x, int y, int clickCount) override;

  int mColorIndex = 0;
};

}  // namespace Zestral
