// The dialog map and its modal dialogs.
#include "framework/widgets/Dialog.h"
#include "framework/widgets/WidgetManager.h"
#include "tests/framework/app/AppFixture.h"

namespace Zestral::testing {
namespace {

// Overrides MakeDialog so that ShowDialog has a dialog to show; the texts are ignored. A plain
// TestApp makes none, as the last test shows.
class DialogApp : public TestApp {
 public:
  Dialog* MakeDialog(int id, bool modal, const std::string&, const std::string&,
                     const std::string&, int) override {
    return new Dialog(nullptr, nullptr, id, modal, "", "", "", 0);
  }
};

class AppDialogs : public AppTest {
 protected:
  void SetUp() override {
    app.Init();
  }
  DialogApp app;
};

// Opening a modal dialog registers it under its id, adds it to the widget manager and makes it the
// base modal widget. Closing undoes all three and counts one close.
TEST_F(AppDialogs, AModalDialogBecomesTheBaseModalWidgetUntilClosed) {
  Dialog* d = app.ShowDialog(3, true, "h", "l", "f", 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(app.FindDialog(3), d);
  EXPECT_TRUE(app.mWidgetManager->HasWidget(d));
  EXPECT_EQ(app.mWidgetManager->mBaseModalWidget, d);
  EXPECT_EQ(app.modalOpens, 1);
  EXPECT_TRUE(app.CloseDialog(3));
  // A second close of the same id finds nothing, returns false and does not count another modal
  // close.
  EXPECT_FALSE(app.CloseDialog(3));
  EXPECT_EQ(app.modalCloses, 1);
  EXPECT_EQ(app.mWidgetManager->mBaseModalWidget, nullptr);
  EXPECT_EQ(app.FindDialog(3), nullptr);
  EXPECT_EQ(app.mDeferredDelete.size(), 1u);  // deleted at the end of the frame
}

// The ids 9, 4, 2 and 7 are opened in that order. After 7 closes, modality goes to 4, the lowest
// remaining modal id, rather than to 9, which was opened first. The non-modal 2 is passed over.
TEST_F(AppDialogs, ClosingTheModalOneHandsModalityToTheFirstRemainingModalDialog) {
  app.ShowDialog(9, true, "", "", "", 0);
  Dialog* low = app.ShowDialog(4, true, "", "", "", 0);
  app.ShowDialog(2, false, "", "", "", 0);
  Dialog* top = app.ShowDialog(7, true, "", "", "", 0);
  EXPECT_EQ(app.mWidgetManager->mBaseModalWidget, top);
  app.CloseDialog(7);
  EXPECT_EQ(app.mWidgetManager->mBaseModalWidget, low);  // id order, not opening order
  EXPECT_EQ(app.GetDialogCount(), 3);
}

TEST_F(AppDialogs, ANonModalDialogLeavesTheModalLayerAlone) {
  Dialog* modal = app.ShowDialog(1, true, "", "", "", 0);
  app.ShowDialog(2, false, "", "", "", 0);
  app.CloseDialog(2);
  EXPECT_EQ(app.mWidgetManager->mBaseModalWidget, modal);
  EXPECT_EQ(app.modalOpens, 1);
  EXPECT_EQ(app.modalCloses, 0);
}

// Showing an open id again removes the first dialog from the widget manager and keeps one entry
// for the id.
TEST_F(AppDialogs, ShowingAnIdAgainReplacesTheOpenDialog) {
  Dialog* first = app.ShowDialog(5, false, "", "", "", 0);
  Dialog* second = app.ShowDialog(5, false, "", "", "", 0);
  EXPECT_NE(first, second);
  EXPECT_FALSE(app.mWidgetManager->HasWidget(first));
  EXPECT_EQ(app.GetDialogCount(), 1);
}

// Without a MakeDialog override, ShowDialog returns null and registers nothing.
TEST_F(AppDialogs, TheFrameworkAloneMakesNoDialog) {
  TestApp plain;
  EXPECT_EQ(plain.ShowDialog(1, true, "", "", "", 0), nullptr);
  EXPECT_EQ(plain.GetDialogCount(), 0);
}

}  // namespace
}  // namespace Zestral::testing
