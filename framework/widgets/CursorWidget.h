#pragma once
#include "framework/widgets/Widget.h"

namespace Zestral {

// The software cursor: an overlay widget the mouse never hits, drawn above everything else so
// that moving it redraws nothing beneath.
class CursorWidget : public Widget {
 public:
  CursorWidget();

  void Draw(Graphics* g) override;
  // Not owned; a non-null image resizes the widget to the image.
  void SetImage(Image* image);
  Image* GetImage() const { return mImage; }
  // The point that sits under the mouse: the image's centre, or (0, 0) without an image.
  int GetHotSpotX() const;
  int GetHotSpotY() const;

 private:
  Image* mImage = nullptr;
};

}  // namespace Zestral
