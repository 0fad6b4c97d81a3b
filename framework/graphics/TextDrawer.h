#pragma once
#include <string>

#include "framework/graphics/Color.h"
#include "framework/graphics/Rect.h"

namespace Zestral {

class Graphics;

// What drawing and laying out text needs of a font. Graphics holds one of these so that the
// drawing layer does not depend on the font layer above it; framework/font's Font implements it.
class TextDrawer {
 public:
  TextDrawer() = default;
  TextDrawer(const TextDrawer&) = default;
  TextDrawer& operator=(const TextDrawer&) = default;
  virtual ~TextDrawer() = default;

  virtual int GetAscent() = 0;
  virtual int GetAscentPadding() = 0;
  virtual int GetDescent() = 0;
  virtual int GetLineSpacing() = 0;

  virtual int StringWidth(const std::string& text) = 0;
  virtual void DrawString(Graphics* g, int x, int y, const std::string& text, const Color& color,
                          const Rect& clipRect) = 0;
};

}  // namespace Zestral
