#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/graphics/DDImage.h"
#include "framework/graphics/DDInterface.h"
#include "platform/headless/HeadlessBackend.h"

// A headless display of a small screen, set up windowed on a 32-bit desktop unless a test says
// otherwise.
class DisplayTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 16;
  static constexpr int kHeight = 8;

  void SetUp() override {
    mBackend = static_cast<Platform::HeadlessBackend*>(&Platform::SelectBackend(Platform::BackendKind::HEADLESS));
    mWindow = mBackend->CreateWindow({"test", kWidth, kHeight, false});
    mDD = std::make_unique<Zestral::DDInterface>(kWidth, kHeight);
  }
  void TearDown() override {
    mDD.reset();
    mWindow.reset();
  }

  int Init(bool windowed = true) { return mDD->Init(mWindow.get(), windowed); }
  Zestral::DDImage* Screen() { return mDD->GetScreenImage(); }

  // A display image holding these pixels (row after row).
  std::unique_ptr<Zestral::DDImage> MakeImage(const std::vector<uint32_t>& pixels, int width) {
    auto image = std::make_unique<Zestral::DDImage>(mDD.get());
    image->SetBits(pixels.data(), width, static_cast<int>(pixels.size()) / width);
    return image;
  }
  // The screen image's pixel, read back through GetBits (reading the surface).
  uint32_t ScreenPixel(int x, int y) { return Screen()->GetBits()[y * kWidth + x]; }

  Platform::HeadlessBackend* mBackend = nullptr;
  std::unique_ptr<Platform::Window> mWindow;
  std::unique_ptr<Zestral::DDInterface> mDD;
};
