/*
 * A one-line text field. It keeps the text, the caret index mCursorPos, the selection's other end
 * mHilitePos and the first visible index mLeftPos, and turns mouse positions into indices by
 * measuring prefixes in the field's font. Characters and keys pass the listener's AcceptChar and
 * AcceptKey before reaching ProcessKey. A click places the caret, a drag selects and a double
 * click selects a word. Each update while focused advances the blink counter. Draw paints the
 * background, the visible text, the marked span and the outline, in that order.
 */
#include "framework/widgets/EditWidget.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/widgets/CursorKind.h"
#include "framework/widgets/DefaultFont.h"
#include "framework/widgets/WidgetHost.h"
#include "framework/widgets/WidgetManager.h"

namespace Zestral {

namespace {

constexpr int TEXT_X = 4;
// The caret flips on the 41st focused update after the last flip or restart.
constexpr int BLINK_UPDATES = 40;
constexpr int CARET_WIDTH = 2;

}  // namespace

EditWidget::EditWidget(int id, EditListener* listener) : mId(id), mEditListener(listener) {
  mColors = {Color(255, 255, 255), Color(0, 0, 0), Color(0, 0, 0), Color(0, 0, 0),
             Color(255, 255, 255)};
}

EditWidget::~EditWidget() = default;

Font* EditWidget::EditFont() { return EnsureDefaultFont(mFont, "SansSerif", 10, false); }

void EditWidget::SetFont(Font* font) { mFont.reset(font ? font->Duplicate() : nullptr); }

int EditWidget::TextWidth(int from, int to) {
  if (to <= from) return 0;
  return EditFont()->StringWidth(mString.substr(from, to - from));
}

void EditWidget::SetText(const std::string& text) {
  mString = text;
  mCursorPos = static_cast<int>(mString.size());
  // The undo run ends, and the view scrolls so the caret at the end shows.
  mHilitePos = 0;
  mLastModifyIdx = -1;
  ScrollToCaret(false);
  MarkDirty();
}

bool EditWidget::IsWordChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

int EditWidget::GetCharAt(int x, int /*y*/) {
  const int length = static_cast<int>(mString.size());
  int index = std::min(mLeftPos, length);
  while (index < length) {
    // Each character's midpoint decides the index. At 10 pixels per character from mLeftPos 0, x
    // 20 is not below 10 or 20, the thresholds for indices 0 and 1, but is below 30, so the result
    // is 2; a point past the end gives the length.
    const int middle = (TextWidth(mLeftPos, index) + TextWidth(mLeftPos, index + 1)) / 2;
    if (x < TEXT_X + 1 + middle) break;
    ++index;
  }
  return index;
}

void EditWidget::ScrollToCaret(bool bigJump) {
  // Big jumps move the view 10 characters at a time; the first loop scrolls left until the caret
  // shows, and the second scrolls right until the text up to the caret fits.
  const int step = bigJump ? 10 : 1;
  while (mCursorPos < mLeftPos) mLeftPos = std::max(0, mLeftPos - step);
  // The loop stops at the caret, so a field too narrow for any text cannot spin.
  while (mLeftPos < mCursorPos && TextWidth(mLeftPos, mCursorPos) > mWidth - 2 * TEXT_X)
    mLeftPos = std::min(mCursorPos, mLeftPos + step);
}

void EditWidget::Resize(int x, int y, int width, int height) {
  Widget::Resize(x, y, width, height);
  ScrollToCaret(false);
}

void EditWidget::RestartBlink() {
  mShowingCursor = true;
  mBlinkAcc = 0;
}

void EditWidget::Update() {
  Widget::Update();
  if (!mHasFocus || ++mBlinkAcc <= BLINK_UPDATES) return;
  mShowingCursor = !mShowingCursor;
  mBlinkAcc = 0;
  MarkDirty();
}

void EditWidget::GotFocus() {
  Widget::GotFocus();
  RestartBlink();
  MarkDirty();
}

void EditWidget::LostFocus() {
  Widget::LostFocus();
  mShowingCursor = false;
  MarkDirty();
}

void EditWidget::KeyChar(char c) {
  if (!mEditListener || mEditListener->AcceptChar(mId, c)) ProcessKey(0, c);
}

void EditWidget::KeyDown(int key) {
  // Letters arrive as characters; only their Ctrl forms mean something, also as characters.
  // "Z" still comes through: a listener may want to see it.
  const bool letterAToY = key >= 'A' && key <= 'Y';
  // Widget::KeyDown runs whether or not the key was accepted.
  if (!letterAToY && (!mEditListener || mEditListener->AcceptKey(mId, key))) ProcessKey(key, 0);
  Widget::KeyDown(key);
}

void EditWidget::MouseEnter() {
  Widget::MouseEnter();
  if (mWidgetManager && mWidgetManager->mApp) mWidgetManager->mApp->SetCursor(CURSOR_TEXT);
}

void EditWidget::MouseLeave() {
  Widget::MouseLeave();
  if (mWidgetManager && mWidgetManager->mApp) mWidgetManager->mApp->SetCursor(CURSOR_POINTER);
}

void EditWidget::MouseDown(int x, int y, int clickCount) {
  Widget::MouseDown(x, y, clickCount);
  // A click drops the selection; a double click then selects the word around the caret.
  mHilitePos = -1;
  mCursorPos = GetCharAt(x, y);
  if (clickCount > 1) SelectWordAtCursor();
  RestartBlink();
  MarkDirty();
}

void EditWidget::SelectWordAtCursor() {
  const int length = static_cast<int>(mString.size());
  // In "foo bar" with the caret at 5, the word runs from 4 to 7, so 4 becomes the anchor and 7 the
  // caret.
  int start = mCursorPos, end = mCursorPos;
  while (start > 0 && IsWordChar(mString[start - 1])) --start;
  while (end < length && IsWordChar(mString[end])) ++end;
  if (start == end) return;  // between two non-word characters: nothing to select
  mHilitePos = start;
  mCursorPos = end;
}

void EditWidget::MouseDrag(int x, int y) {
  // The first drag anchors the selection at the caret set by the mouse-down.
  if (mHilitePos == -1) mHilitePos = mCursorPos;
  mCursorPos = GetCharAt(x, y);
  MarkDirty();
  ScrollToCaret(false);
}

void EditWidget::MarkDirty() {
  if (GetColor(0).mAlpha != 255)
    Widget::MarkDirtyCovering();
  else
    Widget::MarkDirty();
}

void EditWidget::Draw(Graphics* g) {
  Font* font = EditFont();
  g->SetColor(GetColor(0));
  g->FillRect(0, 0, mWidth, mHeight);
  // Centres the font: height 20, font height 14 and ascent 11 give a baseline of 3 + 11 = 14.
  const int baseline = (mHeight - font->GetHeight()) / 2 + font->GetAscent();
  const std::string visible = mString.substr(std::min<size_t>(mLeftPos, mString.size()));
  Graphics text(*g);
  text.ClipRect(TEXT_X, 0, mWidth - 2 * TEXT_X, mHeight);
  text.SetFont(font);
  text.SetColor(GetColor(2));
  text.DrawString(visible, TEXT_X, baseline);
  DrawMarkedSpan(g, baseline);
  g->SetColor(GetColor(1));
  g->DrawRect(0, 0, mWidth - 1, mHeight - 1);
}

// The selection, or the caret while its blink phase is on, with the text inside it redrawn in
// the selected-text colour.
void EditWidget::DrawMarkedSpan(Graphics* g, int baseline) {
  const bool selection = HasSelection();
  if (!selection && !mShowingCursor) return;
  // Widths are measured from the first visible character, and an index left of it counts as 0.
  auto offset = [this](int index) { return TextWidth(mLeftPos, std::max(index, mLeftPos)); };
  int from = offset(mCursorPos);
  int to = selection ? offset(mHilitePos) : from + CARET_WIDTH;
  if (from > to) std::swap(from, to);
  const int limit = mWidth - 2 * TEXT_X;
  // Clamped to the inner text area, so a span scrolled out of view shrinks to that area's edge.
  from = std::clamp(from, 0, std::max(0, limit)) + TEXT_X;
  to = std::clamp(to, 0, std::max(0, limit)) + TEXT_X;
  Font* font = EditFont();
  const int top = baseline - font->GetAscent();
  g->SetColor(GetColor(3));
  g->FillRect(from, top, to - from, font->GetHeight());
  Graphics inside(*g);
  inside.ClipRect(from, 0, to - from, mHeight);
  inside.SetFont(font);
  inside.SetColor(GetColor(4));
  // The whole visible text is drawn again, but the clip keeps only the part inside the span.
  inside.DrawString(mString.substr(std::min<size_t>(mLeftPos, mString.size())), TEXT_X, baseline);
}

}  // namespace Zestral
