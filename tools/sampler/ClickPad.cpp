/*
 * Cycles a filled square through four fixed colours on mouse presses, and outlines it with a
 * two-pixel white border while the mouse is over it; entering and leaving only mark it dirty, so
 * that Draw picks up the changed hover state.
 */
#include "tools/sampler/ClickPad.h"

#include "framework/graphics/Graphics.h"

namespace Zestral {

const Color ClickPad::kColors[NUM_COLORS] = {
    Color(200, 40, 40), Color(40, 180, 60), Color(50, 70, 210), Color(230, 200, 40)};

ClickPad::ClickPad() { mShowFinger = true; }

void ClickPad::Draw(Graphics* g) {
  g->SetColor(kColors[mColorIndex]);
  g->FillRect(0, 0, mWidth, mHeight);
  if (!mIsOver) return;
  g->SetColor(Color(255, 255, 255));
  g->DrawRect(0, 0, mWidth - 1, mHeight - 1);
  g->DrawRect(1, 1, mWidth - 3, mHeight - 3);
}

void ClickPad::MouseEnter() {
  Widget::MouseEnter();
  MarkDirty();
}

void ClickPad::MouseLeave() {
  Widget::MouseLeave();
  MarkDirty();
}

void ClickPad::MouseDown(int x, int y, int clickCount) {
  Widget::MouseDown(x, y, clickCount);
  // A positive click count steps forward; anything else adds NUM_COLORS - 1, which modulo four
  // steps back, so index 0 goes to 3.
  int step = clickCount > 0 ? 1 : NUM_COLORS - 1;
  mColorIndex = (mColorIndex + step) % NUM_COLORS;
  MarkDirty();
}

}  // namespace Zestral
