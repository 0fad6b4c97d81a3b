#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/font/ImageFont.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/imagelib/ImageLoader.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "platform/PngFile.h"

namespace Saltmere {

// The game's own images and fonts from its data folder, read on first use.
class DataResources : public GameResources {
 public:
  Zestral::Image* GetImage(int id) override {
    if (id < 0 || id >= IMAGE_COUNT) return nullptr;
    if (!mTried[id]) {
      mTried[id] = true;
      if (auto loaded = Zestral::LoadImageFile(std::string("images\\") + ImageName(id))) {
        mImages[id] = std::make_unique<Zestral::MemoryImage>();
        mImages[id]->SetBits(loaded->mBits.get(), loaded->mWidth, loaded->mHeight);
      }
    }
    return mImages[id].get();
  }
  Zestral::Font* GetFont(int id) override {
    const char* descriptor = FontDescriptor(id);
    if (!descriptor) return nullptr;
    if (!mFonts[id])
      mFonts[id] = std::make_unique<Zestral::ImageFont>(static_cast<Zestral::FontHost*>(nullptr),
                                                        descriptor);
    return mFonts[id].get();
  }
  Zestral::Image* GetArrowImage(int, int) override { return nullptr; }

 private:
  std::array<std::unique_ptr<Zestral::MemoryImage>, IMAGE_COUNT> mImages;
  std::array<bool, IMAGE_COUNT> mTried{};
  std::array<std::unique_ptr<Zestral::ImageFont>, FONT_COUNT> mFonts;
};

// A picture of the board's size on a known floor, drawn into by a test.
struct Picture {
  static constexpr int WIDTH = 467, HEIGHT = 480;
  Picture() {
    image.Create(WIDTH, HEIGHT);
    Zestral::Graphics g(&image);
    g.SetColor(Zestral::Color(20, 40, 70));
    g.FillRect(0, 0, WIDTH, HEIGHT);
  }
  std::vector<uint32_t> Pixels() {
    std::vector<uint32_t> p(image.GetBits(), image.GetBits() + WIDTH * HEIGHT);
    for (uint32_t& v : p) v |= 0xFF000000u;  // the screen has no transparency
    return p;
  }
  Zestral::MemoryImage image;
};

// Compares a picture with the one kept in expected/ (exactly: only image fonts are drawn).
// SALTMERE_WRITE_SCREENSHOTS=1 writes them instead; look at them before committing.
inline void ExpectLooksLike(Picture& picture, const std::string& name) {
  const std::string path = std::string(SALTMERE_TEST_DIR) + "/expected/" + name + ".png";
  const std::vector<uint32_t> actual = picture.Pixels();
  if (std::getenv("SALTMERE_WRITE_SCREENSHOTS")) {
    ASSERT_TRUE(Platform::WritePng(path, actual, Picture::WIDTH, Picture::HEIGHT)) << path;
    return;
  }
  std::vector<uint32_t> expected;
  int width = 0, height = 0;
  ASSERT_TRUE(Platform::ReadPng(path, expected, width, height)) << "missing " << path;
  ASSERT_EQ(width, Picture::WIDTH);
  ASSERT_EQ(height, Picture::HEIGHT);
  size_t differing = 0;
  for (size_t i = 0; i < actual.size(); ++i) differing += actual[i] != expected[i];
  EXPECT_EQ(differing, 0u) << name << " differs from " << path;
}

}  // namespace Saltmere
