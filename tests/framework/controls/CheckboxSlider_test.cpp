// Check boxes and sliders through the widget manager.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/graphics/Graphics.h"
#include "framework/widgets/Checkbox.h"
#include "framework/widgets/CursorKind.h"
#include "framework/widgets/Slider.h"
#include "tests/framework/controls/ControlsFixture.h"

namespace Zestral::testing {
namespace {

class Checkboxes : public ControlsTest {
 protected:
  Checkboxes() {
    // A 16 by 16 check box with id 3 at (50, 50), drawn with one solid image when unchecked and
    // another when checked.
    box = Add(new Checkbox(unchecked.get(), checked.get(), 3, &listener), Rect(50, 50, 16, 16));
  }
  std::unique_ptr<MemoryImage> unchecked = SolidImage(16, 16, Color(10, 10, 10));
  std::unique_ptr<MemoryImage> checked = SolidImage(16, 16, Color(0, 220, 0));
  Checkbox* box;
};

// Every click toggles, whatever its count or sign, and each toggle is reported with the new state.
TEST_F(Checkboxes, AnyClickTogglesAndNotifies) {
  Click(55, 55);
  Click(55, 55, -1);
  Click(55, 55, 2);
  EXPECT_EQ(listener.Take(), (Log{"toggled 3 on", "toggled 3 off", "toggled 3 on"}));
  EXPECT_TRUE(box->IsChecked());
}

TEST_F(Checkboxes, SettingFromCodeNotifiesAsAClickDoes) {
  // SetChecked notifies even when the state does not change, so a listener cannot rely on hearing
  // only changes.
  box->SetChecked(true);
  box->SetChecked(true);  // the listener hears it even without a change
  box->SetChecked(false);
  EXPECT_EQ(listener.Take(), (Log{"toggled 3 on", "toggled 3 on", "toggled 3 off"}));
}

TEST_F(Checkboxes, DrawsTheImageOfItsState) {
  for (bool state : {false, true}) {
    box->SetChecked(state);
    // The centre pixel (8, 8) of the drawn box must match the image of the current state.
    EXPECT_EQ(DrawnAlone(*box)->GetBits()[8 * 16 + 8], (state ? checked : unchecked)->GetBits()[0]);
  }
}

TEST_F(Checkboxes, ShowsTheHandWhileOverIt) {
  Move(55, 55);
  EXPECT_EQ(Cursor(), CURSOR_HAND);
  Move(5, 5);
  EXPECT_EQ(Cursor(), CURSOR_POINTER);
}

// A slider 110 wide with a thumb 10 wide: value v puts the thumb at 100 v.
class Sliders : public ControlsTest {
 protected:
  static constexpr int LEFT = 100, TOP = 200;
  Sliders() {
    slider = Add(new Slider(track.get(), thumb.get(), 4, &listener), Rect(LEFT, TOP, 110, 20));
  }
  // Track image of left, middle and right cells, each 4 wide, read at columns 0, 4 and 8 in the
  // last test.
  std::unique_ptr<MemoryImage> track = CellImage(4, 3, 1);
  std::unique_ptr<MemoryImage> thumb = SolidImage(10, 16, Color(250, 250, 250));
  Slider* slider;
};

TEST_F(Sliders, DraggingTheThumbReportsEachNewValueAndHoldsAtTheEnds) {
  // Grabbed 3 pixels in, the thumb's left edge follows the mouse less 3: the mouse at LEFT+53 puts
  // it at 50, value 0.5; past either end the value clamps, and only changes are reported, so the
  // second drag beyond each end adds nothing.
  Press(LEFT + 3, TOP + 10);  // grabbed 3 pixels into the thumb
  EXPECT_EQ(Cursor(), CURSOR_DRAGGING);
  Drag(LEFT + 53, TOP + 10);
  Drag(LEFT + 53, TOP + 40);  // vertical movement alone changes nothing
  Drag(LEFT - 50, TOP);
  Drag(LEFT - 90, TOP);
  Drag(LEFT + 500, TOP);
  Drag(LEFT + 600, TOP);
  EXPECT_EQ(listener.Take(), (Log{"slider 4 0.500000", "slider 4 0.000000", "slider 4 1.000000"}));
  Release(LEFT + 600, TOP);
  EXPECT_EQ(Cursor(), CURSOR_POINTER);
  EXPECT_EQ(slider->mValue, 1.0);
}

TEST_F(Sliders, OnlyTheThumbCanBeGrabbed) {
  slider->SetValue(0.5);  // thumb over 150..160
  // A press on the track outside the thumb neither jumps nor drags.
  Press(LEFT + 20, TOP + 10);
  Drag(LEFT + 90, TOP + 10);
  Release(LEFT + 90, TOP + 10);
  EXPECT_TRUE(listener.log.empty());
  EXPECT_EQ(slider->mValue, 0.5);
}

TEST_F(Sliders, TheCursorShowsWhereTheThumbCanBeGrabbed) {
  slider->SetValue(0.5);
  Move(LEFT + 55, TOP + 5);
  EXPECT_EQ(Cursor(), CURSOR_DRAGGING);
  Move(LEFT + 20, TOP + 5);
  EXPECT_EQ(Cursor(), CURSOR_POINTER);
  Press(LEFT + 55, TOP + 5);
  Drag(LEFT + 300, TOP + 300);  // outside: leaving does not drop the dragging cursor
  EXPECT_EQ(Cursor(), CURSOR_DRAGGING);
}

TEST_F(Sliders, SetValueKeepsTheValueInRangeWithoutNotifying) {
  struct Case {
    double given, kept;
  };
  // Out-of-range values clamp to 0 or 1 and NaN becomes 0; SetValue never calls the listener.
  for (Case c : {Case{0.25, 0.25}, Case{-3, 0}, Case{7, 1}, Case{std::nan(""), 0}}) {
    slider->SetValue(c.given);
    EXPECT_EQ(slider->mValue, c.kept) << c.given;
  }
  EXPECT_TRUE(listener.log.empty());
}

// A thumb 110 wide leaves no room to move, so dragging keeps the value at 0 and reports nothing.
TEST_F(Sliders, AThumbAsWideAsTheTrackDoesNotMove) {
  auto wide = SolidImage(110, 16, Color(250, 250, 250));
  slider->mThumbImage = wide.get();
  Press(LEFT + 5, TOP + 5);
  Drag(LEFT + 50, TOP + 5);
  EXPECT_EQ(slider->mValue, 0.0);
  EXPECT_TRUE(listener.log.empty());
}

TEST_F(Sliders, TheTrackIsLeftEndTiledMiddleAndRightEnd) {
  // Cells 4 wide: left end 0..3, middle tiles from 4 clipped before 18, right end 18..21.
  slider->Resize(0, 0, 22, 4);
  slider->mThumbImage = nullptr;
  auto image = DrawnAlone(*slider);
  const uint32_t* cell = track->GetBits();
  const uint32_t left = cell[0], middle = cell[4], right = cell[8];
  for (int x = 0; x < 22; ++x) {
    // The right end starts at column 18 because the track is 22 wide and the end cell 4 wide.
    const uint32_t expected = x < 4 ? left : x < 18 ? middle : right;
    EXPECT_EQ(image->GetBits()[x], expected) << "x " << x;
  }
}

}  // namespace
}  // namespace Zestral::testing
