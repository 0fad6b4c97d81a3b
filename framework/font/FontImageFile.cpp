/*
 * Loads an image file for a font and turns it into a MemoryImage tied to the given registry, which
 * the caller then owns.
 */
#include "framework/font/FontHost.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/imagelib/ImageLoader.h"

namespace Zestral {

Image* LoadFontImageFile(const std::string& path, MemoryImageRegistry* registry) {
  std::unique_ptr<LoadedImage> loaded = LoadImageFile(path);
  // A file the front end cannot load gives null rather than an empty image.
  if (!loaded) return nullptr;
  auto* image = new MemoryImage(registry);
  image->SetBits(loaded->mBits.get(), loaded->mWidth, loaded->mHeight);
  return image;
}

}  // namespace Zestral
