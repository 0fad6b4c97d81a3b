#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/DDInterface.h"
#include "platform/Window.h"

namespace Zestral {
class Widget;
}

namespace Saltmere {

// The game's 640 x 480 screen on the headless display (32 bits per pixel, as in a window), so
// that a widget is drawn through the same screen image and blitters as in play.
class SimScreen {
 public:
  // Empty when the display cannot be set up (Ready() false).
  SimScreen();
  ~SimScreen();

  bool Ready() const { return mReady; }
  Zestral::DDInterface* Display() const { return mReady ? mDisplay.get() : nullptr; }
  // Draws the widget as the widget manager does: translated to its place, clipped to it.
  void Draw(Zestral::Widget& widget);
  // Shows the screen image on the (headless) display. False when presenting failed.
  bool Present();
  // The widget's area of the screen, every pixel opaque.
  std::vector<uint32_t> Pixels(const Zestral::Widget& widget) const;

 private:
  std::unique_ptr<Platform::Window> mWindow;
  std::unique_ptr<Zestral::DDInterface> mDisplay;
  bool mReady = false;
};

// The widget's pixels as a PNG file; false when it cannot be written.
bool WriteShot(SimScreen& screen, Zestral::Widget& widget, const std::string& path);

}  // namespace Saltmere
