// Checks the committed art against what the drawing code relies on: every table image loads
// through the project's loader at the size its drawing assumes, every font descriptor loads
// through the project's reader, and the animation file names only frames inside its sheets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/font/FontData.h"
#include "framework/font/FontHost.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/imagelib/ImageLoader.h"
#include "game/board/GameIds.h"
#include "game/screens/AnimDefReader.h"

namespace {

// Reads must come from the committed data folder, never from a copy in the user's folder.
class DataOnly : public testing::Environment {
 public:
  void SetUp() override {
    // Points the user folder at a path in the temp directory, so any lookup there finds none of
    // the game's files.
    const auto empty = std::filesystem::temp_directory_path() / "saltmere_gamedata_test_user";
    setenv("SALTMERE_USER_DIR", empty.c_str(), 1);
  }
};
// Registered at static initialisation, so SetUp runs before any test; googletest takes ownership
// of the environment.
const auto* const kDataOnly = testing::AddGlobalTestEnvironment(new DataOnly);

std::unique_ptr<Zestral::LoadedImage> Load(const std::string& name) {
  // Names are relative to the data folder, joined with a backslash as the game writes its paths.
  return Zestral::LoadImageFile("images\\" + name);
}

uint32_t Alpha(const Zestral::LoadedImage& img, int x, int y) {
  // Pixels are 32-bit, row-major, with alpha in the top byte. The row index is widened to size_t
  // before multiplying; callers keep x and y inside the image.
  return img.mBits[static_cast<size_t>(y) * img.mWidth + x] >> 24;
}

// True when some pixel of the rectangle is not fully transparent.
bool HasInk(const Zestral::LoadedImage& img, int x0, int y0, int w, int h) {
  // Returns at the first pixel whose alpha is not zero; an empty rectangle gives false.
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (Alpha(img, x, y) != 0) return true;
  return false;
}

TEST(GameImages, EveryTableImageLoads) {
  // Every id in the table, in order; the assert stops the test at the first image that fails to
  // load.
  for (int id = 0; id < Saltmere::IMAGE_COUNT; ++id) {
    const char* name = Saltmere::ImageName(id);
    auto img = Load(name);
    ASSERT_NE(img, nullptr) << name;
    EXPECT_GT(img->mWidth, 0) << name;
  }
}

struct SizeCase {
  const char* name;
  int width;
  int height;
};

// The sizes the drawing code cuts or places these pictures by.
TEST(GameImages, SizesFitTheDrawingCode) {
  const SizeCase cases[] = {
      {"title", 640, 480},         {"backdrop", 640, 480},       {"pirate", 800, 400},
      {"goodship", 800, 400},      {"redpirate", 800, 400},      {"bluepirate", 800, 400},
      {"monster", 800, 400},       {"light", 800, 400},          {"islands", 84, 168},
      {"rubble", 480, 40},         {"whirl", 40, 640},           {"whirlappear", 40, 640},
      {"whirldisappear", 40, 640}, {"cannonblast", 300, 28},     {"wakebright", 1024, 32},
      {"wake", 1024, 32},          {"bonuschest", 30, 60},       {"editbox", 96, 32},
      {"goldbar", 321, 24},        {"smsparkle", 280, 20},       {"introwheels", 355, 115},
      {"introbuttons", 182, 110},  {"water", 500, 500},          {"introscreen", 467, 480},
      {"bonusback", 467, 480},     {"piratemap", 467, 480},      {"arrowvert", 31, 41},
      {"arrowdiag", 32, 32},       {"enemyarrows", 42, 42},      {"dialogskull", 40, 40},
      {"buttonpushed", 134, 114},  {"litbuttontext", 134, 114},  {"unlitbuttontext", 134, 114},
      {"quittowindowslit", 134, 38}, {"quittowindowsunlit", 134, 38}, {"piratehead", 200, 200},
      {"internethighscore", 440, 385}, {"difflevel", 134, 65},   {"skullbottomlayer", 173, 140},
      {"skulltoplayer", 173, 140}, {"dialog", 60, 60},
  };
  for (const SizeCase& c : cases) {
    auto img = Load(c.name);
    ASSERT_NE(img, nullptr) << c.name;
    EXPECT_EQ(img->mWidth, c.width) << c.name;
    EXPECT_EQ(img->mHeight, c.height) << c.name;
  }
  // A strip of 50-pixel square frames, one frame per step of the player's whirl timer, so there
  // must be at least 31.
  auto whirl = Load("goodshipwhirl");
  ASSERT_NE(whirl, nullptr);
  EXPECT_EQ(whirl->mHeight, 50);
  EXPECT_EQ(whirl->mWidth % 50, 0);
  EXPECT_GE(whirl->mWidth / 50, 31) << "one frame per player timer step of the whirl";
}

TEST(GameImages, CutImagesDivideIntoEqualCells) {
  // These two are cut into a 3 by 3 grid, so both sides must divide by three; the buttons and the
  // slider track below are cut only across.
  for (const char* name : {"dialog", "dialogwood"}) {
    auto img = Load(name);
    ASSERT_NE(img, nullptr) << name;
    EXPECT_EQ(img->mWidth % 3, 0) << name;
    EXPECT_EQ(img->mHeight % 3, 0) << name;
  }
  for (const char* name :
       {"dbuttonwood", "dbuttonblack", "dbuttonclear", "optionsbutton", "slidertrack"}) {
    auto img = Load(name);
    ASSERT_NE(img, nullptr) << name;
    EXPECT_EQ(img->mWidth % 3, 0) << name;
  }
  // The game over panel's frame is cut with 20-pixel corners.
  EXPECT_EQ(Load("dialog")->mWidth / 3, 20);
}

TEST(GameImages, EveryShipCellHoldsAShip) {
  for (const char* name : {"pirate", "goodship", "redpirate", "bluepirate", "monster"}) {
    auto img = Load(name);
    ASSERT_NE(img, nullptr) << name;
    // Sheets of 800 by 400 hold 16 headings across and 8 bob rows down, in 50-pixel cells. A 10 by
    // 10 patch at each cell's centre must hold ink: heading 3, row 2 checks x 170 to 179, y 120 to
    // 129.
    for (int row = 0; row < 8; ++row)
      for (int heading = 0; heading < 16; ++heading)
        EXPECT_TRUE(HasInk(*img, 50 * heading + 20, 50 * row + 20, 10, 10))
            << name << " heading " << heading << " bob " << row;
  }
}

TEST(GameImages, BackdropIsOpaqueBesideTheBoardAndOpenOverIt) {
  auto img = Load("backdrop");
  ASSERT_NE(img, nullptr);
  // Column 80 lies left of the board, which starts at x 173; columns 180, 400 and 630 lie over it.
  for (int y : {5, 240, 475}) EXPECT_EQ(Alpha(*img, 80, y), 255u) << y;
  for (int y : {12, 240, 470}) {
    EXPECT_EQ(Alpha(*img, 400, y), 0u) << y;
    EXPECT_EQ(Alpha(*img, 180, y), 0u) << y;
    EXPECT_EQ(Alpha(*img, 630, y), 0u) << y;
  }
  // The skull's sockets are open in the top layer, so the pupils show through them.
  auto top = Load("skulltoplayer");
  ASSERT_NE(top, nullptr);
  // The two sockets at (69, 82) and (109, 82) are transparent, while (89, 100) between them is
  // opaque.
  EXPECT_EQ(Alpha(*top, 69, 82), 0u);
  EXPECT_EQ(Alpha(*top, 109, 82), 0u);
  EXPECT_EQ(Alpha(*top, 89, 100), 255u);
}

TEST(GameImages, CursorsAreCentredOnTheirHotSpot) {
  for (const char* name : {"cursor1", "pointer2", "overhand", "typer", "cursorshovel"}) {
    auto img = Load(name);
    ASSERT_NE(img, nullptr) << name;
    // The hot spot is taken as the centre, so the image must be square and hold ink within three
    // pixels of it.
    EXPECT_EQ(img->mWidth, img->mHeight) << name;
    const int c = img->mWidth / 2;
    EXPECT_TRUE(HasInk(*img, c - 3, c - 3, 6, 6)) << name << ": nothing at the hot spot";
  }
}

// Fonts load their sheets through the image front end into memory images.
class TestFontHost : public Zestral::FontHost {
 public:
  std::vector<std::string> messages;
  void ShowFatalMessage(const std::string& text) override { messages.push_back(text); }
  // Returns a newly allocated image that this host does not keep, or null when the file does not
  // load.
  Zestral::Image* LoadFontImage(const std::string& path) override {
    auto loaded = Zestral::LoadImageFile(path);
    if (!loaded) return nullptr;
    auto* image = new Zestral::MemoryImage();
    image->SetBits(loaded->mBits.get(), loaded->mWidth, loaded->mHeight);
    return image;
  }
};

TEST(GameFonts, EveryDescriptorLoadsAndCoversThePrintableCharacters) {
  for (const char* file : {"data\\font1.txt", "data\\ItalianOldStyleMT11Bold.txt",
                           "data\\ItalianOldStyleMT22Bold.txt", "data\\scorefont.txt",
                           "data\\yesno.txt", "data\\mediumfont.txt", "data\\tutfont.txt"}) {
    TestFontHost host;
    Zestral::FontData data;
    // On failure, the first fatal message the font reader reported is shown along with the file.
    ASSERT_TRUE(data.Load(&host, file)) << file << (host.messages.empty() ? "" : host.messages[0]);
    EXPECT_TRUE(host.messages.empty()) << file;
    // Exactly two layers: the main glyphs at index 0 and the outline at index 1.
    ASSERT_EQ(data.mFontLayerList.size(), 2u) << file;
    const Zestral::FontLayer& main = *data.mFontLayerList[0];
    const Zestral::FontLayer& outline = *data.mFontLayerList[1];
    EXPECT_LT(outline.mBaseOrder, main.mBaseOrder) << file << ": the outline goes beneath";
    EXPECT_GT(main.mAscent, 0) << file;
    // Each printable ASCII character from '!' to '~' needs a glyph cell and an advance; the space
    // needs only an advance.
    for (int c = 33; c <= 126; ++c) {
      const Zestral::CharData& ch = main.mCharData[c];
      EXPECT_GT(ch.mImageRect.mWidth, 0) << file << " char " << c;
      EXPECT_GT(ch.mWidth, 0) << file << " char " << c;
    }
    EXPECT_GT(main.mCharData[static_cast<unsigned char>(' ')].mWidth, 0) << file;
    // The pair V A must be kerned closer together in every font.
    EXPECT_LT(main.mCharData[static_cast<unsigned char>('V')].mKerningOffsets[static_cast<unsigned char>('A')], 0) << file;
  }
}

class SheetHost : public Saltmere::AnimDefHost {
 public:
  // The map owns every image, keyed by name; FindImage sees only the images LoadImage has stored
  // there.
  std::map<std::string, std::unique_ptr<Zestral::MemoryImage>> images;
  std::vector<std::string> messages;

  Zestral::Image* FindImage(const std::string& name) override {
    auto it = images.find(name);
    return it == images.end() ? nullptr : it->second.get();
  }
  Zestral::Image* LoadImage(const std::string& name) override {
    auto loaded = Load(name);
    if (!loaded) return nullptr;
    auto image = std::make_unique<Zestral::MemoryImage>();
    image->SetBits(loaded->mBits.get(), loaded->mWidth, loaded->mHeight);
    // The stored image stays alive as long as the host, so the pointer handed back stays valid
    // while the animations are used.
    return (images[name] = std::move(image)).get();
  }
  void ShowFatalMessage(const std::string& text) override { messages.push_back(text); }
  void RequestClose() override {}
};

TEST(GameAnims, EveryEffectIsDefinedWithFramesInsideItsSheet) {
  Saltmere::AnimMap anims;
  SheetHost host;
  // The first fatal message from the reader explains a failed read.
  ASSERT_TRUE(Saltmere::ReadAnimDefs("data\\anims.txt", anims, host))
      << (host.messages.empty() ? "" : host.messages[0]);
  for (const char* name : {"EXPLODE", "SPLASH", "GHOST", "WAKE", "WAKEDIM", "SPARKLE"}) {
    Saltmere::AnimDef* def = Saltmere::GetAnim(anims, name);
    ASSERT_NE(def, nullptr) << name;
    ASSERT_NE(def->image, nullptr) << name;
    ASSERT_FALSE(def->frames.empty()) << name;
    // Every frame must lie wholly inside its sheet and stay on screen for a positive delay.
    for (const Saltmere::AnimFrame& f : def->frames) {
      EXPECT_GE(f.x, 0) << name;
      EXPECT_GE(f.y, 0) << name;
      EXPECT_LE(f.x + f.width, def->image->GetWidth()) << name;
      EXPECT_LE(f.y + f.height, def->image->GetHeight()) << name;
      EXPECT_GT(f.delay, 0) << name;
    }
  }
  // Explosions and splashes hold up the end of a level; wakes and sparkles must not.
  EXPECT_EQ(Saltmere::GetAnim(anims, "EXPLODE")->hAnchor, 0);
  EXPECT_EQ(Saltmere::GetAnim(anims, "EXPLODE")->vAnchor, 0);
  EXPECT_EQ(Saltmere::GetAnim(anims, "SPLASH")->vAnchor, 0);
  for (const char* name : {"WAKE", "WAKEDIM", "SPARKLE", "GHOST"}) {
    const Saltmere::AnimDef* def = Saltmere::GetAnim(anims, name);
    // Each of these needs at least one anchor that is not zero.
    EXPECT_FALSE(def->hAnchor == 0 && def->vAnchor == 0) << name;
  }
  EXPECT_EQ(Saltmere::GetAnim(anims, "GHOST")->vAnchor, 1) << "the ghost rises";
}

}  // namespace
