/*
 * Gives the simulator a 640 x 480 screen on the headless backend and draws widgets onto it. The
 * constructor makes the window and display, and every later call checks mReady first, doing
 * nothing or returning empty when setup failed. WriteShot draws a widget, reads back its rectangle
 * and saves that as a PNG.
 */
#include "tools/sim/SimScreen.h"

#include "framework/graphics/DDImage.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/Widget.h"
#include "platform/Backend.h"
#include "platform/PngFile.h"

namespace Saltmere {

namespace {

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;

}  // namespace

SimScreen::SimScreen() {
  // One headless backend for the process: another screen may still have its window on it.
  Platform::Backend& backend = Platform::GetBackend().IsHeadless()
                                   ? Platform::GetBackend()
                                   : Platform::SelectBackend(Platform::BackendKind::HEADLESS);
  mWindow = backend.CreateWindow({"saltmere-sim", SCREEN_WIDTH, SCREEN_HEIGHT, false});
  if (!mWindow) return;
  mDisplay = std::make_unique<Zestral::DDInterface>(SCREEN_WIDTH, SCREEN_HEIGHT);
  // The screen is ready only when the display initialises successfully on the window.
  mReady = mDisplay->Init(mWindow.get(), true) == Zestral::DDInterface::RESULT_OK;
}

SimScreen::~SimScreen() = default;

void SimScreen::Draw(Zestral::Widget& widget) {
  if (!mReady) return;
  // Each draw makes a fresh Graphics on the screen image, so no translation or clip carries over
  // between draws.
  Zestral::Graphics g(mDisplay->GetScreenImage());
  g.Translate(widget.mX, widget.mY);
  g.ClipRect(0, 0, widget.mWidth, widget.mHeight);
  widget.Draw(&g);
}

bool SimScreen::Present() { return mReady && mDisplay->Redraw(); }

std::vector<uint32_t> SimScreen::Pixels(const Zestral::Widget& widget) const {
  std::vector<uint32_t> out;
  if (!mReady) return out;
  Zestral::DDImage* screen = mDisplay->GetScreenImage();
  const uint32_t* bits = screen->GetBits();
  // Pixels are read row by row from the widget's top-left in screen coordinates. The rectangle
  // must lie inside the 640 x 480 screen.
  for (int y = widget.mY; y < widget.mY + widget.mHeight; ++y)
    for (int x = widget.mX; x < widget.mX + widget.mWidth; ++x)
      out.push_back(bits[y * screen->GetWidth() + x] | 0xFF000000u);
  return out;
}

bool WriteShot(SimScreen& screen, Zestral::Widget& widget, const std::string& path) {
  if (!screen.Ready()) return false;
  screen.Draw(widget);
  return Platform::WritePng(path, screen.Pixels(widget), widget.mWidth, widget.mHeight);
}

}  // namespace Saltmere
