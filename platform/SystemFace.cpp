/*
 * Opens system fonts through fontconfig and draws their text with FreeType. Open asks MatchFile
 * for the installed file that best fits the description, loads that face at the requested pixel
 * height, and stores rounded ascent, height and underline metrics. The returned SystemFace owns
 * the FT_Face through Impl, which frees it. TextWidth and Render load each byte of the text as a
 * character code and advance a pen in 26.6 fixed point; Render passes each nonzero coverage value
 * to the caller's plot. A process-wide pixels-per-inch value, 96 by default, sits beside them.
 */
#include "platform/SystemFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <atomic>
#include <mutex>

namespace Platform {

namespace {

std::atomic<int> gPixelsPerInch{96};

FT_Library Library() {
  // The library is created once, on first use, by a static initialiser; a failed start stays null,
  // so every later Open fails.
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return library;
}

// fontconfig's best match for the description; it always answers with some installed face.
std::string MatchFile(const FaceDescription& d, int& index) {
  static std::mutex lock;  // fontconfig's global configuration is not thread-safe to initialise
  std::lock_guard<std::mutex> guard(lock);
  if (!FcInit()) return {};
  // The name SansSerif is mapped to fontconfig's generic sans-serif family; other names pass
  // through unchanged.
  std::string family = d.family == "SansSerif" ? "sans-serif" : d.family;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, d.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, d.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // These two substitutions fill in the configured defaults for what the pattern leaves open, as
  // FcFontMatch expects.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string path;
  FcChar8* file = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    path = reinterpret_cast<const char*>(file);
    // A file may hold several faces; FC_INDEX picks one, and the first is used when it is absent.
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return path;
}

}  // namespace

struct SystemFace::Impl {
  FT_Face face = nullptr;
  int underlinePosition = 0;   // pixels below the baseline
  int underlineThickness = 1;
  ~Impl() {
    if (face) FT_Done_Face(face);
  }
};

SystemFace::SystemFace(FaceDescription description, std::unique_ptr<Impl> impl)
    : mDescription(std::move(description)), mImpl(std::move(impl)) {}

SystemFace::~SystemFace() = default;

std::unique_ptr<SystemFace> SystemFace::Open(const FaceDescription& description) {
  FT_Library lib = Library();
  if (!lib || description.pixelHeight <= 0) return nullptr;
  int index = 0;
  std::string path = MatchFile(description, index);
  if (path.empty()) return nullptr;
  auto impl = std::make_unique<Impl>();
  // On any failure from here on, returning drops impl, whose destructor frees the face.
  if (FT_New_Face(lib, path.c_str(), index, &impl->face) != 0) return nullptr;
  FT_Face face = impl->face;
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(description.pixelHeight)) != 0) return nullptr;
  const FT_Size_Metrics& m = face->size->metrics;
  // Metrics are in 26.6 fixed point: adding 63 before shifting by 6 rounds up to whole pixels, so
  // an ascender of 832 gives 13 and 833 gives 14.
  int ascent = static_cast<int>((m.ascender + 63) >> 6);
  int descent = static_cast<int>((-m.descender + 63) >> 6);
  if (FT_IS_SCALABLE(face)) {
    // underline_position is in font units and negative below the baseline; y_scale turns it into
    // 26.6 pixels, and the sign flip makes it a positive distance downwards.
    impl->underlinePosition = static_cast<int>(FT_MulFix(-face->underline_position, m.y_scale) >> 6);
    impl->underlineThickness = std::max(1, static_cast<int>(FT_MulFix(face->underline_thickness, m.y_scale) >> 6));
  }
  auto result = std::unique_ptr<SystemFace>(new SystemFace(description, std::move(impl)));
  result->mPath = path;
  result->mAscent = ascent;
  result->mHeight = ascent + descent;
  return result;
}

int SystemFace::TextWidth(const std::string& text) const {
  FT_Face face = mImpl->face;
  long width = 0;
  for (unsigned char c : text) {
    // Each byte is loaded as its own character code; a byte whose glyph fails to load adds no
    // width.
    if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_DEFAULT) == 0) width += face->glyph->advance.x;
  }
  // Adding 32 before the shift rounds the 26.6 total to the nearest pixel; example: 650 units
  // (10.16 pixels) gives 10.
  return static_cast<int>((width + 32) >> 6);
}

void SystemFace::Render(const std::string& text, int x, int baseline, const Plot& plot) const {
  FT_Face face = mImpl->face;
  long pen = static_cast<long>(x) << 6;
  for (unsigned char c : text) {
    if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& bm = g->bitmap;
    // The pen keeps fractional advances and is rounded only for placement, so rounding errors do
    // not add up along the line.
    const int left = static_cast<int>((pen + 32) >> 6) + g->bitmap_left;
    const int top = baseline - g->bitmap_top;
    // Only 8-bit grey bitmaps are drawn; a glyph in any other mode still advances the pen.
    if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
      for (unsigned row = 0; row < bm.rows; ++row) {
        const unsigned char* src = bm.buffer + static_cast<long>(row) * bm.pitch;
        for (unsigned col = 0; col < bm.width; ++col) {
          if (src[col]) plot(left + static_cast<int>(col), top + static_cast<int>(row), src[col]);
        }
      }
    }
    pen += g->advance.x;
  }
  // The underline runs from x to the rounded pen end, thickness rows deep, starting
  // underlinePosition below the baseline, at full coverage.
  if (mDescription.underline) {
    int x1 = static_cast<int>((pen + 32) >> 6);
    for (int t = 0; t < mImpl->underlineThickness; ++t)
      for (int px = x; px < x1; ++px) plot(px, baseline + mImpl->underlinePosition + t, 255);
  }
}

int ScreenPixelsPerInch() { return gPixelsPerInch.load(); }
// Zero or negative values fall back to 96.
void SetScreenPixelsPerInch(int ppi) { gPixelsPerInch.store(ppi > 0 ? ppi : 96); }

}  // namespace Platform
