/*
 * Tests the options dialog. The sliders change the host's volumes at once, while the checkboxes
 * start from the host's state and tell the host nothing until Done. A forced full screen refuses
 * windowed mode, each link button plays a sound and then acts, and the controls are laid out from
 * the Done button and move with the dialog. The last test covers the separate dialog that refuses
 * windowed mode.
 */
#include "game/screens/OptionsDialog.h"

#include "game/screens/WindowedRefused.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Saltmere::testing {
namespace {

class OptionsDialogTest : public ScreensTest {};

TEST_F(OptionsDialogTest, VolumesChangeAsTheSlidersMove) {
  OptionsDialog* dialog = OpenOptions();
  // The sliders open at 0.4 for music and 0.7 for effects.
  EXPECT_EQ(dialog->GetSlider(OptionsDialog::MUSIC)->mValue, 0.4);
  EXPECT_EQ(dialog->GetSlider(OptionsDialog::SOUND_FX)->mValue, 0.7);
  DragThumb(dialog->GetSlider(OptionsDialog::MUSIC), 40);
  // Each drag sets the host's volume straight away, and a long drag to the left pins it at 0.
  EXPECT_GT(host.musicVolume, 0.5);
  EXPECT_EQ(host.sfxVolume, 0.7);
  DragThumb(dialog->GetSlider(OptionsDialog::SOUND_FX), -400);
  EXPECT_EQ(host.sfxVolume, 0.0);
  // Closing the dialog does not restore the earlier volumes.
  app->CloseDialog(DIALOG_OPTIONS);  // as a cancel would: the volumes stay
  EXPECT_EQ(host.sfxVolume, 0.0);
}

struct BoxCase {
  bool windowed, customCursors;
};

TEST_F(OptionsDialogTest, BoxesStartAtTheApplicationsState) {
  for (BoxCase c : {BoxCase{true, true}, BoxCase{false, false}}) {
    host.windowed = c.windowed;
    host.customCursors = c.customCursors;
    // Built directly rather than opened, to read the boxes' first state: fullscreen is the inverse
    // of the host's windowed flag.
    OptionsDialog dialog(art.get(), &host);
    EXPECT_EQ(dialog.FullscreenChecked(), !c.windowed);
    EXPECT_EQ(dialog.CustomCursorsChecked(), c.customCursors);
  }
  EXPECT_TRUE(host.log.empty());
}

TEST_F(OptionsDialogTest, BoxesWaitForDone) {
  OptionsDialog* dialog = OpenOptions();
  ClickOn(dialog->GetBox(OptionsDialog::FULLSCREEN));
  ClickOn(dialog->GetBox(OptionsDialog::CUSTOM_CURSORS));
  EXPECT_TRUE(dialog->FullscreenChecked());
  EXPECT_FALSE(dialog->CustomCursorsChecked());
  // Toggling the boxes changes only the boxes; the host hears nothing until Done.
  EXPECT_TRUE(host.log.empty());
}

TEST_F(OptionsDialogTest, AForcedFullScreenRefusesAWindowAndStaysChecked) {
  host.windowed = false;
  host.forcedFullscreen = true;
  OptionsDialog* dialog = OpenOptions();
  ClickOn(dialog->GetBox(OptionsDialog::FULLSCREEN));
  // With full screen forced, unticking fullscreen reports the refusal at once and the box stays
  // ticked. Toggling the other box still sends nothing.
  EXPECT_EQ(host.Take(), Log{"windowed refused"});
  EXPECT_TRUE(dialog->FullscreenChecked());
  ClickOn(dialog->GetBox(OptionsDialog::CUSTOM_CURSORS));
  EXPECT_TRUE(host.log.empty());
}

TEST_F(OptionsDialogTest, LinkButtonsClickAndAct) {
  const std::pair<int, const char*> cases[] = {{OptionsDialog::LINK_HELP, "how to play"},
                                               {OptionsDialog::LINK_HIGH_SCORES, "high scores"},
                                               {OptionsDialog::LINK_SITE, "site page"}};
  OptionsDialog* dialog = OpenOptions();
  for (auto [id, action] : cases) {
    ClickOn(dialog->GetLink(id));
    // Each link plays sound 0 before its own action.
    EXPECT_EQ(host.Take(), (Log{"sound 0", action}));
  }
  EXPECT_EQ(dialog->GetLink(OptionsDialog::LINK_HELP)->mLabel, "Help");
  EXPECT_EQ(dialog->GetLink(OptionsDialog::LINK_HIGH_SCORES)->mLabel, "High Scores");
}

TEST_F(OptionsDialogTest, ControlsStandInsideTheDialogAboveDone) {
  OptionsDialog* dialog = OpenOptions();
  const int done = dialog->mYesButton->mY;
  EXPECT_EQ(dialog->mYesButton->mLabel, "DONE");
  // The two links stand 34 pixels apart above Done, and the site link spans the 380-wide dialog
  // less 38 pixels on each side.
  EXPECT_EQ(dialog->GetLink(OptionsDialog::LINK_HELP)->mY, done - 68);
  EXPECT_EQ(dialog->GetLink(OptionsDialog::LINK_SITE)->mY, done - 34);
  EXPECT_EQ(dialog->GetLink(OptionsDialog::LINK_SITE)->mWidth, 380 - 38 - 38);
  EXPECT_GE(dialog->GetLink(OptionsDialog::LINK_HELP)->mY,
            dialog->GetBox(OptionsDialog::FULLSCREEN)->mY + 20);
  EXPECT_EQ(dialog->GetSlider(OptionsDialog::MUSIC)->mY, 50 + 123);
  EXPECT_EQ(dialog->GetSlider(OptionsDialog::MUSIC)->mWidth, 380 - 192);
  // Dragged, it takes its controls along.
  dialog->Move(200, 40);
  // Move carries every control with the dialog, so offsets from its left edge and from Done are
  // the same after a drag.
  EXPECT_EQ(dialog->GetBox(OptionsDialog::CUSTOM_CURSORS)->mX, 200 + 176);
  EXPECT_EQ(dialog->GetLink(OptionsDialog::LINK_SITE)->mY, dialog->mYesButton->mY - 34);
  app->CloseDialog(DIALOG_OPTIONS);
}

TEST_F(OptionsDialogTest, TheWindowedModeMessage) {
  std::unique_ptr<GameDialog> dialog = MakeWindowedRefusedDialog(art.get());
  EXPECT_EQ(dialog->mId, DIALOG_WINDOWED_REFUSED);
  EXPECT_EQ(dialog->mDialogHeader, "Windowed Mode");
  EXPECT_EQ(dialog->mDialogLines,
            "Windowed mode is only available in 16 bit or 32 bit color mode.");
  EXPECT_EQ(dialog->mYesButton->mLabel, "OK");
  // Colour 0 of this dialog is red, and at width 380 its preferred height exceeds 100.
  EXPECT_EQ(dialog->GetColor(0), Zestral::Color(255, 0, 0));
  EXPECT_GT(dialog->GetPreferredHeight(380), 100);
}

}  // namespace
}  // namespace Saltmere::testing
