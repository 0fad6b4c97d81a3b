#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/font/Font.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/CheckboxListener.h"
#include "framework/widgets/EditListener.h"
#include "framework/widgets/SliderListener.h"
#include "framework/widgets/Widget.h"
#include "tools/sampler/ControlImages.h"

namespace Zestral {

class ButtonWidget;
class Checkbox;
class EditWidget;
class HyperlinkWidget;
class Slider;
class ZestralApp;

// A whole screen of the standard controls working: buttons in both looks, a link, check boxes,
// sliders, an edit field, a button that opens a modal dialog over all of them, and lines of text
// in system and image fonts. It reports what each control tells it on its bottom line. Its
// controls join and leave the widget manager with it.
class ControlsPage : public Widget,
                     public ButtonListener,
                     public CheckboxListener,
                     public SliderListener,
                     public EditListener {
 public:
  explicit ControlsPage(ZestralApp* app);
  ~ControlsPage() override;

  // The application passes on what the page's dialog answered.
  void DialogAnswered(int buttonId);

  void AttachedToManager(WidgetManager* manager) override;
  void DetachedFromManager(WidgetManager* manager) override;
  // Clicking the page's background takes the keys back from the edit field.
  bool AcceptsFocus() override { return true; }
  void KeyDown(int key) override;
  void Draw(Graphics* g) override;

  void ButtonClicked(int id) override;
  void CheckboxToggled(int id, bool checked) override;
  void SliderMoved(int id, double value) override;
  void EditTextEntered(int id, const std::string& text) override;

  std::function<void(int key)> mOnKey;  // keys the page does not use itself

 private:
  void MakeFonts();
  void MakeControls();
  void OpenDialog();
  void Report(const std::string& text);
  void DrawSamples(Graphics* g);

  ZestralApp* mApp;
  ControlImages mImages;
  std::unique_ptr<Font> mLabelFont;
  std::unique_ptr<Font> mFixedFont;
  std::unique_ptr<Font> mFancyFont;
  std::unique_ptr<Font> mImageFont;  // null when the game's font files are not found
  std::unique_ptr<ButtonWidget> mBevelButton;
  std::unique_ptr<ButtonWidget> mImageButton;
  std::unique_ptr<HyperlinkWidget> mLink;
  std::unique_ptr<ButtonWidget> mDialogButton;
  std::unique_ptr<Checkbox> mSoundBox;
  std::unique_ptr<Checkbox> mMusicBox;
  std::unique_ptr<Slider> mSoundSlider;
  std::unique_ptr<Slider> mMusicSlider;
  std::unique_ptr<EditWidget> mNameEdit;
  std::vector<Widget*> mControls;
  std::string mStatus = "Try each control.";
};

}  // namespace Zestral
