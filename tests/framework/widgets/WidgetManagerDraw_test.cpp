// Dirty marking and drawing: only what changed is drawn, and the overlay layer is redrawn over
// a cached picture of what lies beneath.
#include <gtest/gtest.h>

#include <memory>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/WidgetManager.h"
#include "tests/framework/widgets/RecordingWidget.h"

namespace Zestral::testing {
namespace {

// Each test draws into a 100 × 100 memory image that the manager renders to. The fixture owns its
// widgets, which log nothing.
class WidgetManagerDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.Create(100, 100);
    manager.Resize(100, 100);
    manager.SetImage(&screen);
  }
  RecordingWidget* Add(const std::string& name, Rect rect) {
    widgets.push_back(std::make_unique<RecordingWidget>(name, nullptr, rect));
    manager.AddWidget(widgets.back().get());
    return widgets.back().get();
  }
  // Clears every flag so that only the change under test shows up in Dirty().
  void CleanAll() {
    for (auto& w : widgets) w->mDirty = false;
  }
  // Joins the names of dirty widgets in the manager's order, bottom first.
  std::string Dirty() {
    std::string s;
    for (Widget* w : manager.mWidgets)
      if (w->mDirty) s += static_cast<RecordingWidget*>(w)->mName;
    return s;
  }

  MemoryImage screen;
  WidgetManager manager{nullptr};
  std::vector<std::unique_ptr<RecordingWidget>> widgets;
};

TEST_F(WidgetManagerDraw, ResizingRedrawsWhatWasBehindTheOldAreaAndWhatIsAboveTheNewOne) {
  Add("B", Rect(0, 0, 100, 100));   // background
  Add("L", Rect(0, 0, 20, 20));     // under the old place
  Add("R", Rect(50, 50, 20, 20));   // under the new place
  RecordingWidget* mover = Add("M", Rect(0, 0, 10, 10));
  Add("T", Rect(55, 55, 5, 5));     // above the new place
  CleanAll();
  mover->Resize(50, 50, 10, 10);
  // L, opaque and covering the old area, stops the spread: B stays clean. R lies beneath the
  // new area and is simply drawn over.
  EXPECT_EQ(Dirty(), "LMT");
}

TEST_F(WidgetManagerDraw, SpreadDownStopsOnlyAtAnOpaqueWidgetThatCoversEverything) {
  struct Case {
    const char* what;
    void (*setup)(RecordingWidget& cover);
    const char* dirty;
  };
  // W lies inside C, spanning 10 to 20. Only an opaque C without translucency or holes that
  // contains all of W keeps the spread from reaching B. The 12 × 12 cover ends before W's far edge
  // at 20.
  const Case cases[] = {
      {"opaque cover", [](RecordingWidget&) {}, "CW"},
      {"translucent cover", [](RecordingWidget& c) { c.mTranslucent = true; }, "BCW"},
      {"cover with holes", [](RecordingWidget& c) { c.mHasTransparencies = true; }, "BCW"},
      {"partial cover", [](RecordingWidget& c) { c.Resize(Rect(0, 0, 12, 12)); }, "BCW"},
  };
  for (const Case& c : cases) {
    // Each case uses a fresh manager and clears each flag right after adding.
    WidgetManager m(nullptr);
    RecordingWidget back("B", nullptr, Rect(0, 0, 100, 100));
    RecordingWidget cover("C", nullptr, Rect(0, 0, 50, 50));
    RecordingWidget w("W", nullptr, Rect(10, 10, 10, 10));
    c.setup(cover);
    for (Widget* x : {&back, &cover, &w}) {
      m.AddWidget(x);
      x->mDirty = false;
    }
    m.MarkDirtyCovering(&w);
    std::string dirty;
    for (Widget* x : m.mWidgets)
      if (x->mDirty) dirty += static_cast<RecordingWidget*>(x)->mName;
    EXPECT_EQ(dirty, c.dirty) << c.what;
  }
}

TEST_F(WidgetManagerDraw, MarkDirtySpreadsUpOnlyToOverlappingVisibleWidgets) {
  RecordingWidget* w = Add("W", Rect(0, 0, 10, 10));
  // E spans x from -10 to 0 and only touches W's edge. H overlaps W but is hidden, so O is the
  // only widget above W that gets marked.
  Add("O", Rect(5, 5, 10, 10));       // overlaps
  Add("E", Rect(-10, 0, 10, 10));     // touches the edge only
  Add("H", Rect(0, 0, 10, 10))->mVisible = false;
  CleanAll();
  w->MarkDirty();
  EXPECT_EQ(Dirty(), "WO");
}

TEST_F(WidgetManagerDraw, OnlyDirtyVisibleWidgetsAreDrawnAndTheirFlagsCleared) {
  RecordingWidget* a = Add("a", Rect(0, 0, 10, 10));
  RecordingWidget* b = Add("b", Rect(20, 0, 10, 10));
  RecordingWidget* hidden = Add("h", Rect(40, 0, 10, 10));
  hidden->mVisible = false;
  // New widgets are drawn on the first call, which returns true. With nothing dirty the next call
  // returns false, and after b is marked only b is drawn.
  EXPECT_TRUE(manager.DrawScreen());
  EXPECT_EQ(Dirty(), "");
  EXPECT_FALSE(manager.DrawScreen());
  b->MarkDirty();
  EXPECT_TRUE(manager.DrawScreen());
  EXPECT_EQ(a->mDrawCount, 1);
  EXPECT_EQ(b->mDrawCount, 2);
  EXPECT_EQ(hidden->mDrawCount, 0);
}

TEST_F(WidgetManagerDraw, AWidgetDrawsTranslatedAndClippedToItsRectangle) {
  class Filler : public RecordingWidget {
   public:
    using RecordingWidget::RecordingWidget;
    void Draw(Graphics* g) override {
      // Fills far beyond its bounds in red, then one blue pixel at its own origin.
      g->SetColor(Color(255, 0, 0));
      g->FillRect(-50, -50, 200, 200);
      g->SetColor(Color(0, 0, 255));
      g->FillRect(0, 0, 1, 1);
    }
  } filler("f", nullptr, Rect(10, 20, 5, 4));
  manager.AddWidget(&filler);
  manager.DrawScreen();
  const uint32_t* px = screen.GetBits();
  // The screen is 100 pixels wide, so (x, y) is at y * 100 + x. The widget covers x 10 to 14 and y
  // 20 to 23; x 15, y 24 and x 9 lie just outside.
  auto at = [&](int x, int y) { return Color(px[y * 100 + x]); };
  EXPECT_EQ(at(10, 20), Color(0, 0, 255));
  EXPECT_EQ(at(14, 23), Color(255, 0, 0));
  EXPECT_EQ(at(15, 23).mRed, 0);
  EXPECT_EQ(at(14, 24).mRed, 0);
  EXPECT_EQ(at(9, 20).mRed, 0);
}

TEST_F(WidgetManagerDraw, MovingAnOverlayWidgetRedrawsNoWidgetBeneathIt) {
  RecordingWidget* game = Add("game", Rect(0, 0, 100, 100));
  RecordingWidget* pointer = Add("pointer", Rect(0, 0, 8, 8));
  pointer->SetOverlay(true);
  manager.DrawScreen();
  EXPECT_EQ(game->mDrawCount, 1);
  // Every move still yields a frame, yet game is never drawn again; the pointer is drawn once plus
  // once per move, six times.
  for (int i = 1; i <= 5; ++i) {
    pointer->Move(i * 10, i * 5);
    EXPECT_TRUE(manager.DrawScreen());
  }
  EXPECT_EQ(game->mDrawCount, 1);
  EXPECT_EQ(pointer->mDrawCount, 6);
}

TEST_F(WidgetManagerDraw, WidgetsAboveTheFirstOverlayAreRedrawnEachDrawThatShowsSomething) {
  RecordingWidget* game = Add("game", Rect(0, 0, 100, 100));
  RecordingWidget* pointer = Add("pointer", Rect(0, 0, 8, 8));
  RecordingWidget* above = Add("above", Rect(50, 50, 8, 8));
  pointer->SetOverlay(true);
  manager.DrawScreen();
  // With nothing dirty the draw shows nothing. Marking game redraws it and also above, which lies
  // over the overlay in the widget order.
  EXPECT_FALSE(manager.DrawScreen());  // nothing changed
  game->MarkDirty();
  manager.DrawScreen();
  EXPECT_EQ(game->mDrawCount, 2);
  EXPECT_EQ(above->mDrawCount, 2);
}

TEST_F(WidgetManagerDraw, TheOverlayLayerComingAndGoingRedrawsEverythingBeneath) {
  RecordingWidget* a = Add("a", Rect(0, 0, 10, 10));
  RecordingWidget* b = Add("b", Rect(20, 0, 10, 10));
  RecordingWidget* pointer = Add("pointer", Rect(0, 0, 8, 8));
  manager.DrawScreen();
  // Turning the overlay on, and later off, redraws both a and b, though b at x 20 does not overlap
  // the pointer.
  pointer->SetOverlay(true);
  manager.DrawScreen();
  EXPECT_EQ(a->mDrawCount, 2);
  EXPECT_EQ(b->mDrawCount, 2);
  pointer->SetOverlay(false);
  manager.DrawScreen();
  EXPECT_EQ(a->mDrawCount, 3);
  EXPECT_EQ(b->mDrawCount, 3);
}

TEST_F(WidgetManagerDraw, AWidgetShownAgainAfterBeingHiddenWhileDirtyRedrawsWhatCoversIt) {
  RecordingWidget* w = Add("w", Rect(0, 0, 10, 10));
  RecordingWidget* top = Add("top", Rect(5, 5, 10, 10));
  // w is hidden while still dirty from being added; showing it again marks top, which overlaps it.
  w->SetVisible(false);
  manager.DrawScreen();
  w->SetVisible(true);
  EXPECT_TRUE(top->mDirty);
}

TEST_F(WidgetManagerDraw, TheSoftwareCursorFollowsTheMouseWithItsCentre) {
  MemoryImage arrow;
  arrow.Create(8, 6);
  // The 8 × 6 cursor is centred on the mouse: (40 - 4, 30 - 3) gives (36, 27), and (50, 50) later
  // gives (46, 47).
  manager.MouseMove(40, 30);
  manager.SetCursorImage(&arrow);
  ASSERT_TRUE(manager.mCursorWidgetShown);
  Widget* cursor = manager.mWidgets.back();
  EXPECT_EQ(cursor->GetRect(), Rect(36, 27, 8, 6));
  // Widgets added or brought to front afterwards still stay beneath the cursor, which remains the
  // last widget.
  RecordingWidget* late = Add("late", Rect(0, 0, 10, 10));
  EXPECT_EQ(manager.mWidgets.back(), cursor);  // kept on top
  manager.BringToFront(late);
  EXPECT_EQ(manager.mWidgets.back(), cursor);
  manager.MouseMove(50, 50);
  EXPECT_EQ(cursor->GetRect(), Rect(46, 47, 8, 6));
  EXPECT_EQ(manager.GetWidgetAt(50, 50), nullptr);  // the cursor is never hit
  // Clearing the image takes the cursor widget out of the manager.
  manager.SetCursorImage(nullptr);
  EXPECT_FALSE(manager.HasWidget(cursor));
}

}  // namespace
}  // namespace Zestral::testing
