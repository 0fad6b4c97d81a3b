// Mouse and keyboard routing of the widget manager.
#include <gtest/gtest.h>

#include <memory>

#include "framework/widgets/WidgetManager.h"
#include "platform/VirtualKeys.h"
#include "tests/framework/widgets/RecordingWidget.h"

namespace Zestral::testing {
namespace {

using Log = std::vector<std::string>;

// log is declared first so it is destroyed last, after the widgets that write to it.
class WidgetManagerInput : public ::testing::Test {
 protected:
  // Later additions lie above earlier ones for hit testing; the fixture's vector owns each widget
  // for the whole test.
  RecordingWidget* Add(const std::string& name, Rect rect) {
    widgets.push_back(std::make_unique<RecordingWidget>(name, &log, rect));
    manager.AddWidget(widgets.back().get());
    return widgets.back().get();
  }
  // Hands back everything logged since the last call and leaves the log empty.
  Log Take() {
    Log taken;
    taken.swap(log);
    return taken;
  }

  Log log;
  WidgetManager manager{nullptr};
  std::vector<std::unique_ptr<RecordingWidget>> widgets;
};

// A disabled top still takes the point and yields no widget. Insets of 2 move top's hit area to
// start at (2, 2), so (1, 1) falls to bottom; (20, 20) lies past bottom's 0 to 19 range.
TEST_F(WidgetManagerInput, HitTestingFollowsVisibilityModalityAndInsets) {
  struct Case {
    const char* what;
    void (*setup)(RecordingWidget& bottom, RecordingWidget& top, WidgetManager& m);
    int x, y;
    const char* expected;  // name of the widget hit, or "" for none
  };
  const Case cases[] = {
      {"the top one wins", [](auto&, auto&, auto&) {}, 5, 5, "top"},
      {"invisible is passed over", [](auto&, auto& t, auto&) { t.mVisible = false; }, 5, 5,
       "bottom"},
      {"not mouse visible is passed over", [](auto&, auto& t, auto&) { t.mMouseVisible = false; },
       5, 5, "bottom"},
      {"disabled on top swallows the point", [](auto&, auto& t, auto&) { t.mDisabled = true; }, 5,
       5, ""},
      {"below the modal widget is never hit",
       [](auto& b, auto& t, auto& m) {
         // Top is hidden so that bottom, under the modal layer, is the only candidate left.
         t.mVisible = false;
         m.PushModalLayer(&t);
         (void)b;
       },
       5, 5, ""},
      {"insets shrink the hit area", [](auto&, auto& t, auto&) { t.mInsets = {2, 2, 2, 2}; }, 1, 1,
       "bottom"},
      {"right and bottom edges are outside", [](auto&, auto&, auto&) {}, 20, 20, ""},
  };
  for (const Case& c : cases) {
    // Fresh widgets and manager per case, so no flag or modal layer carries over; top is added
    // last and lies above.
    WidgetManager m(nullptr);
    RecordingWidget bottom("bottom", nullptr, Rect(0, 0, 20, 20));
    RecordingWidget top("top", nullptr, Rect(0, 0, 10, 10));
    m.AddWidget(&bottom);
    m.AddWidget(&top);
    c.setup(bottom, top, m);
    Widget* hit = m.GetWidgetAt(c.x, c.y);
    std::string name = hit ? static_cast<RecordingWidget*>(hit)->mName : "";
    EXPECT_EQ(name, c.expected) << c.what;
  }
}

// (10, 10) hits only the widget under the modal dialog, so nothing is logged. A press at (55, 55)
// with no move first still enters the dialog and moves there before the down, at local 55 - 50 =
// 5.
TEST_F(WidgetManagerInput, ModalLayerKeepsClicksFromWidgetsBelow) {
  RecordingWidget* below = Add("below", Rect(0, 0, 100, 100));
  RecordingWidget* dialog = Add("dialog", Rect(50, 50, 20, 20));
  manager.PushModalLayer(dialog);
  manager.MouseMove(10, 10);
  manager.MouseDown(10, 10, 1);
  manager.MouseUp(10, 10, 1);
  EXPECT_TRUE(Take().empty());
  manager.MouseDown(55, 55, 1);
  EXPECT_EQ(Take(), (Log{"dialog:enter", "dialog:move 5,5", "dialog:down 5,5 1"}));
  (void)below;
}

// A press on a widget that wants focus gives it focus, so below is over, pressed with code -1 and
// focused; the push undoes all three in order, releasing at the last press with the same code.
TEST_F(WidgetManagerInput, PushingAModalLayerDropsOverDownAndFocusBelowIt) {
  RecordingWidget* below = Add("below", Rect(0, 0, 100, 100));
  below->mWantsFocus = true;
  manager.MouseMove(10, 10);
  manager.MouseDown(10, 10, -1);
  RecordingWidget* dialog = Add("dialog", Rect(200, 200, 20, 20));
  Take();
  manager.PushModalLayer(dialog);
  EXPECT_EQ(Take(), (Log{"below:leave", "below:up 10,10 -1", "below:lostfocus"}));
  EXPECT_EQ(manager.mFocusWidget, nullptr);
}

TEST_F(WidgetManagerInput, ClickOutsideAPopupRemovesItBeforeTheClickArrives) {
  RecordingWidget* under = Add("under", Rect(0, 0, 100, 100));
  RecordingWidget* popup = Add("popup", Rect(50, 50, 20, 20));
  // (10, 10) is outside the popup's 50 to 69 range; the popup goes before the press reaches the
  // widget under it.
  manager.mPopupWidget = popup;
  manager.MouseDown(10, 10, 1);
  EXPECT_FALSE(manager.HasWidget(popup));
  EXPECT_EQ(manager.mPopupWidget, nullptr);
  EXPECT_EQ(Take().back(), "under:down 10,10 1");
  (void)under;
}

TEST_F(WidgetManagerInput, ClickInsideAPopupKeepsIt) {
  RecordingWidget* popup = Add("popup", Rect(50, 50, 20, 20));
  manager.mPopupWidget = popup;
  manager.MouseDown(55, 55, 1);
  EXPECT_TRUE(manager.HasWidget(popup));
}

// Codes pass through as given. A press at (6, 5), where the mouse has not moved, is preceded by a
// move; the press at (5, 5) is not.
TEST_F(WidgetManagerInput, ClickCodesReachTheWidgetUnchanged) {
  Add("w", Rect(0, 0, 50, 50));
  manager.MouseMove(5, 5);
  Take();
  manager.MouseDown(5, 5, -2);
  manager.MouseUp(5, 5, -1);
  manager.MouseDown(6, 5, 2);
  manager.MouseUp(6, 5, 1);
  EXPECT_EQ(Take(), (Log{"w:down 5,5 -2", "w:up 5,5 -1", "w:move 6,5", "w:down 6,5 2",
                         "w:up 6,5 1"}));
}

// Drags go to the pressed widget even over other, which gets nothing; leave and enter follow the
// drag that crosses the edge.
TEST_F(WidgetManagerInput, DraggingOffAndBackOnlyTouchesThePressedWidget) {
  Add("pressed", Rect(0, 0, 10, 10));
  Add("other", Rect(20, 0, 10, 10));
  manager.MouseMove(5, 5);
  manager.MouseDown(5, 5, 1);
  Take();
  manager.MouseDrag(25, 5);  // over "other"
  manager.MouseDrag(6, 5);   // back
  manager.MouseUp(6, 5, 1);
  EXPECT_EQ(Take(), (Log{"pressed:drag 25,5", "pressed:leave", "pressed:drag 6,5", "pressed:enter",
                         "pressed:up 6,5 1"}));
}

// Other, now under the mouse, is entered only after the release, at its local (25 - 20, 5).
TEST_F(WidgetManagerInput, ReleasingOverAnotherWidgetEntersItAfterTheRelease) {
  Add("pressed", Rect(0, 0, 10, 10));
  Add("other", Rect(20, 0, 10, 10));
  manager.MouseMove(5, 5);
  manager.MouseDown(5, 5, 1);
  manager.MouseDrag(25, 5);
  Take();
  manager.MouseUp(25, 5, 1);
  EXPECT_EQ(Take(), (Log{"pressed:up 25,5 1", "other:enter", "other:move 5,5"}));
}

TEST_F(WidgetManagerInput, MouseExitLeavesTheOverWidget) {
  Add("w", Rect(0, 0, 10, 10));
  manager.MouseMove(5, 5);
  Take();
  manager.MouseExit(-1, -1);
  EXPECT_EQ(Take(), (Log{"w:leave"}));
  manager.RefreshMouseOver();  // the mouse is away: nothing to re-evaluate
  EXPECT_TRUE(Take().empty());
}

// w holds every role at once; removal leaves, releases at the last press and drops focus before
// clearing each field.
TEST_F(WidgetManagerInput, RemovingAWidgetDropsEveryReferenceToIt) {
  RecordingWidget* w = Add("w", Rect(0, 0, 10, 10));
  w->mWantsFocus = true;
  manager.mCtrlTabWidget = w;
  manager.MouseMove(5, 5);
  manager.MouseDown(5, 5, 1);
  manager.PushModalLayer(w);
  manager.mPopupWidget = w;
  Take();
  manager.RemoveWidget(w);
  EXPECT_EQ(Take(), (Log{"w:leave", "w:up 5,5 1", "w:lostfocus"}));
  EXPECT_EQ(manager.mOverWidget, nullptr);
  EXPECT_EQ(manager.mLastDownWidget, nullptr);
  EXPECT_EQ(manager.mFocusWidget, nullptr);
  EXPECT_EQ(manager.mBaseModalWidget, nullptr);
  EXPECT_EQ(manager.mPopupWidget, nullptr);
  EXPECT_EQ(manager.mCtrlTabWidget, nullptr);
  EXPECT_EQ(w->mWidgetManager, nullptr);
}

// Re-enabling re-enters and resends the current position.
TEST_F(WidgetManagerInput, DisablingTheWidgetUnderTheMouseAndEnablingAgainReenters) {
  RecordingWidget* w = Add("w", Rect(0, 0, 10, 10));
  manager.MouseMove(5, 5);
  Take();
  w->SetDisabled(true);
  w->SetDisabled(false);
  EXPECT_EQ(Take(), (Log{"w:leave", "w:enter", "w:move 5,5"}));
}

// While Control is held the tab character and tab release skip the focused widget: without a
// designated widget the character is dropped, with one it goes there alone. Codes are logged as
// numbers, so Control and Tab show as 17 and 9.
TEST_F(WidgetManagerInput, CtrlTabGoesOnlyToTheDesignatedWidget) {
  RecordingWidget* focus = Add("focus", Rect(0, 0, 10, 10));
  RecordingWidget* receiver = Add("receiver", Rect(20, 0, 10, 10));
  manager.SetFocus(focus);
  Take();
  manager.KeyDown(Platform::VK_CONTROL);
  manager.KeyDown(Platform::VK_TAB);
  manager.KeyChar('\t');
  manager.KeyUp(Platform::VK_TAB);
  EXPECT_EQ(Take(), (Log{"focus:keydown 17", "focus:keydown 9"}));

  manager.mCtrlTabWidget = receiver;
  manager.KeyChar('\t');
  manager.KeyUp(Platform::VK_TAB);
  EXPECT_EQ(Take(), (Log{"receiver:char 9"}));

  manager.KeyUp(Platform::VK_CONTROL);
  manager.KeyChar('\t');
  EXPECT_EQ(Take(), (Log{"focus:keyup 17", "focus:char 9"}));
}

// Tab follows mTabNext; Shift, known from its KeyDown, turns it to mTabPrev.
TEST_F(WidgetManagerInput, TabMovesFocusAlongTheTabChainAndShiftTabBack) {
  RecordingWidget* a = Add("a", Rect(0, 0, 10, 10));
  RecordingWidget* b = Add("b", Rect(20, 0, 10, 10));
  a->mTabNext = b;
  b->mTabPrev = a;
  manager.SetFocus(a);
  manager.KeyDown(Platform::VK_TAB);
  EXPECT_EQ(manager.mFocusWidget, b);
  manager.KeyDown(Platform::VK_SHIFT);
  manager.KeyDown(Platform::VK_TAB);
  EXPECT_EQ(manager.mFocusWidget, a);
}

// Out-of-table codes reach the focused widget but are never marked down; 255 is already outside
// the table.
TEST_F(WidgetManagerInput, KeyCodesOutsideTheTableArePassedOnButNotRecorded) {
  RecordingWidget* w = Add("w", Rect(0, 0, 10, 10));
  manager.SetFocus(w);
  Take();
  for (int key : {-1, 255, 1000}) {
    manager.KeyDown(key);
    EXPECT_FALSE(manager.IsKeyDown(key));
  }
  EXPECT_EQ(Take(), (Log{"w:keydown -1", "w:keydown 255", "w:keydown 1000"}));
}

// Widgets that poll keys in their update must see a tap that began and ended between updates.
TEST_F(WidgetManagerInput, AKeyTappedBetweenUpdatesPollsAsDownForOneUpdate) {
  struct Poller : Widget {
    WidgetManager* m = nullptr;
    std::vector<bool> seen;
    void Update() override { seen.push_back(m->IsKeyDownOrTapped(Platform::VK_LEFT)); }
  } poller;
  poller.m = &manager;
  manager.AddWidget(&poller);

  manager.KeyDown(Platform::VK_LEFT);
  manager.KeyUp(Platform::VK_LEFT);
  EXPECT_FALSE(manager.IsKeyDown(Platform::VK_LEFT));  // the state now, for modifier checks
  // The first update sees the tap, the second does not.
  manager.UpdateFrame();
  manager.UpdateFrame();
  EXPECT_EQ(poller.seen, (std::vector<bool>{true, false}));

  // Held across an update, the release takes effect at once.
  manager.KeyDown(Platform::VK_LEFT);
  // The key is held through this update, so the release clears it at once.
  manager.UpdateFrame();
  manager.KeyUp(Platform::VK_LEFT);
  EXPECT_FALSE(manager.IsKeyDownOrTapped(Platform::VK_LEFT));

  // Tapped, then pressed again before the update: it stays down after the update.
  manager.KeyDown(Platform::VK_LEFT);
  manager.KeyUp(Platform::VK_LEFT);
  manager.KeyDown(Platform::VK_LEFT);
  manager.UpdateFrame();
  EXPECT_TRUE(manager.IsKeyDownOrTapped(Platform::VK_LEFT));
  // The local poller dies before the fixture's manager, so it leaves the list first.
  manager.RemoveWidget(&poller);
}

TEST_F(WidgetManagerInput, FocusFollowsTheApplicationsFocus) {
  RecordingWidget* w = Add("w", Rect(0, 0, 10, 10));
  manager.SetFocus(w);
  // The repeated LostFocus logs nothing; GotFocus restores the same widget.
  manager.LostFocus();
  manager.LostFocus();
  manager.GotFocus();
  EXPECT_EQ(Take(), (Log{"w:gotfocus", "w:lostfocus", "w:gotfocus"}));
  RecordingWidget stranger("stranger", &log);
  manager.SetFocus(&stranger);  // not in the list: nobody has focus
  EXPECT_EQ(manager.mFocusWidget, nullptr);
  EXPECT_EQ(Take(), (Log{"w:lostfocus"}));
}

TEST_F(WidgetManagerInput, ClickingAWidgetThatWantsFocusGivesItFocusBeforeTheDown) {
  RecordingWidget* w = Add("w", Rect(0, 0, 10, 10));
  w->mWantsFocus = true;
  manager.MouseDown(5, 5, 1);
  Log got = Take();
  // Keeps got.size() - 2 from wrapping on a short log.
  ASSERT_GE(got.size(), 2u);
  EXPECT_EQ(got[got.size() - 2], "w:gotfocus");
  EXPECT_EQ(got.back(), "w:down 5,5 1");
}

}  // namespace
}  // namespace Zestral::testing
