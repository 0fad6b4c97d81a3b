/*
 * Maps a value in [0, 1] to the thumb's left edge across the widget width less the thumb width,
 * and maps pointer positions back while dragging. A press starts a drag only on the thumb and
 * records where in the thumb it was grabbed. Each drag step turns the pointer minus that offset
 * into a value and notifies the listener only when the value changes; release ends the drag. The
 * cursor shows dragging over the thumb and the pointer elsewhere.
 */
#include "framework/widgets/Slider.h"

#include <cmath>

#include "framework/graphics/Graphics.h"
#include "framework/widgets/CursorKind.h"
#include "framework/widgets/WidgetHost.h"
#include "framework/widgets/WidgetManager.h"

namespace Zestral {

namespace {

double ClampUnit(double value) {
  // NaN fails every comparison, so it needs its own test to become 0.
  if (std::isnan(value) || value < 0.0) return 0.0;
  return value > 1.0 ? 1.0 : value;
}

}  // namespace

Slider::Slider(Image* trackImage, Image* thumbImage, int id, SliderListener* listener)
    : mListener(listener), mId(id), mTrackImage(trackImage), mThumbImage(thumbImage) {}

void Slider::SetValue(double value) {
  mValue = ClampUnit(value);
  MarkDirtyCovering();
}

int Slider::ThumbX() {
  const int thumbWidth = mThumbImage ? mThumbImage->GetWidth() : 0;
  // For example, width 100, thumb 20 and value 0.5 give a left edge of 40.
  return static_cast<int>((mWidth - thumbWidth) * mValue);
}

bool Slider::OverThumb(int x) {
  const int left = ThumbX();
  // Without a thumb image nothing can be grabbed.
  return mThumbImage && x >= left && x < left + mThumbImage->GetWidth();
}

void Slider::SetCursor(int kind) {
  if (mWidgetManager && mWidgetManager->mApp) mWidgetManager->mApp->SetCursor(kind);
}

void Slider::Draw(Graphics* g) {
  DrawTrack(g);
  if (mThumbImage) g->DrawImage(mThumbImage, ThumbX(), (mHeight - mThumbImage->GetHeight()) / 2);
}

void Slider::DrawTrack(Graphics* g) {
  if (!mTrackImage) return;
  // The track image is three equal cells; any remainder of the integer division is ignored.
  const int cell = mTrackImage->GetWidth() / 3;
  const int height = mTrackImage->GetHeight();
  if (cell <= 0) return;
  const int y = (mHeight - height) / 2;
  g->DrawImage(mTrackImage, 0, y, Rect(0, 0, cell, height));
  // A copy carries the clip, so the end caps drawn through g are not cut off.
  Graphics middle(*g);
  middle.ClipRect(cell, 0, mWidth - 2 * cell, mHeight);
  // Enough tiles to cover the middle; the clip trims the last one. With width 105 and cell 10, 9
  // tiles span 10 to 100, clipped to 10 to 95.
  const int tiles = (mWidth - cell - 1) / cell;
  for (int i = 0; i < tiles; ++i)
    middle.DrawImage(mTrackImage, cell + i * cell, y, Rect(cell, 0, cell, height));
  g->DrawImage(mTrackImage, mWidth - cell, y, Rect(2 * cell, 0, cell, height));
}

void Slider::MouseMove(int x, int /*y*/) {
  SetCursor(OverThumb(x) ? CURSOR_DRAGGING : CURSOR_POINTER);
}

void Slider::MouseDown(int x, int y, int clickCount) {
  Widget::MouseDown(x, y, clickCount);
  if (!OverThumb(x)) return;
  SetCursor(CURSOR_DRAGGING);
  mDragging = true;
  // Keeps the grab point under the pointer while dragging.
  mDragOffset = x - ThumbX();
}

void Slider::MouseDrag(int x, int /*y*/) {
  if (!mDragging) return;
  const int range = mWidth - (mThumbImage ? mThumbImage->GetWidth() : 0);
  if (range <= 0) return;  // a thumb as wide as the track has nowhere to go
  // With range 80 and offset 5, a pointer at x 45 gives 40 / 80 = 0.5.
  const double value = ClampUnit(static_cast<double>(x - mDragOffset) / range);
  // The listener hears only real changes.
  if (value == mValue) return;
  mValue = value;
  if (mListener) mListener->SliderMoved(mId, mValue);
  MarkDirtyCovering();
}

void Slider::MouseUp(int x, int y) {
  Widget::MouseUp(x, y);
  mDragging = false;
  SetCursor(CURSOR_POINTER);
}

void Slider::MouseLeave() {
  Widget::MouseLeave();
  // During a drag the dragging cursor stays even outside the widget.
  if (!mDragging) SetCursor(CURSOR_POINTER);
}

}  // namespace Zestral
