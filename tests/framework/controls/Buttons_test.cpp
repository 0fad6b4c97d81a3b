// Push buttons and links through the widget manager: what the listener hears, and the look.
#include <gtest/gtest.h>

#include "framework/font/SysFont.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/CursorKind.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "tests/framework/controls/ControlsFixture.h"

namespace Zestral::testing {
namespace {

// Button id, which appears in every listener line, as in 'pressed 7 1'.
constexpr int ID = 7;
// The rect is x, y, width and height, so the button covers 100..159 across and 100..123 down, and
// (120, 110) lies inside it.
const Rect BUTTON_RECT(100, 100, 60, 24);
constexpr int INSIDE_X = 120, INSIDE_Y = 110;

class Buttons : public ControlsTest {
 protected:
  Buttons() { button = Add(new ButtonWidget(ID, &listener), BUTTON_RECT); }
  ButtonWidget* button;
};

// A press reports 'pressed' at once; 'clicked' follows only when the release lands over the
// button, even after the mouse has left and come back.
TEST_F(Buttons, OnlyAReleaseOverTheButtonIsAClick) {
  Press(INSIDE_X, INSIDE_Y);
  Drag(300, 300);
  Release(300, 300);
  EXPECT_EQ(listener.Take(), (Log{"pressed 7 1"}));

  Press(INSIDE_X, INSIDE_Y);
  Drag(300, 300);
  Drag(INSIDE_X, INSIDE_Y);  // back over it before letting go
  Release(INSIDE_X, INSIDE_Y);
  EXPECT_EQ(listener.Take(), (Log{"pressed 7 1", "clicked 7"}));
}

TEST_F(Buttons, ThePressCarriesTheClickCode) {
  // The press line carries the click count as given, negative counts included.
  for (int clickCount : {1, 2, -1, -2}) {
    Click(INSIDE_X, INSIDE_Y, clickCount);
    EXPECT_EQ(listener.Take().front(), "pressed 7 " + std::to_string(clickCount));
  }
}

TEST_F(Buttons, ADisabledButtonSendsNothing) {
  // A disabled button ignores clicks from the manager and also a direct MouseDown, over flag,
  // updates and MouseUp, so the listener hears nothing.
  button->SetDisabled(true);
  Click(INSIDE_X, INSIDE_Y);
  // Even handed the events directly, as a manager that had it down would.
  button->MouseDown(5, 5, 1);
  button->mIsOver = true;
  Updates(2);
  button->MouseUp(5, 5);
  EXPECT_TRUE(listener.log.empty());
}

TEST_F(Buttons, RemovingAHeldButtonCancelsTheClick) {
  Press(INSIDE_X, INSIDE_Y);
  // Removing a pressed button clears its down state, so after it is added back the release is not
  // a click.
  manager->RemoveWidget(button);
  manager->AddWidget(button);
  Release(INSIDE_X, INSIDE_Y);
  EXPECT_EQ(listener.Take(), (Log{"pressed 7 1"}));
}

// Each update while the button is down and the mouse over it gives one 'held' line; dragged off,
// updates give none until the mouse returns.
TEST_F(Buttons, HeldTicksComeOnlyWhileTheMouseIsOverIt) {
  Press(INSIDE_X, INSIDE_Y);
  // Drops the 'pressed' line so that only held ticks are counted.
  listener.Take();
  Updates(3);
  EXPECT_EQ(listener.Take().size(), 3u);
  Drag(300, 300);
  Updates(3);
  EXPECT_TRUE(listener.Take().empty());
  Drag(INSIDE_X, INSIDE_Y);
  Updates(1);
  EXPECT_EQ(listener.Take(), (Log{"held 7"}));
}

// mOverAlpha stays 1 while over; after leaving, each update subtracts the step until it reaches 0:
// 0.25 takes 4 updates, 0.3 also 4 since three steps leave 0.1, and a step of 0 or below clears it
// in one.
TEST_F(Buttons, TheOverHighlightFadesByTheStepAfterTheMouseLeaves) {
  auto face = SolidImage(60, 24, Color(0, 0, 200));
  auto over = SolidImage(60, 24, Color(200, 0, 0));
  button->mButtonImage = face.get();
  button->mOverImage = over.get();
  struct Case {
    double step;
    int updatesToFade;
  };
  for (Case c : {Case{1.0, 1}, Case{0.25, 4}, Case{0.3, 4}, Case{0.0, 1}, Case{-1.0, 1}}) {
    button->mOverAlphaFadeStep = c.step;
    Move(INSIDE_X, INSIDE_Y);
    Updates(5);
    EXPECT_EQ(button->mOverAlpha, 1.0) << "no fading while over";
    Move(300, 300);
    int updates = 0;
    // The cap of 100 updates ends the loop if alpha never reaches 0.
    while (button->mOverAlpha > 0 && updates < 100) {
      EXPECT_TRUE(manager->UpdateFrame()) << "each fade step redraws";
      ++updates;
    }
    EXPECT_EQ(updates, c.updatesToFade) << "step " << c.step;
    EXPECT_EQ(button->mOverAlpha, 0.0);
    EXPECT_FALSE(manager->UpdateFrame()) << "faded: nothing more to redraw";
  }
}

// Draws the button alone into a fresh image and returns the pixel at (x, y) of the button.
uint32_t DrawnPixel(ButtonWidget& button, int x, int y) {
  // Pixels are stored row by row with the button's width as the stride, so (x, y) is at y * width
  // + x.
  return DrawnAlone(button)->GetBits()[y * button.mWidth + x];
}

// Pressed falls back to the over image and then to the face, down but dragged off looks over,
// disabled without its image shows the face, and inverted makes over-but-up look pressed.
TEST_F(Buttons, ImageFacesFollowTheState) {
  auto face = SolidImage(60, 24, Color(0, 0, 200));
  auto over = SolidImage(60, 24, Color(200, 0, 0));
  auto down = SolidImage(60, 24, Color(0, 200, 0));
  auto disabled = SolidImage(60, 24, Color(90, 90, 90));
  button->mButtonImage = face.get();
  struct Case {
    const char* what;
    bool withOver, withDown, withDisabled;
    bool isOver, isDown, isDisabled, inverted;
    Color expected;  // at (1, 1), inside every face
  };
  const Case cases[] = {
      {"plain", true, true, true, false, false, false, false, Color(0, 0, 200)},
      {"over", true, true, true, true, false, false, false, Color(200, 0, 0)},
      {"pressed", true, true, true, true, true, false, false, Color(0, 200, 0)},
      {"pressed without down image shows over", true, false, true, true, true, false, false,
       Color(200, 0, 0)},
      {"pressed with neither shows the face", false, false, true, true, true, false, false,
       Color(0, 0, 200)},
      {"down but dragged off looks over", true, true, true, false, true, false, false,
       Color(200, 0, 0)},
      {"disabled", true, true, true, false, false, true, false, Color(90, 90, 90)},
      {"disabled without its image", true, true, false, false, false, true, false,
       Color(0, 0, 200)},
      {"inverted shows pressed when up", true, true, true, true, false, false, true,
       Color(0, 200, 0)},
  };
  for (const Case& c : cases) {
    button->mOverImage = c.withOver ? over.get() : nullptr;
    button->mDownImage = c.withDown ? down.get() : nullptr;
    button->mDisabledImage = c.withDisabled ? disabled.get() : nullptr;
    button->mIsOver = c.isOver;
    button->mIsDown = c.isDown;
    button->mDisabled = c.isDisabled;
    button->mInverted = c.inverted;
    // Zero alpha keeps the fading highlight out of the sampled pixel.
    button->mOverAlpha = 0;
    EXPECT_EQ(Color(DrawnPixel(*button, 1, 1)), c.expected) << c.what;
  }
}

TEST_F(Buttons, TheFadingHighlightBlendsOverTheFace) {
  auto face = SolidImage(60, 24, Color(0, 0, 200));
  auto over = SolidImage(60, 24, Color(200, 0, 0));
  button->mButtonImage = face.get();
  button->mOverImage = over.get();
  button->mOverAlpha = 0.5;
  // At alpha 0.5 the over image is blended onto the face, so the pixel has some red and some, but
  // not all, of the face's blue.
  const Color mixed(DrawnPixel(*button, 1, 1));
  // Part face, part highlight.
  EXPECT_GT(mixed.mRed, 0) << mixed.mBlue;
  EXPECT_LT(mixed.mBlue, 200);
  EXPECT_GT(mixed.mBlue, 0);
}

// Without images the button draws a two-pixel bevel: up, the outer rows are white at the top and
// black at the bottom, with face and grey just inside; pressed swaps the pairs, while the middle
// stays the face colour.
TEST_F(Buttons, WithoutImagesTheBevelFlipsWhenPressed) {
  const uint32_t white = Color::White.ToInt(), black = Color::Black.ToInt();
  const uint32_t grey = Color(132, 132, 132).ToInt(), face = Color(212, 212, 212).ToInt();
  struct Case {
    bool pressed;
    uint32_t topLeft, bottomRight, innerTop, innerBottom, middle;
  };
  for (Case c :
       {Case{false, white, black, face, grey, face}, Case{true, black, white, grey, face, face}}) {
    button->mIsDown = button->mIsOver = c.pressed;
    EXPECT_EQ(DrawnPixel(*button, 10, 0), c.topLeft);
    EXPECT_EQ(DrawnPixel(*button, 10, 23), c.bottomRight);
    EXPECT_EQ(DrawnPixel(*button, 10, 1), c.innerTop);
    EXPECT_EQ(DrawnPixel(*button, 10, 22), c.innerBottom);
    EXPECT_EQ(DrawnPixel(*button, 10, 12), c.middle);
  }
}

TEST_F(Buttons, AHiddenButtonDrawsNothing) {
  button->mHidden = true;
  // A hidden button leaves the fresh image black at the sampled point.
  EXPECT_EQ(DrawnPixel(*button, 10, 12), Color::Black.ToInt());
}

// The button copies the font, so drawing after the caller's font is destroyed still works, and
// SetFont(nullptr) clears the copy.
TEST_F(Buttons, SetFontKeepsItsOwnCopy) {
  auto font = std::make_unique<SysFont>("SansSerif", 10);
  button->SetFont(font.get());
  font.reset();
  ASSERT_NE(button->mFont, nullptr);
  button->mLabel = "OK";
  DrawnPixel(*button, 0, 0);  // draws with the copy
  button->SetFont(nullptr);
  EXPECT_EQ(button->mFont, nullptr);
}

// Entering and leaving a link switch the cursor between hand and pointer and mark it dirty again
// after each DrawScreen; a click reports as a button's does, with id 8.
TEST_F(Buttons, ALinkShowsTheHandAndRedrawsOnEnterAndLeave) {
  auto* link = Add(new HyperlinkWidget(8, &listener), Rect(300, 300, 80, 20));
  link->mLabel = "visit";
  manager->DrawScreen();
  Move(320, 310);
  EXPECT_EQ(Cursor(), CURSOR_HAND);
  EXPECT_TRUE(link->mDirty);
  manager->DrawScreen();
  Move(10, 10);
  EXPECT_EQ(Cursor(), CURSOR_POINTER);
  EXPECT_TRUE(link->mDirty);
  Click(320, 310);
  EXPECT_EQ(listener.Take(), (Log{"pressed 8 1", "clicked 8"}));
}

}  // namespace
}  // namespace Zestral::testing
