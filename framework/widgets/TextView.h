#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/font/Font.h"
#include "framework/widgets/Widget.h"

namespace Zestral {

// Read-only lines of text in a bordered box with a vertical scroll bar. Lines wrap at the box's
// width (after a space where there is one). The bar's arrows, its track and its dragged thumb
// scroll the text, as do the arrow, page, Home and End keys.
class TextView : public Widget {
 public:
  explicit TextView(Font* font);  // keeps a copy; null draws no text

  void SetText(const std::string& text);  // '\n' separates lines; '\r' is ignored
  void ScrollTo(int firstLine);           // clamped to the text
  int FirstLine() const { return mFirstLine; }
  int LineCount();
  int VisibleLines() const;

  bool AcceptsFocus() override { return true; }
  void Draw(Graphics* g) override;
  void KeyDown(int key) override;
  void MouseDown(int x, int y, int clickCount) override;
  void MouseDrag(int x, int y) override;
  using Widget::MouseUp;
  void MouseUp(int x, int y) override;

  static constexpr int kBarWidth = 16;

 private:
  struct Thumb {
    int top;
    int height;
  };
  void Rewrap();
  void WrapLine(const std::string& line, int width);
  int MaxFirstLine();
  Thumb ThumbPlace();
  void DrawBar(Graphics* g);

  std::unique_ptr<Font> mFont;
  std::string mText;
  std::vector<std::string> mLines;
  int mWrappedWidth = -1;  // the width mLines were wrapped for
  int mFirstLine = 0;
  int mDragOffset = -1;  // where in the thumb it was grabbed; -1 when not dragging
};

}  // namespace Zestral
