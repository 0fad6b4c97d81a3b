// Dialogs: their buttons, answers, dragging, colours and modality.
#include "framework/widgets/Dialog.h"

#include <gtest/gtest.h>

#include "framework/graphics/DDImage.h"
#include "framework/graphics/DDInterface.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/CursorKind.h"
#include "tests/framework/controls/ControlsFixture.h"

namespace Zestral::testing {
namespace {

// Dialog id used throughout; its buttons report `ID + 2000` and `ID + 3000`, so 2005 and 3005, and
// `2005 % 1000` gives back 5 for `closeOnClick`.
constexpr int ID = 5;
// The button height these tests expect; it equals the 18-pixel height of `buttonFrame`.
constexpr int BUTTON_HEIGHT = 18;

// Opens dialogs through the application, as a game would, so that clicks reach them through the
// widget manager.
class Dialogs : public ControlsTest {
 protected:
  // Opened through the application at (100, 100), 200 x 120.
  Dialog* Open(int id, bool modal, int mode, const std::string& footer = "",
               Rect rect = Rect(100, 100, 200, 120)) {
    // Not put in `owned`, so the fixture's destructor never removes or deletes it; `AddDialog` is
    // the only place it is handed on.
    auto* dialog = new Dialog(frame.get(), buttonFrame.get(), id, modal, "Header", "The body text.",
                              footer, mode);
    dialog->Resize(rect);
    app->AddDialog(id, dialog);
    return dialog;
  }

  // 24 x 24 pixels in nine 8-pixel cells, each a different colour, so that where the frame's
  // pieces land can be seen.
  std::unique_ptr<MemoryImage> frame = CellImage(8, 3, 3);
  // 18 x 18 pixels in nine 6-pixel cells.
  std::unique_ptr<MemoryImage> buttonFrame = CellImage(6, 3, 3);
};

TEST_F(Dialogs, EachModeMakesItsButtons) {
  struct Case {
    int mode;
    const char* yes;  // nullptr: no such button
    const char* no;
  };
  // Footer mode labels its single button with the footer text, here "Continue"; mode 9 is not a
  // known mode and makes no buttons.
  const Case cases[] = {{BUTTONS_NONE, nullptr, nullptr},
                        {BUTTONS_YES_NO, "YES", "NO"},
                        {BUTTONS_OK_CANCEL, "OK", "CANCEL"},
                        {BUTTONS_FOOTER, "Continue", nullptr},
                        {9, nullptr, nullptr}};
  for (const Case& c : cases) {
    // Built on the stack and never added to the application; only the buttons it makes in its
    // constructor are checked.
    Dialog dialog(frame.get(), buttonFrame.get(), ID, false, "", "", "Continue", c.mode);
    ASSERT_EQ(dialog.mYesButton != nullptr, c.yes != nullptr) << c.mode;
    ASSERT_EQ(dialog.mNoButton != nullptr, c.no != nullptr) << c.mode;
    if (c.yes) {
      EXPECT_EQ(dialog.mYesButton->mLabel, c.yes);
      EXPECT_EQ(dialog.mYesButton->mId, ID + 2000);
    }
    if (c.no) {
      EXPECT_EQ(dialog.mNoButton->mLabel, c.no);
      EXPECT_EQ(dialog.mNoButton->mId, ID + 3000);
    }
  }
}

TEST_F(Dialogs, ButtonsSitAlongTheBottomInsideTheInsetsAndMoveWithIt) {
  // Yes/no: left = 100 + 24 = 124, the second at 124 + 72 + 8 = 204, top = 100 + 120 - 24 - 18 =
  // 178. After `Move(10, 20)` the same sums give (34, 98).
  Dialog* dialog = Open(ID, true, BUTTONS_YES_NO);
  // (200 - 24 - 24 - 8) / 2 = 72 wide; top = 100 + 120 - 24 - 18.
  EXPECT_EQ(dialog->mYesButton->GetRect(), Rect(124, 178, 72, BUTTON_HEIGHT));
  EXPECT_EQ(dialog->mNoButton->GetRect(), Rect(204, 178, 72, BUTTON_HEIGHT));
  dialog->Move(10, 20);
  EXPECT_EQ(dialog->mYesButton->GetRect(), Rect(34, 98, 72, BUTTON_HEIGHT));

  // A single button spans the whole inner width: 100 - 24 - 24 = 52 wide, top = 80 - 24 - 18 = 38.
  Dialog* single = Open(ID + 1, false, BUTTONS_FOOTER, "Go", Rect(0, 0, 100, 80));
  EXPECT_EQ(single->mYesButton->GetRect(), Rect(24, 38, 52, BUTTON_HEIGHT));
}

TEST_F(Dialogs, TheApplicationHearsTheAnswerByTheDialogsIds) {
  Dialog* dialog = Open(ID, true, BUTTONS_OK_CANCEL);
  // (150, 185) lies inside the first button's 124..196 by 178..196; (250, 185) lies inside the
  // second's 204..276.
  Click(150, 185);  // OK
  Click(250, 185);  // CANCEL
  EXPECT_EQ(app->log,
            (Log{"app pressed 2005", "app clicked 2005", "app pressed 3005", "app clicked 3005"}));
  app->log.clear();
  // An id that is neither button's produces no log line, while a held tick from its own yes button
  // is forwarded with the id unchanged.
  dialog->ButtonClicked(42);  // not one of its own
  dialog->ButtonHeldTick(ID + 2000);
  EXPECT_EQ(app->log, (Log{"app held 2005"}));
}

TEST_F(Dialogs, ClosingTheDialogFromItsOwnButtonIsSafe) {
  // The application closes dialog 2005 % 1000 = 5 while that dialog's own button is still handling
  // the click.
  app->closeOnClick = true;
  Dialog* dialog = Open(ID, true, BUTTONS_YES_NO);
  Click(150, 185);
  EXPECT_EQ(app->FindDialog(ID), nullptr);
  EXPECT_FALSE(manager->HasWidget(dialog->mYesButton.get()));
  EXPECT_FALSE(manager->HasWidget(dialog->mNoButton.get()));
  // Frames and a full draw after the close must run without reaching the removed buttons.
  Updates(2);
  manager->DrawScreen();
}

TEST_F(Dialogs, DraggingStopsEightPixelsPastEachScreenEdge) {
  struct Case {
    const char* what;
    int toX, toY;
    int left, top;
  };
  // A press at (150, 150) grips the dialog 50 pixels in from its left and top. Dragging to (170,
  // 160) therefore puts it at (120, 110), and any drag stops 8 pixels past an edge of the 640 x
  // 480 screen.
  const Case cases[] = {
      {"left", -500, 150, -8, 100},   {"right", 2000, 150, 640 - 200 + 8, 100},
      {"top", 150, -500, 100, -8},    {"bottom", 150, 2000, 100, 480 - 120 + 8},
      {"within", 170, 160, 120, 110},
  };
  for (const Case& c : cases) {
    // Non-modal and without buttons, so the press at (150, 150) lands on the dialog's body.
    Dialog* dialog = Open(ID, false, BUTTONS_NONE);
    Press(150, 150);
    // The cursor shows dragging from the press on and goes back to the pointer on release.
    EXPECT_EQ(Cursor(), CURSOR_DRAGGING);
    Drag(c.toX, c.toY);
    Release(c.toX, c.toY);
    EXPECT_EQ(Cursor(), CURSOR_POINTER);
    EXPECT_EQ(dialog->mX, c.left) << c.what;
    EXPECT_EQ(dialog->mY, c.top) << c.what;
  }
}

TEST_F(Dialogs, TheDialogFollowsEachStepOfTheDrag) {
  // The final drag to (200, 190) keeps the 50 x 40 grip: the dialog ends at (150, 140) and its yes
  // button at 150 + 24 = 174.
  Dialog* dialog = Open(ID, true, BUTTONS_YES_NO);
  Press(150, 150);
  for (int step = 1; step <= 5; ++step) Drag(150 + 10 * step, 150 + 8 * step);
  Release(200, 190);
  EXPECT_EQ(dialog->mX, 150);
  EXPECT_EQ(dialog->mY, 140);
  EXPECT_EQ(dialog->mYesButton->mX, 174);
}

TEST_F(Dialogs, AfterHittingAnEdgeTheGripIsHeldInsideTheDialog) {
  Dialog* dialog = Open(ID, false, BUTTONS_NONE);
  Press(150, 150);
  // The dialog stops at x = -8 and the grip's offset shrinks from 50 to 8, so the later drag to x
  // = 20 puts the dialog at 20 - 8 = 12.
  Drag(-500, 150);  // the grip would be far outside; it is held 8 pixels in
  Drag(20, 150);
  EXPECT_EQ(dialog->mX, 12);
}

TEST_F(Dialogs, OnlyAPlainLeftClickStartsADrag) {
  // Negative click counts and a double click must all leave the dialog where it was opened.
  for (int clickCount : {-1, -2, 2}) {
    Dialog* dialog = Open(ID, false, BUTTONS_NONE);
    Press(150, 150, clickCount);
    Drag(300, 300);
    Release(300, 300);
    EXPECT_EQ(dialog->GetRect(), Rect(100, 100, 200, 120)) << clickCount;
  }
}

TEST_F(Dialogs, ColourThreeRecoloursBothButtonLabels) {
  Dialog* dialog = Open(ID, false, BUTTONS_YES_NO);
  const Color red(255, 0, 0);
  // Colour 3 becomes colour 0 of both buttons, which the test name calls their label colour;
  // setting colour 2 leaves that colour alone.
  dialog->SetColor(3, red);
  EXPECT_EQ(dialog->mYesButton->GetColor(0), red);
  EXPECT_EQ(dialog->mNoButton->GetColor(0), red);
  dialog->SetColor(2, Color(0, 255, 0));
  EXPECT_EQ(dialog->mYesButton->GetColor(0), red);
}

TEST_F(Dialogs, AModalDialogShieldsTheWidgetsBelowItUntilClosed) {
  // Sits under the dialog's screen area but outside its rectangle, so the click is kept from it by
  // modality alone.
  auto* below = Add(new ButtonWidget(1, &listener), Rect(10, 10, 40, 20));
  Open(ID, true, BUTTONS_YES_NO);
  Click(20, 20);
  EXPECT_TRUE(listener.log.empty());
  app->CloseDialog(ID);
  Click(20, 20);
  EXPECT_EQ(listener.Take(), (Log{"pressed 1 1", "clicked 1"}));
  (void)below;
}

TEST_F(Dialogs, ClosingTheTopModalDialogMakesTheLowestIdModalTheBase) {
  // Opened in the order 9, 4, 7, side by side, so each dialog can be hit on its own.
  Open(9, true, BUTTONS_NONE, "", Rect(0, 0, 100, 100));
  Dialog* four = Open(4, true, BUTTONS_NONE, "", Rect(200, 0, 100, 100));
  Dialog* seven = Open(7, true, BUTTONS_NONE, "", Rect(400, 0, 100, 100));
  // The most recently opened modal dialog is the base; after 7 closes, 4 becomes the base even
  // though 9 was opened first.
  EXPECT_EQ(manager->mBaseModalWidget, seven);
  app->CloseDialog(7);
  EXPECT_EQ(manager->mBaseModalWidget, four);
  // Dialog 9 lies below the new base: it is not hit.
  EXPECT_EQ(manager->GetWidgetAt(50, 50), nullptr);
  EXPECT_EQ(manager->GetWidgetAt(250, 50), four);
}

// Counts pixels of one colour in the screen image inside the rectangle.
int CountPixels(DDImage* screen, const Rect& rect, const Color& color) {
  // Compares only the low 24 colour bits, ignoring alpha. There is no clipping, so `rect` must lie
  // inside the screen image.
  const uint32_t* bits = screen->GetBits();
  int count = 0;
  for (int y = rect.mY; y < rect.mY + rect.mHeight; ++y)
    for (int x = rect.mX; x < rect.mX + rect.mWidth; ++x)
      if ((bits[y * screen->GetWidth() + x] & 0xFFFFFF) == (color.ToInt() & 0xFFFFFF)) ++count;
  return count;
}

TEST_F(Dialogs, InFooterModeTheFooterIsOnlyTheButtonLabel) {
  const Color footerColour(255, 0, 255);
  struct Case {
    int mode;
    bool footerLineDrawn;
  };
  // With no buttons the footer is drawn as a line of text in colour 2; in footer mode the footer
  // text only labels the button, so no pixel in colour 2 may appear anywhere in the dialog.
  for (Case c : {Case{BUTTONS_NONE, true}, Case{BUTTONS_FOOTER, false}}) {
    Dialog* dialog = Open(ID, false, c.mode, "Footer", Rect(100, 100, 300, 200));
    dialog->SetColor(2, footerColour);
    manager->DrawScreen();
    const int drawn =
        CountPixels(app->GetDDInterface()->GetScreenImage(), dialog->GetRect(), footerColour);
    EXPECT_EQ(drawn > 0, c.footerLineDrawn) << c.mode;
    app->CloseDialog(ID);
  }
}

TEST_F(Dialogs, PreferredHeightAddsOnlyWhatIsShown) {
  Dialog bare(frame.get(), buttonFrame.get(), ID, false, "", "", "", BUTTONS_NONE);
  // The height with no header, body, footer or buttons is 48; each button row adds an 8-pixel gap
  // plus `BUTTON_HEIGHT`.
  EXPECT_EQ(bare.GetPreferredHeight(200), 48);
  Dialog buttons(frame.get(), buttonFrame.get(), ID, false, "", "", "", BUTTONS_YES_NO);
  EXPECT_EQ(buttons.GetPreferredHeight(200), 48 + 8 + BUTTON_HEIGHT);
  Dialog footerLabel(frame.get(), buttonFrame.get(), ID, false, "", "", "Go", BUTTONS_FOOTER);
  EXPECT_EQ(footerLabel.GetPreferredHeight(200), 48 + 8 + BUTTON_HEIGHT);

  // A longer body wraps to more lines in a narrower dialog.
  const std::string body = "Several words that will need more than one line when narrow.";
  Dialog text(frame.get(), buttonFrame.get(), ID, false, "Header", body, "", BUTTONS_NONE);
  // The same body wraps to more lines at 120 pixels than at 600, so the narrow dialog must be
  // taller.
  EXPECT_GT(text.GetPreferredHeight(120), text.GetPreferredHeight(600));
}

}  // namespace
}  // namespace Zestral::testing
