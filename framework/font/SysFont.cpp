#include "framework/font/SysFont.h"

#include "framework/graphics/DDImage.h"
#include "framework/graphics/Graphics.h"
#include "platform/SystemFace.h"

namespace Zestral {

namespace {

// Rounds point size x pixels per inch / 72 to nearest, halves away from zero.
int PointsToPixels(int points) {
  const long product = static_cast<long>(points) * Platform::ScreenPixelsPerInch();
  return static_cast<int>((product >= 0 ? product + 36 : product - 36) / 72);
}

uint32_t Blend(uint32_t dst, const Color& c, int coverage) {
  auto mix = [coverage](int d, int s) { return d + ((s - d) * coverage) / 255; };
  const int r = mix(dst & 0xFF, c.mRed & 0xFF);
  const int g = mix((dst >> 8) & 0xFF, c.mGreen & 0xFF);
  const int b = mix((dst >> 16) & 0xFF, c.mBlue & 0xFF);
  return 0xFF000000u | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(g) << 8) |
         static_cast<uint32_t>(r);
}

}  // namespace

SysFont::SysFont(const std::string& faceName, int pointSize, bool bold, bool italic, bool underline)
    : mFaceName(faceName), mPointSize(pointSize) {
  Platform::FaceDescription d{faceName, PointsToPixels(pointSize), bold, italic, underline};
  mFace = Platform::SystemFace::Open(d);
  if (mFace) {
    mAscent = mFace->Ascent();
    mHeight = mFace->Height();
  }
}

SysFont::SysFont(const SysFont& other) = default;
SysFont::~SysFont() = default;

Font* SysFont::Duplicate() { return new SysFont(*this); }

int SysFont::StringWidth(const std::string& text) { return mFace ? mFace->TextWidth(text) : 0; }

// Screen text goes straight onto the display image's pixels; the image then hands the change to
// its surface, so memory and surface never disagree.
void SysFont::DrawString(Graphics* g, int x, int y, const std::string& text, const Color& color,
                         const Rect& clipRect) {
  auto* image = dynamic_cast<DDImage*>(g->GetDestImage());
  if (!mFace || !image || text.empty()) return;
  if (!image->HasSurface() && !image->BuildSurface()) return;
  const Rect clip = clipRect.Intersection(Rect(0, 0, image->GetWidth(), image->GetHeight()));
  if (clip.mWidth <= 0 || clip.mHeight <= 0) return;
  uint32_t* bits = image->GetBits();
  if (!bits) return;
  const int width = image->GetWidth();
  bool drawn = false;
  // Text is placed with its cell top at baseline - ascent + 1, so the baseline lands one below y.
  mFace->Render(text, x + g->GetTransX(), y + g->GetTransY() + 1, [&](int px, int py, int coverage) {
    if (!clip.Contains(px, py)) return;
    uint32_t& p = bits[static_cast<long>(py) * width + px];
    p = Blend(p, color, coverage);
    drawn = true;
  });
  if (drawn) image->PixelsChanged();
}

}  // namespace Zestral
