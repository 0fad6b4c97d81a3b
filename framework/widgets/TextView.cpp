/*
 * Wraps the text lazily into mLines, only when the usable width differs from the width last
 * wrapped for, and draws the lines from mFirstLine onward. The scroll thumb's size and place are
 * worked out from the line counts each time they are needed. Every scroll goes through ScrollTo,
 * which clamps and repaints only on change. SetText invalidates the wrap and returns to the top.
 */
#include "framework/widgets/TextView.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "platform/VirtualKeys.h"

namespace Zestral {

namespace {

constexpr int PADDING = 3;  // between the border and the text
const Color kBorder(100, 100, 100);
const Color kFace(255, 255, 255);
const Color kText(0, 0, 0);
const Color kTrack(225, 225, 225);
const Color kButton(200, 200, 200);
const Color kArrow(60, 60, 60);

// A small triangle pointing up or down, centred in a square of `size` at (x, y).
void DrawArrow(Graphics* g, int x, int y, int size, bool up) {
  // Four rows of width 2 to 8 pixels, narrowest at the tip.
  g->SetColor(kArrow);
  for (int row = 0; row < 4; ++row) {
    int half = up ? row : 3 - row;
    g->FillRect(x + size / 2 - half - 1, y + size / 2 - 2 + row, 2 * half + 2, 1);
  }
}

}  // namespace

// The copy is owned, so the caller's font may go away.
TextView::TextView(Font* font) : mFont(font ? font->Duplicate() : nullptr) {}

void TextView::SetText(const std::string& text) {
  mText = text;
  // -1 matches no width, so the next use rewraps.
  mWrappedWidth = -1;
  mFirstLine = 0;
  MarkDirty();
}

int TextView::VisibleLines() const {
  const int spacing = mFont ? mFont->GetLineSpacing() : 0;
  // Interior height less padding and the one-pixel border on each side, at least 1. For example,
  // height 100 and spacing 14 give (100 - 8) / 14 = 6.
  return spacing > 0 ? std::max(1, (mHeight - 2 * PADDING - 2) / spacing) : 1;
}

int TextView::LineCount() {
  // Rewraps on demand, so a change of mWidth is picked up here.
  Rewrap();
  return static_cast<int>(mLines.size());
}

int TextView::MaxFirstLine() { return std::max(0, LineCount() - VisibleLines()); }

void TextView::ScrollTo(int firstLine) {
  int clamped = std::clamp(firstLine, 0, MaxFirstLine());
  if (clamped == mFirstLine) return;
  mFirstLine = clamped;
  MarkDirty();
}

void TextView::Rewrap() {
  // Width left after the bar, the padding on both sides and the border.
  const int width = mWidth - kBarWidth - 2 * PADDING - 2;
  if (width == mWrappedWidth) return;
  mWrappedWidth = width;
  mLines.clear();
  size_t start = 0;
  // The <= comparison gives a trailing newline, or empty text, one last empty line: "a\n" becomes
  // "a" and "".
  while (start <= mText.size()) {
    size_t end = mText.find('\n', start);
    if (end == std::string::npos) end = mText.size();
    std::string line = mText.substr(start, end - start);
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    WrapLine(line, width);
    start = end + 1;
  }
}

void TextView::WrapLine(const std::string& line, int width) {
  std::string rest = line;
  // With no font or no positive width, the line is kept whole.
  while (mFont && width > 0 && mFont->StringWidth(rest) > width) {
    // The longest start that fits, at least one character so that wrapping ends.
    size_t fit = 1;
    while (fit < rest.size() && mFont->StringWidth(rest.substr(0, fit + 1)) <= width) ++fit;
    // The last space at or before the fitting length. Cutting after it is used only when the space
    // lies past half that length; otherwise the cut falls mid-word. With fit 20, a space at 15
    // cuts at 16, but a space at 5 cuts at 20.
    size_t space = rest.rfind(' ', fit);
    size_t cut = (space != std::string::npos && space > fit / 2) ? space + 1 : fit;
    mLines.push_back(rest.substr(0, cut));
    rest.erase(0, cut);
  }
  mLines.push_back(rest);
}

TextView::Thumb TextView::ThumbPlace() {
  const int track = mHeight - 2 * kBarWidth;
  const int total = std::max(LineCount(), 1);
  // The height is proportional to the visible share, at least 8. Using max(track, 8) keeps
  // std::clamp's upper bound no lower than its lower one on short boxes. For example, height 200
  // gives track 168; with 10 of 50 lines visible the thumb is 33.
  int height = std::clamp(track * VisibleLines() / total, 8, std::max(track, 8));
  const int range = MaxFirstLine();
  int top = kBarWidth + (range > 0 ? (track - height) * mFirstLine / range : 0);
  return {top, height};
}

void TextView::Draw(Graphics* g) {
  // Wrapped before drawing so that mLines matches the current width.
  Rewrap();
  g->SetColor(kFace);
  g->FillRect(0, 0, mWidth, mHeight);
  g->SetColor(kBorder);
  g->DrawRect(0, 0, mWidth - 1, mHeight - 1);
  if (mFont) {
    g->SetFont(mFont.get());
    g->SetColor(kText);
    const int spacing = mFont->GetLineSpacing();
    // Stops at the last line when fewer lines remain than fit.
    const int last = std::min(LineCount(), mFirstLine + VisibleLines());
    for (int i = mFirstLine; i < last; ++i)
      g->DrawString(mLines[i], 1 + PADDING, 1 + PADDING + (i - mFirstLine) * spacing + mFont->GetAscent());
  }
  DrawBar(g);
}

void TextView::DrawBar(Graphics* g) {
  const int x = mWidth - kBarWidth;
  g->SetColor(kTrack);
  g->FillRect(x, 1, kBarWidth - 1, mHeight - 2);
  g->SetColor(kBorder);
  g->FillRect(x, 0, 1, mHeight);
  for (int y : {0, mHeight - kBarWidth}) {
    g->SetColor(kButton);
    g->FillRect(x + 1, y + 1, kBarWidth - 2, kBarWidth - 2);
    DrawArrow(g, x, y, kBarWidth, y == 0);
  }
  // No thumb is drawn while all lines fit.
  if (MaxFirstLine() == 0) return;
  const Thumb t = ThumbPlace();
  g->SetColor(kButton);
  g->FillRect(x + 2, t.top, kBarWidth - 4, t.height);
  g->SetColor(kBorder);
  g->DrawRect(x + 2, t.top, kBarWidth - 5, t.height - 1);
}

void TextView::KeyDown(int key) {
  // A page keeps one line of overlap.
  const int page = std::max(1, VisibleLines() - 1);
  switch (key) {
    case Platform::VK_UP: ScrollTo(mFirstLine - 1); break;
    case Platform::VK_DOWN: ScrollTo(mFirstLine + 1); break;
    case Platform::VK_PRIOR: ScrollTo(mFirstLine - page); break;
    case Platform::VK_NEXT: ScrollTo(mFirstLine + page); break;
    case Platform::VK_HOME: ScrollTo(0); break;
    case Platform::VK_END: ScrollTo(MaxFirstLine()); break;
    default: break;
  }
}

void TextView::MouseDown(int x, int y, int clickCount) {
  Widget::MouseDown(x, y, clickCount);
  // Only presses on the bar count, and only left ones, since right clicks have a negative count.
  if (x < mWidth - kBarWidth || clickCount < 0) return;
  const int page = std::max(1, VisibleLines() - 1);
  const Thumb t = ThumbPlace();
  if (y < kBarWidth) ScrollTo(mFirstLine - 1);
  else if (y >= mHeight - kBarWidth) ScrollTo(mFirstLine + 1);
  else if (y < t.top) ScrollTo(mFirstLine - page);
  else if (y >= t.top + t.height) ScrollTo(mFirstLine + page);
  else mDragOffset = y - t.top;
}

void TextView::MouseDrag(int, int y) {
  if (mDragOffset < 0) return;
  const int track = mHeight - 2 * kBarWidth;
  const Thumb t = ThumbPlace();
  const int room = track - t.height;
  if (room <= 0) return;
  const int top = y - mDragOffset - kBarWidth;
  // Maps the thumb top back to a line, rounded to nearest. With room 135 and maximum 40, top 67
  // gives (2680 + 67) / 135 = 20.
  ScrollTo((top * MaxFirstLine() + room / 2) / room);
}

void TextView::MouseUp(int x, int y) {
  Widget::MouseUp(x, y);
  // Ends any thumb drag.
  mDragOffset = -1;
}

}  // namespace Zestral
