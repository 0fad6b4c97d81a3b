#pragma once
#include <memory>

#include "framework/app/ZestralApp.h"

namespace Zestral {

class Backdrop;
class ClickPad;
class ControlsPage;
class DDImage;
class DragTile;
class Font;
class MemoryImage;
class SoundPage;
class TextLine;

// A small application on the framework that shows, as a player would see it, that the window,
// its scaling, full screen, cursors, drawing and redrawing work: a colour band and text, a pad to
// click, a tile to drag, a line reporting the last event; F2 and F3 open the controls and sound pages.
// Each piece is its own widget, so more can be added (fonts, art).
class SamplerApp : public ZestralApp {
 public:
  SamplerApp();
  ~SamplerApp() override;

  void Init() override;
  // The controls page's dialog answers here.
  void ButtonClicked(int id) override;

  // Screen positions the window test clicks.
  static constexpr Rect kPadRect{40, 100, 120, 120};
  static constexpr Rect kTileStart{240, 100, 128, 128};

 private:
  void BuildScreen();
  void KeyPressed(int key);
  void Report(const std::string& text);
  void ToggleSoftwareCursor();
  void ToggleControlsPage();
  void ToggleSoundPage();
  void ShowPage(Widget* page);

  std::unique_ptr<Font> mFont;
  std::unique_ptr<DDImage> mChecker;
  std::unique_ptr<MemoryImage> mDisc;
  std::unique_ptr<MemoryImage> mPointer;
  std::unique_ptr<Backdrop> mBackdrop;
  std::unique_ptr<ClickPad> mPad;
  std::unique_ptr<DragTile> mTile;
  std::unique_ptr<TextLine> mStatus;
  std::unique_ptr<ControlsPage> mControlsPage;
  std::unique_ptr<SoundPage> mSoundPage;
};

}  // namespace Zestral
