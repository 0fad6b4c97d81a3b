/*
 * Makes the windowed-mode refusal as a plain GameDialog with an OK footer.
 */
#include "game/screens/WindowedRefused.h"

#include "game/board/GameIds.h"

namespace Saltmere {

std::unique_ptr<GameDialog> MakeWindowedRefusedDialog(GameResources* resources) {
  auto dialog = std::make_unique<GameDialog>(
      resources, DIALOG_WINDOWED_REFUSED, true, "Windowed Mode",
      "Windowed mode is only available in 16 bit or 32 bit color mode.", "OK",
      Zestral::BUTTONS_FOOTER);
  dialog->ApplyGameStyle();
  // Set after ApplyGameStyle, so the red stands over the style's colour 0.
  dialog->SetColor(0, Zestral::Color(255, 0, 0));
  return dialog;
}

}  // namespace Saltmere
