// The update pass and the widget list's order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "framework/widgets/WidgetManager.h"
#include "tests/framework/widgets/RecordingWidget.h"

namespace Zestral::testing {
namespace {

using Log = std::vector<std::string>;

// Runs an action during its own update.
class ActingWidget : public RecordingWidget {
 public:
  using RecordingWidget::RecordingWidget;
  // Logs the update before running the action, so b's entry always precedes anything its action
  // changes.
  void Update() override {
    RecordingWidget::Update();
    if (mAction) mAction();
  }
  std::function<void()> mAction;
};

struct UpdateCase {
  const char* what;
  // Given the manager and the widgets a, b, c (bottom to top), returns b's action.
  std::function<void(WidgetManager&, ActingWidget&, ActingWidget&, ActingWidget&)> action;
  Log expected;
};

// a, b and c are added bottom to top and b acts during its own update; every widget still in the
// list must update exactly once, so a removed c is skipped and a widget moved behind or ahead of
// the walk is neither repeated nor missed.
TEST(WidgetManagerUpdate, ChangingTheListDuringAnUpdateNeitherSkipsNorRepeats) {
  const UpdateCase cases[] = {
      {"b removes itself", [](auto& m, auto&, auto& b, auto&) { m.RemoveWidget(&b); },
       {"a:update", "b:update", "c:update"}},
      {"b removes the next one", [](auto& m, auto&, auto&, auto& c) { m.RemoveWidget(&c); },
       {"a:update", "b:update"}},
      {"b removes itself and the next one",
       [](auto& m, auto&, auto& b, auto& c) {
         m.RemoveWidget(&b);
         m.RemoveWidget(&c);
       },
       {"a:update", "b:update"}},
      {"b goes to the front", [](auto& m, auto&, auto& b, auto&) { m.BringToFront(&b); },
       {"a:update", "b:update", "c:update"}},
      {"b sends a, already updated, to the front",
       [](auto& m, auto& a, auto&, auto&) { m.BringToFront(&a); },
       {"a:update", "b:update", "c:update"}},
      {"b goes to the back", [](auto& m, auto&, auto& b, auto&) { m.SendToBack(&b); },
       {"a:update", "b:update", "c:update"}},
      {"b puts itself above c", [](auto& m, auto&, auto& b, auto& c) { m.PutInFront(&b, &c); },
       {"a:update", "b:update", "c:update"}},
  };
  for (const UpdateCase& c : cases) {
    Log log;
    WidgetManager m(nullptr);
    // The third widget is named w because c is the loop's case.
    ActingWidget a("a", &log), b("b", &log), w("c", &log);
    for (Widget* x : {&a, &b, &w}) m.AddWidget(x);
    b.mAction = [&] { c.action(m, a, b, w); };
    m.UpdateFrame();
    EXPECT_EQ(log, c.expected) << c.what;
  }
}

// UpdateFrame returns true only when an update marks a widget dirty; the flag is cleared first so
// the quiet frame reports false.
TEST(WidgetManagerUpdate, UpdateFrameReportsWhetherAnythingBecameDirty) {
  WidgetManager m(nullptr);
  ActingWidget w("w", nullptr);
  m.AddWidget(&w);
  w.mDirty = false;
  EXPECT_FALSE(m.UpdateFrame());
  w.mAction = [&] { w.MarkDirty(); };
  EXPECT_TRUE(m.UpdateFrame());
}

// The list runs bottom to top and front is its end: abc becomes bca, SendToBack gives cba,
// PutInFront(c, b) lifts c just above b for bca, and with an absent other b goes on top for cab.
TEST(WidgetManagerUpdate, OrderOperationsPlaceWidgetsWhereAsked) {
  WidgetManager m(nullptr);
  RecordingWidget a("a", nullptr), b("b", nullptr), c("c", nullptr);
  for (Widget* x : {&a, &b, &c}) m.AddWidget(x);
  auto order = [&] {
    std::string s;
    for (Widget* w : m.mWidgets) s += static_cast<RecordingWidget*>(w)->mName;
    return s;
  };
  m.BringToFront(&a);
  EXPECT_EQ(order(), "bca");
  m.SendToBack(&c);
  EXPECT_EQ(order(), "cba");
  m.PutInFront(&c, &b);
  EXPECT_EQ(order(), "bca");
  RecordingWidget stranger("x", nullptr);
  m.PutInFront(&b, &stranger);  // other absent: on top
  EXPECT_EQ(order(), "cab");
  m.AddWidget(&a);  // already there: nothing changes
  EXPECT_EQ(order(), "cab");
  EXPECT_EQ(m.mWidgetCount, 3);
}

}  // namespace
}  // namespace Zestral::testing
