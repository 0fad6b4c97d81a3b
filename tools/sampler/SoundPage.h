#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/font/Font.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/SliderListener.h"
#include "framework/widgets/Widget.h"
#include "tools/sampler/ControlImages.h"

namespace Zestral {

class ButtonWidget;
class Slider;
class ZestralApp;

// Every sound in the game data's sounds folder as a button that plays it, with the volume and
// pan the page's sliders give each play, and the music module started at a few of its orders,
// stopped, and set louder or softer. Sounds and music load through the application's own
// managers when the page is made; without an audio device the page still shows everything and
// says why nothing plays. Its controls join and leave the widget manager with it, and the music
// stops when it leaves.
class SoundPage : public Widget, public ButtonListener, public SliderListener {
 public:
  explicit SoundPage(ZestralApp* app);
  ~SoundPage() override;

  void AttachedToManager(WidgetManager* manager) override;
  void DetachedFromManager(WidgetManager* manager) override;
  bool AcceptsFocus() override { return true; }
  void KeyDown(int key) override;
  void Draw(Graphics* g) override;

  void ButtonClicked(int id) override;
  void SliderMoved(int id, double value) override;

  std::function<void(int key)> mOnKey;  // keys the page does not use itself

 private:
  void LoadSounds();
  void MakeSoundButtons();
  void MakeMusicControls();
  void MakeSliders();
  void PlaySound(size_t index);
  void PlayMusicFrom(int order);
  void StopMusic();
  int Pan() const;
  void Report(const std::string& text);

  ZestralApp* mApp;
  ControlImages mImages;
  std::unique_ptr<Font> mLabelFont;
  std::unique_ptr<Font> mTitleFont;
  std::vector<std::string> mNames;  // shown; the sound id is the index
  std::vector<bool> mLoaded;
  size_t mUnshown = 0;  // sounds found beyond what the page has room (or ids) for
  bool mMusicLoaded = false;
  bool mHasOutput = false;
  std::vector<std::unique_ptr<ButtonWidget>> mButtons;
  std::unique_ptr<Slider> mVolumeSlider;
  std::unique_ptr<Slider> mPanSlider;
  std::unique_ptr<Slider> mMusicSlider;
  std::vector<Widget*> mControls;
  std::string mStatus;
};

}  // namespace Zestral
