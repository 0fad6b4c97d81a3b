#pragma once
#include <cstdint>

#include "framework/graphics/Color.h"
#include "framework/graphics/NativeFormat.h"
#include "framework/graphics/Rect.h"
#include "framework/graphics/SparsePixels.h"

// The pixel loops that draw on a locked display surface (16 or 32 bits per pixel), with the
// colour rules of the memory image carried over to the display's format. Every routine keeps to
// the surface's bounds, whatever the rectangles say.
namespace Zestral::SurfaceRoutines {

struct View {
  uint8_t* bits = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
  const NativeFormat* format = nullptr;
};

// Clips a blit of srcRect (from a srcWidth x srcHeight picture) at (x, y) to both pictures and
// to a destWidth x destHeight destination; false when nothing is left.
bool ClipBlit(int destWidth, int destHeight, int srcWidth, int srcHeight, int& x, int& y,
              Rect& srcRect);

void FillNormal(const View& view, const Rect& rect, const Color& color);
void FillAdditive(const View& view, const Rect& rect, const Color& color);
// Both endpoints drawn; the endpoints are truncated to integers.
void LineNormal(const View& view, double x0, double y0, double x1, double y1, const Color& color);
void LineAdditive(const View& view, double x0, double y0, double x1, double y1, const Color& color);

// A picture's framework pixels (row after row, or palette indices with a colour table) and,
// optionally, its run-length bytes for the blit (alpha runs for the normal blit, additive runs
// for the additive one), which let whole runs be copied or skipped. A mostly transparent
// picture with alpha runs may also bring its sparse form (of the same pixels): see DrawsSparse.
struct PixelSource {
  const uint32_t* bits = nullptr;
  const uint8_t* indices = nullptr;
  const uint32_t* palette = nullptr;
  const uint8_t* runs = nullptr;
  const SparsePixels* sparse = nullptr;
  int width = 0;
  int height = 0;
};

// Whether the untinted normal blit onto a surface of this format draws from a picture's sparse
// form (a 32-bit surface of 8-bit channels the row loops know); elsewhere it is not read, so
// there is no need to build it.
bool DrawsSparse(const NativeFormat& format);

// With a white colour: opaque pixels become their display values, transparent ones are
// skipped, partial ones are blended onto the pixel below. Another colour tints the picture
// (the memory image's tinted blend).
void BlitNormal(const View& view, int x, int y, const PixelSource& src, const Rect& srcRect,
                const Color& color);
// Each channel of the picture weighted by its alpha (and scaled by the colour's premultiplied
// channel unless the colour is white) is added through the saturation tables.
void BlitAdditive(const View& view, int x, int y, const PixelSource& src, const Rect& srcRect,
                  const Color& color);

}  // namespace Zestral::SurfaceRoutines
