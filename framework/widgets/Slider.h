#pragma once
#include "framework/widgets/SliderListener.h"
#include "framework/widgets/Widget.h"

namespace Zestral {

class Image;

// A horizontal slider: a track image of three equal cells (left end, middle tiled, right end)
// and a thumb that is dragged along it. Only the thumb can be grabbed; a click elsewhere on the
// track does nothing. The listener hears every change of value while dragging.
class Slider : public Widget {
 public:
  Slider(Image* trackImage, Image* thumbImage, int id, SliderListener* listener);

  // Clamped to [0, 1]; not a number counts as 0. Does not notify the listener.
  virtual void SetValue(double value);
  // Lets a caller that handles controls generically know this one is moved by dragging.
  virtual bool IsDraggable() { return true; }

  void Draw(Graphics* g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCount) override;
  using Widget::MouseUp;
  void MouseUp(int x, int y) override;
  void MouseDrag(int x, int y) override;
  void MouseLeave() override;

  SliderListener* mListener;
  double mValue = 0.0;
  int mId;
  Image* mTrackImage;
  Image* mThumbImage;
  bool mDragging = false;
  int mDragOffset = 0;  // grab point from the thumb's left edge

 private:
  int ThumbX();
  bool OverThumb(int x);
  void SetCursor(int kind);
  void DrawTrack(Graphics* g);
};

}  // namespace Zestral
