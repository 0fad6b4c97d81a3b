#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/font/ImageFont.h"
#include "framework/graphics/DDImage.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "tests/framework/controls/ControlsFixture.h"

namespace Saltmere::testing {

// The game's own images and fonts, read straight from the source tree's gamedata/ (so no cached
// data folder of another test matters), each on first use. The move arrows are the two arrow
// images unrotated: enough to see where they go.
class TestResources : public GameResources {
 public:
  explicit TestResources(Zestral::ZestralApp* app) : mApp(app) {}

  Zestral::Image* GetImage(int id) override {
    const char* name = ImageName(id);
    if (!name) return nullptr;
    auto& image = mImages[id];
    if (!image) image.reset(mApp->LoadImageFile(Data("images/") + name));
    return image.get();
  }
  Zestral::Font* GetFont(int id) override {
    const char* descriptor = FontDescriptor(id);
    if (!descriptor) return nullptr;
    auto& font = mFonts[id];
    if (!font) {
      std::string file = descriptor;
      file.replace(file.find('\\'), 1, "/");
      font = std::make_unique<Zestral::ImageFont>(mApp, Data(file));
    }
    return font.get();
  }
  Zestral::Image* GetArrowImage(int dx, int dy) override {
    if (dx == 0 && dy == 0) return nullptr;
    return GetImage(dx != 0 && dy != 0 ? IMAGE_ARROWDIAG : IMAGE_ARROWVERT);
  }

 private:
  static std::string Data(const std::string& name) {
    return std::string(SALTMERE_SOURCE_DIR) + "/gamedata/" + name;
  }

  Zestral::ZestralApp* mApp;
  std::map<int, std::unique_ptr<Zestral::DDImage>> mImages;
  std::map<int, std::unique_ptr<Zestral::Font>> mFonts;
};

// A headless application with the game's resources for the screens after a level or a game;
// dialogs answer to the application's log.
class EndScreensTest : public Zestral::testing::ControlsTest {
 public:
  TestResources resources{app.get()};
};

}  // namespace Saltmere::testing
