// Setting up the window and display, and what the application does when that fails.
#include "framework/graphics/DDImage.h"
#include "framework/graphics/DDInterface.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/WidgetManager.h"
#include "tests/framework/app/AppFixture.h"

namespace Zestral::testing {
namespace {

// A 24-bit desktop forces full screen. The screen is then set up with a 16-bit format, and the
// widget manager draws into that screen image.
TEST_F(AppTest, ADesktopOf24BitsForcesFullScreen) {
  headless->SetDesktopBitsPerPixel(24);
  TestApp app;
  app.Init();
  EXPECT_TRUE(app.mForceFullscreen);
  EXPECT_FALSE(app.mIsWindowed);
  EXPECT_TRUE(app.exitCodes.empty());
  ASSERT_NE(app.GetDDInterface(), nullptr);
  EXPECT_EQ(app.GetDDInterface()->Format().bitsPerPixel, 16);
  EXPECT_EQ(app.mWidgetManager->mImage, app.GetDDInterface()->GetScreenImage());
}

// When a 24-bit desktop cannot get exclusive full screen, Init shows the fatal box and records
// exit code 1 in exitCodes.
TEST_F(AppTest, A24BitDesktopWithoutFullScreenIsFatal) {
  headless->SetDesktopBitsPerPixel(24);
  headless->Fail().exclusive = true;
  TestApp app;
  app.Init();
  ASSERT_FALSE(headless->MessageBoxes().empty());
  EXPECT_EQ(headless->MessageBoxes().back().title, "FATAL ERROR");
  EXPECT_EQ(headless->MessageBoxes().back().text, "Please set your desktop color depth to 16 bit.");
  EXPECT_EQ(app.exitCodes, std::vector<int>{1});
}

// With a stored ScreenMode of 1, each refusal, whether of exclusive mode or of the display mode,
// ends in an initialized window. mFullScreenNotPossible is set and no exit happens.
TEST_F(AppTest, FullScreenThatCannotBeHadFallsBackToAWindow) {
  struct Case {
    const char* what;
    bool exclusive, displayMode;
  };
  for (Case c : {Case{"exclusive mode refused", true, false},
                 Case{"display mode refused", false, true}}) {
    headless->Fail().exclusive = c.exclusive;
    headless->Fail().displayMode = c.displayMode;
    // Saved before the TestApp is built, so that Init reads full screen as the player's choice.
    Platform::SettingsStore stored;  // the player left the game in full screen
    stored.SetInt("ScreenMode", 1);
    ASSERT_TRUE(stored.Save());
    TestApp app;
    app.Init();
    EXPECT_TRUE(app.mIsWindowed) << c.what;
    EXPECT_TRUE(app.mFullScreenNotPossible) << c.what;
    EXPECT_TRUE(app.exitCodes.empty()) << c.what;
    EXPECT_TRUE(app.GetDDInterface()->IsInitialized()) << c.what;
  }
}

// A failed primary surface is fatal, and the message carries the result's name.
TEST_F(AppTest, AnyOtherDisplayFailureIsFatalWithTheResultsName) {
  headless->Fail().primary = true;
  TestApp app;
  app.Init();
  ASSERT_FALSE(headless->MessageBoxes().empty());
  EXPECT_EQ(headless->MessageBoxes().back().text,
            "Failed to initialize DirectDraw: RESULT_SURFACE_FAIL");
  EXPECT_EQ(app.exitCodes, std::vector<int>{1});
}

TEST_F(AppTest, TheSystemsReasonFollowsTheFatalDisplayMessage) {
  struct Case {
    // A pointer to a member of Failures picks which step fails in each case.
    bool Platform::HeadlessBackend::Failures::*step;
    const char* text;
  };
  for (Case c : {Case{&Platform::HeadlessBackend::Failures::createWindow,
                      "Failed to initialize DirectDraw: RESULT_DD_CREATE_FAIL\nno video device"},
                 Case{&Platform::HeadlessBackend::Failures::primary,
                      "Failed to initialize DirectDraw: RESULT_SURFACE_FAIL\nno video device"}}) {
    // Resets every flag, so the previous case's failure cannot carry over.
    headless->Fail() = {};
    headless->Fail().*c.step = true;
    // The reason follows the result's name after a newline, as both expected texts show.
    headless->Fail().reason = "no video device";
    TestApp app;
    app.Init();
    ASSERT_FALSE(headless->MessageBoxes().empty());
    EXPECT_EQ(headless->MessageBoxes().back().text, c.text);
    EXPECT_EQ(app.exitCodes, std::vector<int>{1});
  }
}

// One failed present makes Redraw set the display up again. The widget is marked dirty, and the
// widget manager points at the new screen image. The next Redraw then presents exactly once.
TEST_F(AppTest, AFailedPresentSetsTheDisplayUpAgainAndRedrawsEverything) {
  TestApp app;
  app.Init();
  CountingWidget w;
  w.Resize(0, 0, 10, 10);
  app.mWidgetManager->AddWidget(&w);
  app.mWidgetManager->DrawScreen();
  headless->Fail().present = true;
  app.Redraw();
  headless->Fail().present = false;
  EXPECT_TRUE(w.mDirty);
  EXPECT_EQ(app.mWidgetManager->mImage, app.GetDDInterface()->GetScreenImage());
  int presents = headless->PresentCount();
  app.Redraw();
  EXPECT_EQ(headless->PresentCount(), presents + 1);
}

// An image copied from the screen and filled with one colour keeps its pixels through a switch to
// full screen and back. The switch also marks widgets dirty.
TEST_F(AppTest, SwitchingScreenModeKeepsImagesAndRedrawsEverything) {
  TestApp app;
  app.Init();
  auto image = std::unique_ptr<DDImage>(app.CopyImage(app.GetDDInterface()->GetScreenImage(),
                                                      Rect(0, 0, 4, 4)));
  ASSERT_NE(image, nullptr);
  {
    Graphics g(image.get());
    g.SetColor(Color(10, 200, 30));
    g.FillRect(0, 0, 4, 4);
  }
  CountingWidget w;
  app.mWidgetManager->AddWidget(&w);
  app.mWidgetManager->DrawScreen();
  app.SetScreenMode(false);
  EXPECT_FALSE(app.mIsWindowed);
  EXPECT_TRUE(w.mDirty);
  app.SetScreenMode(true);
  const uint32_t* bits = image->GetBits();
  ASSERT_NE(bits, nullptr);
  // Index 5 of the 4x4 image is row 1, column 1, inside the filled area.
  Color kept(bits[5]);
  EXPECT_NEAR(kept.mRed, 10, 8);
  EXPECT_NEAR(kept.mGreen, 200, 4);
  EXPECT_NEAR(kept.mBlue, 30, 8);
}

// A missing image file and a null source both give null rather than an image.
TEST_F(AppTest, LoadImageFileGivesNullForAMissingFile) {
  TestApp app;
  app.Init();
  EXPECT_EQ(app.LoadImageFile("images\\no_such_picture"), nullptr);
  EXPECT_EQ(app.CopyImage(nullptr), nullptr);
}

}  // namespace
}  // namespace Zestral::testing
