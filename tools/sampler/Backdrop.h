#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/widgets/Widget.h"

namespace Zestral {

class Font;

// The sampler's whole-screen background: a band of every hue, a title and the help lines. It
// holds the keyboard focus and hands every key and mouse position to the application.
class Backdrop : public Widget {
 public:
  Backdrop(Font* font, std::vector<std::string> helpLines);
  bool AcceptsFocus() override { return true; }
  void Draw(Graphics* g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;

  std::function<void(int key)> mOnKey;
  std::function<void(int x, int y)> mOnMouse;

 private:
  Font* mFont;
  std::vector<std::string> mHelpLines;
};

}  // namespace Zestral
