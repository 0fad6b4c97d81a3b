#pragma once
#include <string>

#include "framework/graphics/Color.h"
#include "framework/graphics/Rect.h"
#include "framework/graphics/TextDrawer.h"

namespace Zestral {

// The abstract font that Graphics::DrawString forwards to. The base class measures every text as
// 0 wide and draws nothing; ImageFont and SysFont override what they need.
class Font : public TextDrawer {
 public:
  Font() = default;
  Font(const Font&) = default;
  Font& operator=(const Font&) = default;
  ~Font() override = default;

  int GetAscent() override { return mAscent; }
  int GetAscentPadding() override { return mAscentPadding; }
  int GetDescent() override { return mHeight - mAscent; }
  virtual int GetHeight() { return mHeight; }
  virtual int GetLineSpacingOffset() { return mLineSpacingOffset; }
  int GetLineSpacing() override { return mHeight + mLineSpacingOffset; }

  int StringWidth(const std::string& text) override;
  virtual int CharWidth(char c);
  void DrawString(Graphics* g, int x, int y, const std::string& text, const Color& color,
                  const Rect& clipRect) override;

  // A new copy owned by the caller.
  virtual Font* Duplicate() = 0;

  int mAscent = 0;
  int mAscentPadding = 0;
  int mHeight = 0;
  int mLineSpacingOffset = 0;
};

}  // namespace Zestral
