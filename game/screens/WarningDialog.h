#pragma once
#include "game/screens/NagDialog.h"

namespace Saltmere {

// The warning that introduces a new kind of enemy (dialog id 14): "BEWARE!" and the three lines
// of its kind (WarningKind: buccaneer, ghost ship, sea monster, whirlpools). Its button answers
// DialogYes(14); the application then sets that kind's flag to !DoNotShowAgain().
//
// Made by the application's ShowWarning(kind) when the kind's flag is set:
//   new WarningDialog(resources, kind, flagOfKind)
// then placed at x 220, y 70, width 370 and GetPreferredHeight(380), and AddDialog(14, …).
// A kind outside 0..3 shows no lines (the application makes none for it).
class WarningDialog : public NagDialog {
 public:
  WarningDialog(GameResources* resources, int kind, bool flagOfKind);

  int Kind() const { return mKind; }

 protected:
  void DrawHeading(Zestral::Graphics* g) override;
  std::vector<std::string> Lines() const override;

 private:
  int mKind;
};

}  // namespace Saltmere
