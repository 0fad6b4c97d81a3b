#pragma once
#include <string>

#include "framework/widgets/Dialog.h"

namespace Saltmere {

class GameResources;

// Told of every pointer movement over a game dialog, in screen x and dialog-relative y, so that
// the side panel's eyes keep following the pointer (the side panel implements it).
class PointerFollower {
 public:
  virtual ~PointerFollower() = default;
  virtual void PointerMoved(int x, int y) = 0;
};

// The game's dialog: the framework dialog on the "dialog" frame with "dbuttonblack" buttons and
// the skull centred on its top edge. Every dialog of the game derives from it.
class GameDialog : public Zestral::Dialog {
 public:
  GameDialog(GameResources* resources, int id, bool modal, const std::string& header,
             const std::string& lines, const std::string& footer, int buttonMode);

  // The game's colours, fonts and insets.
  void ApplyGameStyle();
  // The same, with small serif button labels and black body text (options, level complete,
  // warnings, the Treasure Island introduction).
  void ApplyBoardStyle();
  // The buttons' face from another table image (several dialogs use "optionsbutton").
  void SetButtonImage(int imageId);
  // The height that keeps `contentBottom` (a y inside the dialog) clear of the buttons, for
  // dialogs that draw their own content below the header.
  int HeightBelow(int contentBottom);

  void Draw(Zestral::Graphics* g) override;
  void MouseMove(int x, int y) override;

  GameResources* mResources;
  PointerFollower* mPointerFollower = nullptr;  // not owned; may be null
};

}  // namespace Saltmere
