#pragma once
#include "framework/widgets/ButtonWidget.h"

namespace Zestral {

// A dialog's button: one frame image stretched over the whole button, a white label, and the
// whole face shifted one pixel down and right while pressed.
class DialogButton : public ButtonWidget {
 public:
  DialogButton(Image* componentImage, int id, ButtonListener* listener);

  void Draw(Graphics* g) override;

  Image* mComponentImage;
};

}  // namespace Zestral
