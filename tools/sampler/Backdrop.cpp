/*
 * Paints the whole-window background and forwards input to callbacks. Draw fills the window,
 * sweeps a hue band one pixel column at a time across the top, and then, only when a font exists,
 * draws the title and the help lines. Keys reach the base widget before mOnKey, while mouse
 * positions go straight to mOnMouse.
 */
#include "tools/sampler/Backdrop.h"

#include "framework/app/ZestralApp.h"
#include "framework/font/Font.h"
#include "framework/graphics/Graphics.h"

namespace Zestral {

namespace {

constexpr int BAND_HEIGHT = 40;
const Color kSea(20, 34, 62);

}  // namespace

Backdrop::Backdrop(Font* font, std::vector<std::string> helpLines)
    : mFont(font), mHelpLines(std::move(helpLines)) {}

void Backdrop::Draw(Graphics* g) {
  g->SetColor(kSea);
  g->FillRect(0, 0, mWidth, mHeight);
  for (int x = 0; x < mWidth; ++x) {
    uint32_t rgb = ZestralApp::HSLToRGB(x * 256 / mWidth, 200, 128);
    g->SetColor(Color((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    g->FillRect(x, 0, 1, BAND_HEIGHT);
  }
  if (!mFont) return;
  g->SetFont(mFont);
  g->SetColor(Color(255, 255, 255));
  g->DrawString("Saltmere framework sampler", 16, BAND_HEIGHT + 24);
  // Starts the first line so that the last baseline lands 16 pixels above the bottom; with three
  // lines and a spacing of 14, it starts at mHeight - 44.
  int y = mHeight - 16 - static_cast<int>(mHelpLines.size() - 1) * mFont->GetLineSpacing();
  g->SetColor(Color(200, 210, 230));
  for (const std::string& line : mHelpLines) {
    g->DrawString(line, 16, y);
    y += mFont->GetLineSpacing();
  }
}

void Backdrop::KeyDown(int key) {
  Widget::KeyDown(key);
  if (mOnKey) mOnKey(key);
}

void Backdrop::MouseMove(int x, int y) {
  if (mOnMouse) mOnMouse(x, y);
}

}  // namespace Zestral
