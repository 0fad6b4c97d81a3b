#pragma once
#include <string>

#include "framework/widgets/Widget.h"

namespace Zestral {

class Font;

// One line of text on a plain panel, redrawn when the text changes.
class TextLine : public Widget {
 public:
  explicit TextLine(Font* font) : mFont(font) {}
  void Draw(Graphics* g) override;
  void SetText(const std::string& text);

 private:
  Font* mFont;
  std::string mText;
};

}  // namespace Zestral
