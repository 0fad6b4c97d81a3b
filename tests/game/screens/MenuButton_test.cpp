/*
 * Checks that MakeMenuButton builds each menu button at its fixed place, with separate normal and
 * hover images, and returns nullptr for an id it does not know. It also checks that clicking a
 * button added to the screen tells its listener the button's id.
 */
#include "game/screens/MenuButton.h"

#include "tests/game/screens/ScreensFixture.h"

namespace Saltmere::testing {
namespace {

class MenuButtonTest : public ScreensTest {};

TEST_F(MenuButtonTest, EachButtonStandsOnItsPlateWithItsFaces) {
  // Every button is 134 by 38 at x 20; new game and quit share y 422.
  const std::pair<int, int> places[] = {
      {BUTTON_UNDO, 150}, {BUTTON_OPTIONS, 244}, {BUTTON_NEW_GAME, 422}, {BUTTON_QUIT, 422}};
  for (auto [id, y] : places) {
    std::unique_ptr<MenuButton> button = MakeMenuButton(art.get(), id, nullptr);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->GetRect(), Zestral::Rect(20, y, 134, 38)) << id;
    EXPECT_NE(button->mButtonImage, nullptr);
    EXPECT_NE(button->mOverImage, nullptr);
    EXPECT_NE(button->mButtonImage, button->mOverImage);
  }
  // An id with no button gives nullptr rather than a default button.
  EXPECT_EQ(MakeMenuButton(art.get(), 11, nullptr), nullptr);
}

TEST_F(MenuButtonTest, ReportsToItsListener) {
  struct Listener : Zestral::ButtonListener {
    void ButtonClicked(int id) override { clicked.push_back(id); }
    std::vector<int> clicked;
  } listener;
  MenuButton* button = Add(MakeMenuButton(art.get(), BUTTON_OPTIONS, &listener).release(),
                           {20, 244, 134, 38});
  Click(button->mX + 10, button->mY + 10);
  EXPECT_EQ(listener.clicked, std::vector<int>{BUTTON_OPTIONS});
}

}  // namespace
}  // namespace Saltmere::testing
