#pragma once
#include <string>

#include "framework/graphics/Color.h"
#include "framework/graphics/Rect.h"

namespace Zestral {

class Graphics;

// The abstract text drawer that Graphics::DrawString forwards to. The base class measures every
// text as 0 wide and draws nothing; ImageFont and SysFont override what they need.
class Font {
 public:
  Font() = default;
  Font(const Font&) = default;
  Font& operator=(const Font&) = default;
  virtual ~Font() = default;

  virtual int GetAscent() { return mAscent; }
  virtual int GetAscentPadding() { return mAscentPadding; }
  virtual int GetDescent() { return mHeight - mAscent; }
  virtual int GetHeight() { return mHeight; }
  virtual int GetLineSpacingOffset() { return mLineSpacingOffset; }
  virtual int GetLineSpacing() { return mHeight + mLineSpacingOffset; }

  virtual int StringWidth(const std::string& text);
  virtual int CharWidth(char c);
  virtual void DrawString(Graphics* g, int x, int y, const std::string& text, const Color& color,
                          const Rect& clipRect);

  // A new copy owned by the caller.
  virtual Font* Duplicate() = 0;

  int mAscent = 0;
  int mAscentPadding = 0;
  int mHeight = 0;
  int mLineSpacingOffset = 0;
};

}  // namespace Zestral
