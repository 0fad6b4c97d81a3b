#pragma once
#include <string>
#include <vector>

#include "framework/font/ActiveFontLayer.h"
#include "framework/font/Font.h"

namespace Zestral {

class FontData;
class FontHost;
class Image;

// A bitmap font drawn from the layers of a FontData. The point size and the tags choose which
// layers take part; each character is drawn once per such layer, lower orders first over the
// whole string. Fonts made from one another share their FontData.
class ImageFont : public Font {
 public:
  // Loads a font descriptor. A descriptor that fails to load gives a font that measures every
  // text as 0 wide and draws nothing (the error went to the host).
  ImageFont(FontHost* app, const std::string& fontDescFileName);
  // The older format: glyphs side by side in `fontImage` (kept by the caller), their widths in a
  // text file.
  ImageFont(Image* fontImage, const std::string& widthsFileName);
  // A font over font data that is already filled; the font data is shared from then on and
  // deleted with the last font that uses it.
  explicit ImageFont(FontData* fontData);
  ImageFont(const ImageFont& other);
  ImageFont& operator=(const ImageFont&) = delete;
  ~ImageFont() override;

  int StringWidth(const std::string& text) override;
  void DrawString(Graphics* g, int x, int y, const std::string& text, const Color& color,
                  const Rect& clipRect) override;
  Font* Duplicate() override;

  // Chooses the layers for the point size and tags and sets the metrics from them.
  virtual void BuildActiveLayers();
  // Lays out and draws `text` with its origin's baseline at (x, y). When given, glyphRects
  // receives each glyph's destination rectangle and width the advance of the whole text. The
  // clip rectangle is not used: the context clips.
  virtual void DrawStringFull(Graphics* g, int x, int y, const std::string& text,
                              const Color& color, const Rect& clipRect,
                              std::vector<Rect>* glyphRects, int* width);
  virtual void SetPointSize(int pointSize);
  virtual int GetPointSize();
  // Tags compare in upper case. AddTag is false when the tag is there already, RemoveTag when
  // it is not.
  virtual bool AddTag(const std::string& tag);
  virtual bool RemoveTag(const std::string& tag);
  virtual bool HasTag(const std::string& tag);
  // The descriptor's define of that name as text ("(a, b)" for a list), or "".
  virtual std::string GetDefine(const std::string& name);
  // Rebuilds the active layers if the point size or tags changed since the last build.
  virtual void Prepare();

  FontData* mFontData;
  int mPointSize = 0;
  std::vector<std::string> mTagVector;
  bool mActiveListValid = false;
  std::vector<ActiveFontLayer> mActiveLayerList;

 private:
  bool LayerIsActive(const FontLayer& layer) const;
  // Queues one character of every active layer; false once the command pool is full.
  bool LayoutChar(uint8_t c, uint8_t next, int64_t& pen, int y, const Color& color,
                  std::vector<Rect>* glyphRects);
};

}  // namespace Zestral
