/*
 * Builds new images from parts of others. CutImage copies a rectangle into a fresh image, and
 * LayeredImage starts from such a cut and draws a region of a label image at its top-left. The
 * caller owns each result.
 */
#include "game/screens/FaceImages.h"

#include "framework/graphics/Graphics.h"

namespace Saltmere {

std::unique_ptr<Zestral::MemoryImage> CutImage(Zestral::Image* source, const Zestral::Rect& area) {
  if (!source) return nullptr;
  auto image = std::make_unique<Zestral::MemoryImage>();
  image->Create(area.mWidth, area.mHeight);
  Zestral::Graphics g(image.get());
  // Drawing the source shifted by the area's corner puts that corner at the new image's origin.
  g.DrawImage(source, -area.mX, -area.mY);
  return image;
}

std::unique_ptr<Zestral::MemoryImage> LayeredImage(Zestral::Image* base, const Zestral::Rect& area,
                                                   Zestral::Image* label,
                                                   const Zestral::Rect& labelArea) {
  // The label is checked first, so no cut is made when it is missing.
  if (!label) return nullptr;
  std::unique_ptr<Zestral::MemoryImage> image = CutImage(base, area);
  if (!image) return nullptr;
  Zestral::Graphics g(image.get());
  g.DrawImage(label, 0, 0, labelArea);
  return image;
}

}  // namespace Saltmere
