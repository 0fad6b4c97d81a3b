/*
 * Checks the PNG, JPEG and GIF decoders on fixture files and damaged bytes. It then checks
 * LoadImageFile resolving names inside a temporary user folder set through environment variables.
 * For that front end it covers the extension order, path separators, dots in folder names and mask
 * files. A mask file has the base name with a leading underscore, and its red channel becomes the
 * image's alpha.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "framework/imagelib/ImageLoader.h"
#include "platform/Files.h"

using namespace Zestral;
namespace fs = std::filesystem;

namespace {

// SALTMERE_TEST_DIR comes from the build, and the fixtures lie in its fixtures folder.
const std::string kFixtures = std::string(SALTMERE_TEST_DIR) + "/fixtures/";

std::vector<uint8_t> Bytes(const std::string& name) {
  std::ifstream in(kFixtures + name, std::ios::binary);
  // Reads the whole file; a file that cannot be opened gives an empty vector.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Packs a pixel with red in the low byte and alpha in the top byte, the layout mBits uses.
uint32_t Px(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }

// The 5 x 4 pattern the PNG fixtures were made from.
uint32_t Pattern(int x, int y) {
  // Each channel wraps at 256, so x = 4, y = 3 gives red 160, green 180, blue 140, alpha 119.
  return Px(x * 40 % 256, y * 60 % 256, (x + y) * 20 % 256, (x * y * 30 + 15) % 256);
}

TEST(PngDecoder, ReadsRgbaAndSixteenBitInterlacedAlike) {
  for (const char* name : {"rgba.png", "rgba16_interlaced.png"}) {
    auto image = LoadPngFile(kFixtures + name);
    ASSERT_TRUE(image) << name;
    ASSERT_EQ(image->mWidth, 5);
    ASSERT_EQ(image->mHeight, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x) EXPECT_EQ(image->mBits[y * 5 + x], Pattern(x, y)) << name << " " << x << "," << y;
  }
}

TEST(PngDecoder, GreyBecomesOpaqueRgb) {
  auto image = LoadPngFile(kFixtures + "grey.png");
  ASSERT_TRUE(image);
  for (size_t i = 0; i < image->PixelCount(); ++i) {
    uint32_t p = image->mBits[i];
    EXPECT_EQ(p >> 24, 255u);
    EXPECT_EQ(p & 0xFF, (p >> 8) & 0xFF);
    EXPECT_EQ(p & 0xFF, (p >> 16) & 0xFF);
  }
  // The first and last of the 20 pixels differ, so the grey image is not uniform.
  EXPECT_NE(image->mBits[0], image->mBits[19]);
}

// The GIF and palette PNG were made from the same picture as blobs.png; transparent pixels of
// the GIF are pixel 0.
TEST(PaletteFormats, DecodeLikeTheTrueColourFile) {
  auto truth = LoadPngFile(kFixtures + "blobs.png");
  ASSERT_TRUE(truth);
  for (const char* name : {"blobs.gif", "blobs_interlaced.gif", "blobs_palette.png"}) {
    auto image = LoadImageFile(kFixtures + name);
    ASSERT_TRUE(image) << name;
    ASSERT_EQ(image->PixelCount(), truth->PixelCount());
    for (size_t i = 0; i < truth->PixelCount(); ++i) {
      // Any pixel with alpha 0 counts as 0 on both sides, since transparent GIF pixels decode to
      // 0.
      uint32_t want = truth->mBits[i] >> 24 == 0 ? 0 : truth->mBits[i];
      uint32_t got = image->mBits[i] >> 24 == 0 ? 0 : image->mBits[i];
      ASSERT_EQ(got, want) << name << " pixel " << i;
    }
  }
}

TEST(JpegDecoder, ColourGreyAndCmykGiveRgb) {
  // Quadrants: red-ish, green-ish / blue-ish, grey; JPEG is lossy, so allow a little.
  const uint32_t rgb[4][3] = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {128, 128, 128}};
  // Sample points sit two pixels inside each corner of the 16 x 16 image, away from the quadrant
  // borders where lossy edges blur.
  const int corners[4][2] = {{2, 2}, {13, 2}, {2, 13}, {13, 13}};
  for (const char* name : {"quad.jpg", "quad_cmyk.jpg"}) {
    auto image = LoadJpegFile(kFixtures + name);
    ASSERT_TRUE(image) << name;
    ASSERT_EQ(image->mWidth, 16);
    for (int q = 0; q < 4; ++q) {
      // Index y * 16 + x in the 16-pixel-wide image.
      uint32_t p = image->mBits[corners[q][1] * 16 + corners[q][0]];
      EXPECT_EQ(p >> 24, 255u);
      for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(static_cast<int>((p >> (8 * c)) & 0xFF), static_cast<int>(rgb[q][c]), 12)
            << name << " quadrant " << q << " channel " << c;
    }
  }
  auto grey = LoadJpegFile(kFixtures + "quad_grey.jpg");
  ASSERT_TRUE(grey);
  uint32_t p = grey->mBits[13 * 16 + 13];
  EXPECT_EQ(p & 0xFF, (p >> 8) & 0xFF);
  // Red equals green, near the quadrant's 128.
  EXPECT_NEAR(static_cast<int>(p & 0xFF), 128, 6);
}

TEST(Decoders, DamagedBytesGiveNone) {
  std::vector<uint8_t> png = Bytes("rgba.png"), jpg = Bytes("quad.jpg");
  // Half the PNG and only 40 bytes of the JPEG are kept.
  std::vector<uint8_t> pngCut(png.begin(), png.begin() + png.size() / 2);
  std::vector<uint8_t> jpgCut(jpg.begin(), jpg.begin() + 40);
  std::vector<uint8_t> pngBadCrc = png;
  // The 8-byte signature and the chunk's length and type end at 16, so byte 20 lies in the header
  // data and its checksum no longer matches.
  pngBadCrc[20] ^= 0xFF;  // inside the header chunk
  EXPECT_FALSE(DecodePng(pngCut.data(), pngCut.size()));
  EXPECT_FALSE(DecodePng(pngBadCrc.data(), pngBadCrc.size()));
  EXPECT_FALSE(DecodeJpeg(jpgCut.data(), jpgCut.size()));
  // Each decoder refuses the other formats' bytes.
  EXPECT_FALSE(DecodePng(jpg.data(), jpg.size()));
  EXPECT_FALSE(DecodeJpeg(png.data(), png.size()));
  EXPECT_FALSE(DecodeGif(png.data(), png.size()));
  EXPECT_FALSE(LoadPngFile(kFixtures + "missing.png"));
}

TEST(Decoders, OversizedPngHeaderGivesNone) {
  std::vector<uint8_t> png = Bytes("rgba.png");
  // Width 20000 in the header chunk, with its checksum left wrong: either check refuses it.
  png[16] = 0, png[17] = 0, png[18] = 0x4E, png[19] = 0x20;
  EXPECT_FALSE(DecodePng(png.data(), png.size()));
}

// Files for the front end, in a user folder of the test's own.
class ImageFrontEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the folder name keeps concurrent test runs apart.
    dir = fs::temp_directory_path() / ("saltmere-imagelib-" + std::to_string(::getpid()));
    fs::create_directories(dir / "images");
    fs::create_directories(dir / "data");
    setenv("SALTMERE_USER_DIR", dir.c_str(), 1);
    // An empty data folder, so the game's own images cannot stand in for missing test files.
    setenv("SALTMERE_DATA_DIR", (dir / "data").c_str(), 1);
  }
  // Removes the whole folder, copies and created subfolders included.
  void TearDown() override { fs::remove_all(dir); }
  // Copies a fixture into the user images folder under a new name, replacing any earlier copy.
  void Put(const std::string& fixture, const std::string& as) {
    fs::copy_file(kFixtures + fixture, dir / "images" / as, fs::copy_options::overwrite_existing);
  }
  fs::path dir;
};

TEST_F(ImageFrontEnd, ExtensionOrderIsJpgPngGif) {
  Put("quad.jpg", "title.jpg");     // 16 x 16
  Put("rgba.png", "title.png");     // 5 x 4
  Put("blobs.gif", "title.gif");    // 40 x 30
  struct Case { const char* name; int width; } cases[] = {
      {"images\\title", 16}, {"images\\title.png", 5}, {"images/title.GIF", 40}, {"images\\title.JPG", 16},
  };
  for (auto c : cases) {
    auto image = LoadImageFile(c.name);
    ASSERT_TRUE(image) << c.name;
    EXPECT_EQ(image->mWidth, c.width) << c.name;
  }
  // An extension outside the three formats gives no image even though other title files exist.
  EXPECT_FALSE(LoadImageFile("images\\title.bmp"));
  fs::remove(dir / "images" / "title.jpg");
  // With the .jpg gone, the bare name falls to the .png.
  EXPECT_EQ(LoadImageFile("images\\title")->mWidth, 5);
}

TEST_F(ImageFrontEnd, DotsInFolderNamesAreNotExtensions) {
  fs::create_directories(dir / "v1.2");
  fs::copy_file(kFixtures + "rgba.png", dir / "v1.2" / "pic.png");
  // The dot in "v1.2" is not taken as an extension, so the bare name still finds pic.png.
  auto image = LoadImageFile("v1.2/pic");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->mWidth, 5);
}

TEST_F(ImageFrontEnd, MaskRedBecomesAlpha) {
  Put("rgba.png", "ship.png");
  Put("rgba.png", "_ship.png");
  auto image = LoadImageFile("images\\ship.png");
  ASSERT_TRUE(image);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(image->mBits[y * 5 + x], (Pattern(x, y) & 0x00FFFFFF) | ((Pattern(x, y) & 0xFF) << 24));
}

TEST_F(ImageFrontEnd, MaskAloneGivesWhiteWithAlpha) {
  Put("rgba.png", "_ghost.png");
  auto image = LoadImageFile("images\\ghost.png");
  ASSERT_TRUE(image);
  // With no base image, the pixel is white with the mask's red as alpha; index 6 is (1, 1) in the
  // 5-wide image.
  EXPECT_EQ(image->mBits[6], 0x00FFFFFFu | ((Pattern(1, 1) & 0xFF) << 24));
}

TEST_F(ImageFrontEnd, MaskOfAnotherSizeIsIgnored) {
  Put("rgba.png", "flag.png");
  // The 16 x 16 mask does not match the 5 x 4 image, so pixel 7, at (2, 1), keeps its own alpha.
  Put("quad.jpg", "_flag.jpg");
  auto image = LoadImageFile("images\\flag");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->mBits[7], Pattern(2, 1));
}

}  // namespace
