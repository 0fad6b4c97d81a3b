#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/font/FontData.h"
#include "framework/font/FontHost.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MemoryImage.h"

namespace Zestral::FontTest {

// Keeps every message and answers image loads from a table of sizes: each image is filled with
// one opaque colour so that glyph pixels can be recognised.
class TestHost : public FontHost {
 public:
  struct FakeImage {
    int mWidth, mHeight;
    uint32_t mPixel;
  };

  void ShowFatalMessage(const std::string& text) override { mMessages.push_back(text); }
  Image* LoadFontImage(const std::string& path) override {
    mLoadedPaths.push_back(path);
    auto it = mImages.find(path);
    if (it == mImages.end()) return nullptr;
    auto* image = new MemoryImage();
    std::vector<uint32_t> pixels(size_t(it->second.mWidth) * it->second.mHeight, it->second.mPixel);
    image->SetBits(pixels.data(), it->second.mWidth, it->second.mHeight);
    return image;
  }

  std::map<std::string, FakeImage> mImages;
  std::vector<std::string> mMessages;
  std::vector<std::string> mLoadedPaths;
};

// An image that only records the blits it is asked for.
class RecordingImage : public Image {
 public:
  struct BltCall {
    Image* mSrc;
    int mX, mY;
    Rect mSrcRect;
    Color mColor;
    DrawMode mDrawMode;
  };

  RecordingImage(int width = 4000, int height = 4000) {
    mWidth = width;
    mHeight = height;
  }
  void Blt(Image* src, int x, int y, const Rect& srcRect, const Color& color,
           DrawMode drawMode) override {
    mCalls.push_back({src, x, y, srcRect, color, drawMode});
  }

  std::vector<BltCall> mCalls;
};

// Runs a descriptor held in memory as if read from `fileName`.
inline std::unique_ptr<FontData> LoadText(TestHost* host, const std::string& text,
                                          const std::string& fileName = "fonts/test.txt") {
  auto data = std::make_unique<FontData>();
  data->LoadFromText(host, fileName, text);
  return data;
}

// The message the host sees for an error in a command.
inline std::string ErrorText(const std::string& fileName, const std::string& message, int line,
                             const std::string& command) {
  return "Font Descriptor Error in " + fileName + "\r\n" + message + " on Line " +
         std::to_string(line) + ":\r\n\r\n" + command;
}

}  // namespace Zestral::FontTest
