#pragma once
#include <memory>
#include <string>

#include "framework/font/Font.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/Widget.h"

namespace Zestral {

class Image;

// A push button reporting to its listener by id: drawn from images (normal, over, down,
// disabled) or, with none, as a grey bevelled box. Only a release over the button is a click.
// Colours: 0 label, 1 label while the mouse is over it (or it is pressed).
class ButtonWidget : public Widget {
 public:
  ButtonWidget(int id, ButtonListener* listener);
  ~ButtonWidget() override;

  // Keeps a copy of the font.
  virtual void SetFont(Font* font);
  // Held down with the mouse over it, and enabled.
  virtual bool IsButtonDown();

  void SetDisabled(bool disabled) override;
  void Draw(Graphics* g) override;
  void Update() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(int x, int y, int clickCount) override;
  using Widget::MouseUp;
  void MouseUp(int x, int y) override;

  int mId;
  std::string mLabel;
  std::unique_ptr<Font> mFont;
  Image* mButtonImage = nullptr;
  Image* mOverImage = nullptr;
  Image* mDownImage = nullptr;
  Image* mDisabledImage = nullptr;
  bool mInverted = false;  // shows the pressed look when up and the normal look when pressed
  bool mHidden = false;
  ButtonListener* mButtonListener;
  // The highlight fades by the step on each update after the mouse left; a step of 0 or less
  // would never finish, so it ends the highlight at once.
  double mOverAlpha = 0.0;
  double mOverAlphaFadeStep = 1.0;

 private:
  bool LooksPressed();
  void DrawBevelledBox(Graphics* g, bool pressed);
  void DrawImageFace(Graphics* g, bool pressed);
  void DrawLabel(Graphics* g, const Color& color, bool pressed);
};

}  // namespace Zestral
