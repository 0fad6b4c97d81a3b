// Each control kind in a known state, drawn by the widget manager into the headless screen and
// compared with a picture kept in expected/. When a look changes on purpose, write the pictures
// again with
//   SALTMERE_WRITE_SCREENSHOTS=1 ctest -R Screenshots
// and look at them before committing. Pictures without system-font text must match exactly;
// FreeType's anti-aliasing may differ a little between versions, so those with it only have to
// match closely.
#include <gtest/gtest.h>

#include "framework/font/ImageFont.h"
#include "framework/graphics/DDImage.h"
#include "framework/graphics/DDInterface.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/Checkbox.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/EditWidget.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "framework/widgets/Slider.h"
#include "platform/PngFile.h"
#include "tests/framework/controls/ControlsFixture.h"
#include "tests/framework/controls/ScreenshotMatch.h"

namespace Zestral::testing {
namespace {

// A plain coloured floor under the controls, so that every screen pixel is known.
class Floor : public Widget {
 public:
  // Fills the widget's whole area with one fixed colour.
  void Draw(Graphics* g) override {
    g->SetColor(Color(30, 60, 90));
    g->FillRect(0, 0, mWidth, mHeight);
  }
};

class Screenshots : public ControlsTest {
 public:
  Screenshots() {
    // Added first and covering the 640 x 480 screen, so every control added later lies over it.
    Add(new Floor(), Rect(0, 0, 640, 480));
    // Loaded from a path relative to the working directory; `SetUp` checks that it found its data.
    imageFont = std::make_unique<ImageFont>(app.get(), "data\\font1.txt");
  }
  void SetUp() override {
    // A fatal failure in `SetUp` stops gtest from running the test body, so no picture is compared
    // or written with an empty font.
    ASSERT_GT(imageFont->StringWidth("A"), 0) << "the game's data folder was not found";
  }

  void ExpectLooksLike(const std::string& name, const Rect& area, Match match) {
    // Pictures live under `SALTMERE_TEST_DIR/expected/`, named after the case, with ".png" added.
    ExpectScreenLooksLike(*app, std::string(SALTMERE_TEST_DIR) + "/expected/" + name + ".png",
                          area, match);
  }

  std::unique_ptr<ImageFont> imageFont;
  std::unique_ptr<MemoryImage> face = CellImage(6, 3, 3);
  // The same size as the 80 x 26 buttons it is laid over.
  std::unique_ptr<MemoryImage> over = SolidImage(80, 26, Color(200, 120, 40));
};

TEST_F(Screenshots, BevelledButtonsUpAndPressed) {
  auto* up = Add(new ButtonWidget(1, &listener), Rect(10, 10, 80, 26));
  up->mLabel = "Play";
  auto* down = Add(new ButtonWidget(2, &listener), Rect(100, 10, 80, 26));
  down->mLabel = "Held";
  // Pressed and never released, so the second button is drawn held down while the first stays up;
  // system-font labels allow only a close match.
  Press(140, 20);
  ExpectLooksLike("bevelled_buttons", Rect(0, 0, 190, 46), Match::CLOSE);
}

TEST_F(Screenshots, ImageButtonHalfFadedWithImageFontLabel) {
  auto* button = Add(new ButtonWidget(1, &listener), Rect(10, 10, 80, 26));
  // A local image that is still alive when `ExpectLooksLike` draws the button.
  auto plain = SolidImage(80, 26, Color(60, 90, 40));
  button->mButtonImage = plain.get();
  button->mOverImage = over.get();
  // Half of `over` is blended over `plain`; the image-font label keeps this picture exact.
  button->mOverAlpha = 0.5;
  button->mLabel = "Sail";
  button->SetFont(imageFont.get());
  button->SetColor(0, Color(255, 255, 0));
  ExpectLooksLike("image_button", Rect(0, 0, 100, 46), Match::EXACT);
}

TEST_F(Screenshots, DialogButtonPressedWithImageFontLabel) {
  auto* button = Add(new DialogButton(face.get(), 1, &listener), Rect(10, 10, 100, 30));
  button->mLabel = "OK";
  button->SetFont(imageFont.get());
  // Pressed and held, so the button is drawn in its pressed state.
  Press(50, 20);
  ExpectLooksLike("dialog_button", Rect(0, 0, 120, 50), Match::EXACT);
}

TEST_F(Screenshots, HyperlinkUnderTheMouse) {
  auto* link = Add(new HyperlinkWidget(1, &listener), Rect(10, 10, 120, 24));
  link->mLabel = "quillfox games";
  link->mOverColor = Color(255, 200, 0);
  link->mUnderlineSize = 2;
  // The mouse rests on the link, so its label is drawn in `mOverColor` with a 2-pixel underline.
  Move(60, 20);
  ExpectLooksLike("hyperlink", Rect(0, 0, 140, 44), Match::CLOSE);
}

TEST_F(Screenshots, CheckboxesCheckedAndNot) {
  auto off = CellImage(4, 3, 3);
  // Both images are 12 x 12, the size of each checkbox; only the second box is checked.
  auto on = SolidImage(12, 12, Color(240, 240, 240));
  Add(new Checkbox(off.get(), on.get(), 1, &listener), Rect(10, 10, 12, 12));
  Add(new Checkbox(off.get(), on.get(), 2, &listener), Rect(30, 10, 12, 12))->SetChecked(true);
  ExpectLooksLike("checkboxes", Rect(0, 0, 52, 32), Match::EXACT);
}

TEST_F(Screenshots, SliderAtAThird) {
  auto track = CellImage(5, 3, 1);
  auto thumb = SolidImage(8, 14, Color(250, 250, 250));
  // A 103-pixel track with the value set to one third.
  Add(new Slider(track.get(), thumb.get(), 1, &listener), Rect(10, 10, 103, 16))->SetValue(1.0 / 3);
  ExpectLooksLike("slider", Rect(0, 0, 123, 36), Match::EXACT);
}

TEST_F(Screenshots, DialogWithImageFonts) {
  auto frame = CellImage(10, 3, 3);
  auto* dialog =
      new Dialog(frame.get(), face.get(), 1, true, "Level complete",
                 "Every pirate is sunk. Sail on to the next sea?", "", BUTTONS_OK_CANCEL);
  dialog->SetHeaderFont(imageFont.get());
  dialog->SetLinesFont(imageFont.get());
  dialog->SetButtonFont(imageFont.get());
  // Sized to the height it asks for at 300 pixels wide; the compared area adds a 20-pixel margin
  // of floor on each side, 20 + 300 + 20 = 340 wide.
  dialog->Resize(20, 20, 300, dialog->GetPreferredHeight(300));
  app->AddDialog(1, dialog);
  ExpectLooksLike("dialog", Rect(0, 0, 340, dialog->mHeight + 40), Match::EXACT);
}

TEST_F(Screenshots, DialogWithSystemFontsAndFooter) {
  auto frame = CellImage(10, 3, 3);
  auto* dialog = new Dialog(frame.get(), face.get(), 1, true, "Leave the game?",
                            "Your ship is saved and waits for you.", "Sure?", BUTTONS_YES_NO);
  dialog->Resize(20, 20, 300, dialog->GetPreferredHeight(300));
  app->AddDialog(1, dialog);
  // Header, body, footer and button labels use system fonts here, so only a close match is asked.
  ExpectLooksLike("dialog_system_fonts", Rect(0, 0, 340, dialog->mHeight + 40), Match::CLOSE);
}

TEST_F(Screenshots, EditFieldWithASelection) {
  auto* edit = Add(new EditWidget(1, &listener), Rect(10, 10, 160, 22));
  manager->SetFocus(edit);
  edit->SetText("Captain Wren");
  // Home and then seven Shift+Right presses select "Captain", the first seven characters; the
  // field has focus, so the selection is drawn.
  Key(Platform::VK_HOME);
  manager->KeyDown(Platform::VK_SHIFT);
  for (int i = 0; i < 7; ++i) Key(Platform::VK_RIGHT);
  manager->KeyUp(Platform::VK_SHIFT);
  ExpectLooksLike("edit_field", Rect(0, 0, 180, 42), Match::CLOSE);
}

}  // namespace
}  // namespace Zestral::testing
