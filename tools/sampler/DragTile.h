#pragma once
#include "framework/widgets/Widget.h"

namespace Zestral {

// An opaque picture with a translucent disc on it that follows the mouse while dragged, so that
// moving it shows the area behind being redrawn.
class DragTile : public Widget {
 public:
  DragTile(Image* picture, Image* disc);
  void Draw(Graphics* g) override;
  void MouseDown(int x, int y, int clickCount) override;
  void MouseDrag(int x, int y) override;
  // Moves by a step, kept inside the screen.
  void Nudge(int dx, int dy, int screenWidth, int screenHeight);

 private:
  Image* mPicture;
  Image* mDisc;
  int mGrabX = 0, mGrabY = 0;
};

}  // namespace Zestral
