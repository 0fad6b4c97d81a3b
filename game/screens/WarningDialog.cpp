/*
 * Supplies a NagDialog with the "BEWARE!" heading and the three text lines of one warning kind,
 * picked by the kind's index into a fixed table.
 */
#include "game/screens/WarningDialog.h"

#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/screens/ScreenText.h"

namespace Saltmere {

namespace {

// One row per kind, indexed by mKind, and each row holds exactly three lines.
const char* const WARNING_LINES[WARNING_COUNT][3] = {
    {"Beware the Blue Buccaneer! This crazed", "corsair packs a punch with twin cannons",
     "of his own!"},
    {"Beware the Flying Dutchman! This deadly", "ghost ship will try to avoid your guns.",
     "Good luck tricking it!"},
    {"Beware the Sea Monster! This leviathan", "from the briny deep is invulnerable to",
     "your cannons! Steer clear!"},
    {"Ahoy, stormy seas ahead! The whirlpools", "will now appear and disappear at regular",
     "intervals. Watch the timing carefully!"},
};

}  // namespace

WarningDialog::WarningDialog(GameResources* resources, int kind, bool flagOfKind)
    : NagDialog(resources, DIALOG_WARNING, "Warning", "Ready!", flagOfKind, {145, 165, 185}),
      mKind(kind) {
  SetButtonImage(IMAGE_OPTIONSBUTTON);
}

void WarningDialog::DrawHeading(Zestral::Graphics* g) {
  // The heading is centred on half the dialog's width, at y 112, in white.
  DrawCentred(g, mResources->GetFont(FONT_LARGE_SERIF), "BEWARE!", mWidth / 2, 112,
              Zestral::Color::White);
}

std::vector<std::string> WarningDialog::Lines() const {
  // An out-of-range kind returns no lines instead of reading past the table, so only the heading
  // and button show.
  if (mKind < 0 || mKind >= WARNING_COUNT) return {};
  const auto& lines = WARNING_LINES[mKind];
  return {lines[0], lines[1], lines[2]};
}

}  // namespace Saltmere
