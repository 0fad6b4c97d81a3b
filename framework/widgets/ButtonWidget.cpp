/*
 * Draws a push button from its images or, when it has neither a normal nor a down image, as a grey
 * bevelled box, and turns mouse events into listener calls by id. The pressed look comes from the
 * base widget's down and over flags and mDisabled, and mInverted flips it. MouseEnter, MouseLeave
 * and Update drive mOverAlpha, which fades the over image after the mouse leaves. MouseDown
 * reports a press, MouseUp reports a click only on release over the button, and Update reports a
 * tick on each update while the button is held over.
 */
#include "framework/widgets/ButtonWidget.h"

#include "framework/graphics/Graphics.h"
#include "framework/widgets/DefaultFont.h"

namespace Zestral {

namespace {

const Color FACE_GREY(212, 212, 212);
const Color SHADOW_GREY(132, 132, 132);

}  // namespace

ButtonWidget::ButtonWidget(int id, ButtonListener* listener) : mId(id), mButtonListener(listener) {
  mColors = {Color::Black, Color::Black};
}

ButtonWidget::~ButtonWidget() = default;

void ButtonWidget::SetFont(Font* font) { mFont.reset(font ? font->Duplicate() : nullptr); }

bool ButtonWidget::IsButtonDown() { return mIsDown && mIsOver && !mDisabled; }

// Inverted swaps the looks: inverted and up gives true, and inverted and held gives false.
bool ButtonWidget::LooksPressed() { return IsButtonDown() != mInverted; }

void ButtonWidget::SetDisabled(bool disabled) {
  Widget::SetDisabled(disabled);
  // When the button is up, only a disabled image depends on mDisabled, so only then is a redraw
  // asked for.
  if (mDisabledImage) MarkDirty();
}

void ButtonWidget::Draw(Graphics* g) {
  if (mHidden) return;
  if (!mLabel.empty()) EnsureDefaultFont(mFont, "SansSerif", 10, false);
  const bool pressed = LooksPressed();
  if (!mButtonImage && !mDownImage) {
    DrawBevelledBox(g, pressed);
    DrawLabel(g, Color::Black, pressed);
    return;
  }
  DrawImageFace(g, pressed);
  // Image buttons draw the label in colour 1 while over or pressed; the bevelled box always draws
  // it in black.
  DrawLabel(g, GetColor(pressed || mIsOver ? 1 : 0), pressed);
}

void ButtonWidget::DrawBevelledBox(Graphics* g, bool pressed) {
  const int w = mWidth, h = mHeight;
  g->SetColor(FACE_GREY);
  g->FillRect(0, 0, w, h);
  g->SetColor(pressed ? Color::Black : Color::White);
  g->FillRect(0, 0, w - 1, 1);
  g->FillRect(0, 0, 1, h - 1);
  g->SetColor(pressed ? Color::White : Color::Black);
  g->FillRect(0, h - 1, w, 1);
  g->FillRect(w - 1, 0, 1, h);
  g->SetColor(SHADOW_GREY);
  if (pressed) {
    g->FillRect(1, 1, w - 3, 1);
    g->FillRect(1, 1, 1, h - 3);
  } else {
    g->FillRect(1, h - 2, w - 2, 1);
    g->FillRect(w - 2, 1, 1, h - 2);
  }
}

void ButtonWidget::DrawImageFace(Graphics* g, bool pressed) {
  // Without a down image, the pressed face is the over image (or else the normal image) shifted
  // one pixel down and right.
  if (pressed) {
    if (mDownImage)
      g->DrawImage(mDownImage, 0, 0);
    else
      g->DrawImage(mOverImage ? mOverImage : mButtonImage, 1, 1);
    return;
  }
  if (mDisabled && mDisabledImage) {
    g->DrawImage(mDisabledImage, 0, 0);
  } else if ((mIsOver || mIsDown) && mOverImage) {
    g->DrawImage(mOverImage, 0, 0);
  } else if (mOverAlpha > 0 && mOverImage) {
    g->DrawImage(mButtonImage, 0, 0);
    // A copy of the graphics keeps colourising off g; alpha 0.5 gives 127 and lays about half of
    // the over image onto the normal one.
    Graphics fade(*g);
    fade.SetColorizeImages(true);
    fade.SetColor(Color(255, 255, 255, static_cast<int>(mOverAlpha * 255)));
    fade.DrawImage(mOverImage, 0, 0);
  } else {
    g->DrawImage(mButtonImage, 0, 0);
  }
}

void ButtonWidget::DrawLabel(Graphics* g, const Color& color, bool pressed) {
  if (mLabel.empty() || !mFont) return;
  const int ascent = mFont->GetAscent();
  const int x = (mWidth - mFont->StringWidth(mLabel)) / 2;
  // The baseline roughly centres the text: height 20 and ascent 12 give (20 - 2 + 12 - 1) / 2 =
  // 14.
  const int y = (mHeight - ascent / 6 + ascent - 1) / 2;
  const int shift = pressed ? 1 : 0;
  g->SetFont(mFont.get());
  g->SetColor(color);
  g->DrawString(mLabel, x + shift, y + shift);
}

void ButtonWidget::Update() {
  Widget::Update();
  if (mIsDown) {
    if (mIsOver && !mDisabled && mButtonListener) mButtonListener->ButtonHeldTick(mId);
    return;
  }
  if (!mIsOver && mOverAlpha > 0) {
    const double step = mOverAlphaFadeStep;
    // With step 0.25, alpha runs 0.75, 0.5, 0.25, then 0, because 0.25 is not above the step.
    mOverAlpha = step > 0 && mOverAlpha > step ? mOverAlpha - step : 0.0;
    MarkDirty();
  }
}

void ButtonWidget::MouseEnter() {
  Widget::MouseEnter();
  mOverAlpha = 1.0;
  if (mIsDown || mOverImage || !(GetColor(1) == GetColor(0))) MarkDirtyCovering();
}

void ButtonWidget::MouseLeave() {
  Widget::MouseLeave();
  mOverAlpha = 1.0;
  if (mIsDown || mOverImage) MarkDirtyCovering();
}

void ButtonWidget::MouseDown(int x, int y, int clickCount) {
  Widget::MouseDown(x, y, clickCount);
  if (!mDisabled && mButtonListener) mButtonListener->ButtonPressed(mId, clickCount);
  MarkDirtyCovering();
}

void ButtonWidget::MouseUp(int x, int y) {
  Widget::MouseUp(x, y);
  // Marked before reporting: the listener may close what owns this button.
  MarkDirtyCovering();
  if (mIsOver && !mDisabled && mButtonListener) mButtonListener->ButtonClicked(mId);
}

}  // namespace Zestral
