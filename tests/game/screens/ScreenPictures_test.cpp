// Each screen in a known state, drawn by the widget manager into the headless screen and compared
// exactly with a picture kept in expected/ (see expected/README.md to write them again).
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/graphics/DDInterface.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MenuButton.h"
#include "game/screens/OptionsDialog.h"
#include "game/screens/PirateHead.h"
#include "game/screens/SidePanel.h"
#include "game/screens/TitleScreen.h"
#include "platform/PngFile.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Saltmere::testing {
namespace {

class ScreenPictures : public ScreensTest {
 public:
  void ExpectLooksLike(const std::string& name) {
    manager->DrawScreen();
    Zestral::DDImage* screen = app->GetDDInterface()->GetScreenImage();
    const int width = screen->GetWidth(), height = screen->GetHeight();
    std::vector<uint32_t> actual(screen->GetBits(), screen->GetBits() + width * height);
    for (uint32_t& pixel : actual) pixel |= 0xFF000000u;
    const std::string path = std::string(SALTMERE_TEST_DIR) + "/expected/" + name + ".png";
    if (std::getenv("SALTMERE_WRITE_SCREENSHOTS")) {
      ASSERT_TRUE(Platform::WritePng(path, actual, width, height)) << path;
      return;
    }
    std::vector<uint32_t> expected;
    int expectedWidth = 0, expectedHeight = 0;
    ASSERT_TRUE(Platform::ReadPng(path, expected, expectedWidth, expectedHeight))
        << "missing " << path;
    ASSERT_EQ(expectedWidth, width);
    ASSERT_EQ(expectedHeight, height);
    int differing = 0;
    for (size_t i = 0; i < actual.size(); ++i) differing += actual[i] != expected[i];
    EXPECT_EQ(differing, 0) << name;
  }

  // The main screen as the title shows it: side panel, options and quit buttons, the head
  // faded in, the title screen.
  void ShowTitle() {
    Add(new SidePanel(art.get(), &host), {0, 0, 173, 480});
    for (int id : {BUTTON_OPTIONS, BUTTON_QUIT}) {
      MenuButton* button = MakeMenuButton(art.get(), id, nullptr).release();
      Add(button, button->GetRect());
    }
    head = Add(new PirateHead(art.get(), &host), {142, 10, 200, 200});
    head->mAlpha = 1.0;
    title = Add(new TitleScreen(art.get(), &host, head), {173, 0, 467, 480});
    manager->BringToFront(head);
  }

  std::vector<uint32_t> Screen() {
    Zestral::DDImage* screen = app->GetDDInterface()->GetScreenImage();
    return {screen->GetBits(), screen->GetBits() + screen->GetWidth() * screen->GetHeight()};
  }
  // What the screen shows after drawing only what changed, against drawing everything again:
  // a widget with see-through parts must have what lies beneath drawn again with it.
  void ExpectIncrementalDrawsComplete() {
    const std::vector<uint32_t> incremental = Screen();
    manager->MarkAllDirty();
    manager->DrawScreen();
    int differing = 0;
    const std::vector<uint32_t> full = Screen();
    for (size_t i = 0; i < full.size(); ++i) differing += full[i] != incremental[i];
    EXPECT_EQ(differing, 0);
  }
  void UpdateAndDraw(int updates) {
    for (int i = 0; i < updates; ++i) {
      Updates(1);
      manager->DrawScreen();
    }
  }

  PirateHead* head = nullptr;
  TitleScreen* title = nullptr;
};

TEST_F(ScreenPictures, LoadingScreenOffersPlay) {
  Add(new LoadingScreen(art.get(), &host), {0, 0, 640, 480});
  host.progress = 1.0;
  host.threadDone = true;
  Updates(4);
  ExpectLooksLike("loading");
}

TEST_F(ScreenPictures, LoadingScreenHalfWay) {
  Add(new LoadingScreen(art.get(), &host), {0, 0, 640, 480});
  host.progress = 0.5;
  Updates(8);
  ExpectLooksLike("loading_half");
}

TEST_F(ScreenPictures, TitleWithTheHeadTalking) {
  ShowTitle();
  head->Talk(0);
  Updates(6);
  Move(300, 290);  // over the medium wheel
  ExpectLooksLike("title");
}

TEST_F(ScreenPictures, TheTitleRedrawsWhatItsMovingPartsUncover) {
  ShowTitle();
  head->mAlpha = 0.0;
  head->mFadeTarget = 1;
  manager->DrawScreen();
  Move(420, 290);  // over the medium wheel, and off again
  UpdateAndDraw(70);
  Move(500, 400);  // over NEW GAME while the head talks, then away
  UpdateAndDraw(30);
  Move(100, 100);
  UpdateAndDraw(30);
  ExpectIncrementalDrawsComplete();
}

TEST_F(ScreenPictures, TheOptionsRedrawWhatTheirControlsUncover) {
  ShowTitle();
  OptionsDialog* dialog = OpenOptions();
  manager->DrawScreen();
  DragThumb(dialog->GetSlider(OptionsDialog::MUSIC), 60);
  Zestral::Widget* help = dialog->GetLink(OptionsDialog::LINK_HELP);
  Move(help->mX + 5, help->mY + 5);
  UpdateAndDraw(2);
  Move(0, 0);
  UpdateAndDraw(2);
  ExpectIncrementalDrawsComplete();
}

TEST_F(ScreenPictures, OptionsOverTheTitle) {
  ShowTitle();
  OpenOptions();
  ExpectLooksLike("options");
}

TEST_F(ScreenPictures, SidePanelDuringPlay) {
  auto* panel = Add(new SidePanel(art.get(), &host), {0, 0, 173, 480});
  for (int id : {BUTTON_UNDO, BUTTON_OPTIONS, BUTTON_NEW_GAME}) {
    MenuButton* button = MakeMenuButton(art.get(), id, nullptr).release();
    Add(button, button->GetRect());
  }
  host.difficulty = 2;
  host.figures = PanelFigures{true, 1230, 4, false, 7};
  panel->ResetScore(1230);
  Move(600, 60);  // the pupils look up and right
  Updates(20);
  Move(60, 264);  // over OPTIONS
  ExpectLooksLike("side_panel");
}

}  // namespace
}  // namespace Saltmere::testing
