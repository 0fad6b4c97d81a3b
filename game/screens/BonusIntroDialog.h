#pragma once
#include "game/screens/NagDialog.h"

namespace Saltmere {

// The Treasure Island introduction (dialog id 13). Its button answers DialogYes(13); the
// application then stores BonusNag = !DoNotShowAgain().
//
// Made by the application's ShowBonusIntro when BonusNag is set:
//   new BonusIntroDialog(resources, bonusNag)
// then placed at x 190, y 20, width 431 and GetPreferredHeight(380), and AddDialog(13, …).
class BonusIntroDialog : public NagDialog {
 public:
  BonusIntroDialog(GameResources* resources, bool bonusNag);

 protected:
  void DrawHeading(Zestral::Graphics* g) override;
  std::vector<std::string> Lines() const override;
};

}  // namespace Saltmere
