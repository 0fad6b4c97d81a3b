#pragma once
#include <memory>
#include <vector>

#include "framework/widgets/Checkbox.h"
#include "framework/widgets/CheckboxListener.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/Slider.h"
#include "framework/widgets/SliderListener.h"
#include "game/screens/GameDialog.h"

namespace Saltmere {

class OptionsHost;

// The options dialog (DIALOG_OPTIONS): music and sound-effect volumes that change as the sliders
// move, Fullscreen and Custom Cursors boxes that the application reads when DONE is pressed, and
// buttons to the how-to-play screen, the high scores and the page about the game.
class OptionsDialog : public GameDialog,
                      public Zestral::SliderListener,
                      public Zestral::CheckboxListener {
 public:
  enum LinkId { LINK_HELP = 0, LINK_HIGH_SCORES = 2, LINK_SITE = 3 };
  enum ControlId { MUSIC = 0, SOUND_FX = 1 };            // sliders
  enum BoxId { FULLSCREEN = 0, CUSTOM_CURSORS = 1 };     // check boxes

  OptionsDialog(GameResources* resources, OptionsHost* host);
  ~OptionsDialog() override;

  bool FullscreenChecked() { return mBoxes[FULLSCREEN]->IsChecked(); }
  bool CustomCursorsChecked() { return mBoxes[CUSTOM_CURSORS]->IsChecked(); }
  Zestral::DialogButton* GetLink(int id);
  Zestral::Slider* GetSlider(int id) { return mSliders[id].get(); }
  Zestral::Checkbox* GetBox(int id) { return mBoxes[id].get(); }

  // Room for the controls above the DONE button.
  int GetPreferredHeight(int width) override;
  void AttachedToManager(Zestral::WidgetManager* manager) override;
  void DetachedFromManager(Zestral::WidgetManager* manager) override;
  using GameDialog::Resize;
  void Resize(int x, int y, int width, int height) override;
  void Draw(Zestral::Graphics* g) override;

  using GameDialog::ButtonPressed;
  void ButtonPressed(int id) override;
  void ButtonClicked(int id) override;
  void SliderMoved(int id, double value) override;
  void CheckboxToggled(int id, bool checked) override;

 private:
  void MakeControls();
  std::vector<Zestral::Widget*> Controls();
  void DrawLabels(Zestral::Graphics* g);

  OptionsHost* mHost;
  std::vector<std::unique_ptr<Zestral::DialogButton>> mLinks;
  std::unique_ptr<Zestral::Slider> mSliders[2];
  std::unique_ptr<Zestral::Checkbox> mBoxes[2];
};

}  // namespace Saltmere
