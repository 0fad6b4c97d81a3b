/*
 * Loads the game's images, fonts and arrows lazily and caches them. Table tries each image file
 * once, and mTried remembers failures, so a missing file gives one message and null from then on.
 * Fonts and arrows are built on first request, the arrows from two of the table's images.
 */
#include "tools/sim/SimResources.h"

#include "framework/graphics/DDImage.h"
#include "framework/imagelib/ImageLoader.h"

namespace Saltmere {

SimResources::SimResources() = default;
SimResources::~SimResources() = default;

Zestral::MemoryImage* SimResources::Table(int imageId) {
  // Ids outside 0..IMAGE_COUNT-1 give null without a message and are never marked as tried.
  if (imageId < 0 || imageId >= IMAGE_COUNT) return nullptr;
  if (!mTried[imageId]) {
    mTried[imageId] = true;
    const std::string name = std::string("images\\") + ImageName(imageId);
    if (auto loaded = Zestral::LoadImageFile(name)) {
      auto image = std::make_unique<Zestral::DDImage>(mDisplay);
      image->SetBits(loaded->mBits.get(), loaded->mWidth, loaded->mHeight);
      // Without a display, the image stays a memory image with no surface.
      if (mDisplay) image->BuildSurface();
      mImages[imageId] = std::move(image);
    } else {
      ShowFatalMessage("Failed to load " + name);
    }
  }
  return mImages[imageId].get();
}

Zestral::Image* SimResources::GetImage(int imageId) { return Table(imageId); }

Zestral::Font* SimResources::GetFont(int fontId) {
  const char* descriptor = FontDescriptor(fontId);
  // A font id with no descriptor gives null and is not cached.
  if (!descriptor) return nullptr;
  // Each font is built once, with this object as its host.
  if (!mFonts[fontId]) mFonts[fontId] = std::make_unique<Zestral::ImageFont>(this, descriptor);
  return mFonts[fontId].get();
}

Zestral::Image* SimResources::GetArrowImage(int dx, int dy) {
  if (!mArrowsMade) {
    mArrowsMade = true;
    // The arrows are marked as made before building, so a missing source image is not retried.
    mArrows = MakeArrowImages(Table(IMAGE_ARROWVERT), Table(IMAGE_ARROWDIAG));
  }
  const int index = ArrowIndex(dx, dy);
  // A direction that ArrowIndex rejects gives null.
  return index < 0 ? nullptr : mArrows[index].get();
}

}  // namespace Saltmere
