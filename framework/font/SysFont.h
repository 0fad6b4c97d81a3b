#pragma once
#include <memory>
#include <string>

#include "framework/font/Font.h"

namespace Platform {
class SystemFace;
}

namespace Zestral {

// Text in one of the machine's own fonts, found by face name ("SansSerif", "Arial",
// "Courier New"; a face the machine lacks falls back to the closest one it has). Used where no
// image font is given, by the standard controls. It draws only onto display images (DDImage), as
// screen text; drawing into a plain memory image leaves it unchanged.
class SysFont : public Font {
 public:
  // The point size becomes pixels at the screen's pixels per inch, rounded to nearest.
  SysFont(const std::string& faceName, int pointSize, bool bold = false, bool italic = false,
          bool underline = false);
  ~SysFont() override;

  int StringWidth(const std::string& text) override;
  // y is the baseline; the colour's alpha is ignored and the draw mode is not used.
  void DrawString(Graphics* g, int x, int y, const std::string& text, const Color& color,
                  const Rect& clipRect) override;
  Font* Duplicate() override;

  bool IsValid() const { return mFace != nullptr; }
  int GetPointSize() const { return mPointSize; }

 private:
  SysFont(const SysFont& other);
  std::string mFaceName;
  int mPointSize;
  std::shared_ptr<const Platform::SystemFace> mFace;
};

}  // namespace Zestral
