#pragma once
#include <memory>
#include <vector>

#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/Widget.h"

namespace Saltmere {

class GameResources;
class PirateHead;
class TitleHost;

// The title screen where a game begins: three ship's wheels choose the difficulty, NEW GAME and
// TUTORIAL start play once the pirate has had his say. Its buttons stand relative to where the
// application places it.
class TitleScreen : public Zestral::Widget, public Zestral::ButtonListener {
 public:
  enum ButtonId { NEW_GAME = 0, TUTORIAL = 1, WHEEL_EASY = 11, WHEEL_MEDIUM, WHEEL_HARD };
  // The two start buttons wait this many updates, so that the greeting comes first.
  static constexpr int GREETING_UPDATE = 60;

  TitleScreen(GameResources* resources, TitleHost* host, PirateHead* head);
  ~TitleScreen() override;

  int PendingDifficulty() const { return mPendingDifficulty; }
  bool IsStarting() const { return mStarting; }
  Zestral::ButtonWidget* GetButton(int id);

  void AttachedToManager(Zestral::WidgetManager* manager) override;
  void DetachedFromManager(Zestral::WidgetManager* manager) override;
  void Update() override;
  void Draw(Zestral::Graphics* g) override;
  void ButtonClicked(int id) override;

 private:
  struct TitleButton {
    int id;
    std::unique_ptr<Zestral::ButtonWidget> widget;
    std::unique_ptr<Zestral::MemoryImage> face;      // the chosen wheel's look
    std::unique_ptr<Zestral::MemoryImage> overFace;  // hovered and pressed
  };

  void MakeButtons();
  void ShowChosenWheel();
  void EnableStartButtons(bool enabled);
  void Begin(bool tutorial);
  void Heading(Zestral::Graphics* g, const char* text, int baseline);
  void Hint(Zestral::Graphics* g, const char* text, int baseline);

  GameResources* mResources;
  TitleHost* mHost;
  PirateHead* mHead;
  std::vector<TitleButton> mButtons;
  int mPendingDifficulty;
  bool mStarting = false;
};

}  // namespace Saltmere
