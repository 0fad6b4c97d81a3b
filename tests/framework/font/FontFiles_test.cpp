/*
 * Exercises the loaders that read real files. These are a text descriptor whose image is a GIF,
 * and a plain width list drawn against an image handed in by the caller. The FontFiles fixture
 * gives each test a folder of its own under the temporary directory, keyed by process id. It
 * points SALTMERE_USER_DIR at that folder and deletes it afterwards, so the font loading code
 * finds files written by Write. TinyGif hand-assembles a tiny two-colour GIF so the image path can
 * be checked pixel by pixel without any asset files.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "framework/font/FontData.h"
#include "framework/font/ImageFont.h"
#include "framework/graphics/Graphics.h"
#include "tests/framework/font/FontTestSupport.h"

namespace Zestral {
namespace {

using FontTest::RecordingImage;

// Descriptors, width lists and images are files: each test writes its own in a user folder of
// its own.
class FontFiles : public ::testing::Test {
 protected:
  // The environment variable must be set before any font is built in the test body, because the
  // loaders resolve the names that Write returns against it.
  FontFiles() {
    mDir = std::filesystem::temp_directory_path() / ("saltmere-font-" + std::to_string(getpid()));
    std::filesystem::create_directories(mDir / "fonts");
    setenv("SALTMERE_USER_DIR", mDir.c_str(), 1);
    // A 10 x 8 opaque white image for the width-list tests; its height becomes the glyph height
    // there.
    std::vector<uint32_t> pixels(10 * 8, 0xFFFFFFFF);
    mImage.SetBits(pixels.data(), 10, 8);
  }
  // Undoes the constructor so that a later test or process does not see a stale user folder.
  ~FontFiles() override {
    unsetenv("SALTMERE_USER_DIR");
    std::filesystem::remove_all(mDir);
  }

  // Writes fonts/<name> and returns its name as the game would give it.
  std::string Write(const std::string& name, const std::string& bytes) {
    // Binary mode keeps the bytes exactly, which matters for the GIF data.
    std::ofstream(mDir / "fonts" / name, std::ios::binary) << bytes;
    // The backslash form is what the loaders are given, so the tests also cover separator
    // handling.
    return "fonts\\" + name;
  }

  std::filesystem::path mDir;
  MemoryImage mImage;
};

// A two-colour GIF whose LZW stream sends a clear code before every pixel, so every code stays
// three bits wide.
std::string TinyGif(int width, int height, const std::vector<int>& indices) {
  std::string gif = "GIF89a";
  auto word = [&gif](int v) {
    gif += char(v & 0xFF);
    gif += char(v >> 8);
  };
  // Width and height go in as little-endian 16-bit words via the word lambda.
  word(width);
  word(height);
  gif += "\x80";
  gif += std::string("\0\0\xFF\0\0\0\0\xFF", 8);  // red, then blue
  gif += ',';
  word(0);
  word(0);
  word(width);
  word(height);
  gif += '\0';
  gif += '\2';
  std::vector<int> codes;
  // Each pixel index follows the clear code that the comment above describes, and one more code is
  // appended after the last pixel.
  for (int index : indices) codes.insert(codes.end(), {4, index});
  codes.push_back(5);
  std::string data;
  int bits = 0, count = 0;
  // Codes are packed least significant bit first, three bits each. A full byte is flushed whenever
  // eight or more bits are pending. For example, after three codes, count is 9: one byte is
  // emitted and count drops to 1.
  for (int code : codes) {
    bits |= code << count;
    for (count += 3; count >= 8; count -= 8, bits >>= 8) data += char(bits & 0xFF);
  }
  // Flushes the partial last byte. The data is written as one sub-block whose length byte is
  // data.size(), which assumes fewer than 256 bytes.
  if (count > 0) data += char(bits & 0xFF);
  gif += char(data.size());
  gif += data;
  gif += '\0';
  gif += ';';
  return gif;
}

TEST_F(FontFiles, ADescriptorOnDiskLoadsItsImageThroughTheImageFiles) {
  Write("glyphs.gif", TinyGif(3, 2, {0, 1, 0, 0, 1, 0}));
  // The cast picks the descriptor constructor taking a FontHost, since a bare nullptr would fit
  // the Image one as well. With no host, the image is read from the file.
  ImageFont font(static_cast<FontHost*>(nullptr),
                 Write("real.txt",
                       "CreateLayer Main;\n"
                       "LayerSetImage Main glyphs.gif;\n"
                       "LayerSetImageMap Main ('A' 'B') ((0 0 1 2) (1 0 1 2));\n"
                       "LayerSetCharWidths Main ('A' 'B') (1 1);\n"
                       "LayerSetAscent Main 2;\n"));
  ASSERT_TRUE(font.mFontData->mInitialized);
  // Each glyph is one pixel wide with width 1, so four characters measure 4.
  EXPECT_EQ(font.StringWidth("ABBA"), 4);
  MemoryImage target;
  target.Create(4, 2);
  Graphics g(&target);
  // At y = 2 with ascent 2 the glyphs start at row 0. A takes image column 0 and B column 1, so
  // the top row of the target shows the two palette colours in ABBA order.
  font.DrawString(&g, 0, 2, "ABBA", Color::White, g.GetClipRect());
  // Red, blue, blue, red, give or take the blend's rounding.
  const uint32_t expected[4] = {0xFF0000FF, 0xFFFF0000, 0xFFFF0000, 0xFF0000FF};
  for (int i = 0; i < 4; ++i) {
    Color got(target.GetBits()[i]), want(expected[i]);
    EXPECT_NEAR(got.mRed, want.mRed, 2) << i;
    EXPECT_NEAR(got.mBlue, want.mBlue, 2) << i;
    EXPECT_EQ(got.mAlpha, 255) << i;
  }
}

// A named image that does not exist must fail the whole load rather than leave a layer without an
// image.
TEST_F(FontFiles, AMissingImageFileFailsTheLoad) {
  ImageFont font(static_cast<FontHost*>(nullptr),
                 Write("noimage.txt", "CreateLayer Main; LayerSetImage Main none.png;"));
  EXPECT_FALSE(font.mFontData->mInitialized);
}

// Reads "spaceWidth ascent" and then "char width" pairs, laying glyphs left to right over the
// caller's image. The single unnamed layer is stored under the empty name.
TEST_F(FontFiles, WidthListGlyphsStandSideBySideAndMissingCasesMapAcross) {
  ImageFont font(&mImage, Write("widths.txt", "4 7\nA 3 B 2\nb 4 c 1\n"));
  const FontData& data = *font.mFontData;
  ASSERT_TRUE(data.mInitialized);
  const FontLayer& layer = *data.mFontLayerList.at(0);
  EXPECT_EQ(data.mFontLayerMap.at(""), &layer);
  EXPECT_EQ(layer.mImage, &mImage);
  EXPECT_EQ(layer.mAscent, 7);
  EXPECT_EQ(layer.mDefaultHeight, 8);
  // The rectangles run 0..3, 3..5, 5..9 and 9..10, so each glyph starts where the previous one
  // ended.
  EXPECT_EQ(layer.mCharData[uint8_t('A')].mImageRect, Rect(0, 0, 3, 8));
  EXPECT_EQ(layer.mCharData[uint8_t('B')].mImageRect, Rect(3, 0, 2, 8));
  EXPECT_EQ(layer.mCharData[uint8_t('b')].mImageRect, Rect(5, 0, 4, 8));
  EXPECT_EQ(layer.mCharData[uint8_t('c')].mImageRect, Rect(9, 0, 1, 8));
  // The first number of the list, 4, becomes the width of the space.
  EXPECT_EQ(layer.mCharData[uint8_t(' ')].mWidth, 4);

  EXPECT_EQ(data.mCharMap[uint8_t('a')], 'A');  // only the capital is drawn
  EXPECT_EQ(data.mCharMap[uint8_t('C')], 'c');  // only the small letter is drawn
  EXPECT_EQ(data.mCharMap[uint8_t('b')], 'b');  // both exist
  EXPECT_EQ(data.mCharMap[uint8_t('d')], 'd');  // neither exists
  // a maps to A (3), C maps to c (1), the space is 4 and b is 4.
  EXPECT_EQ(font.StringWidth("aC b"), 3 + 1 + 4 + 4);
  EXPECT_EQ(font.GetAscent(), 7);
  EXPECT_EQ(font.GetHeight(), 8);

  RecordingImage target;
  Graphics g(&target);
  font.DrawString(&g, 0, 10, "ab", Color::White, g.GetClipRect());
  ASSERT_EQ(target.mCalls.size(), 2u);
  EXPECT_EQ(target.mCalls[0].mSrcRect, Rect(0, 0, 3, 8));
  EXPECT_EQ(target.mCalls[1].mX, 3);
  // b starts after A's width of 3; y is 10 minus the ascent of 7.
  EXPECT_EQ(target.mCalls[1].mY, 3);
}

TEST_F(FontFiles, WidthListReadingStopsAtTheFirstMalformedEntry) {
  // BB is not a single character, so reading stops there: A keeps width 3, C is never read, and
  // the font still counts as loaded.
  ImageFont font(&mImage, Write("widths.txt", "4 7 A 3 BB 2 C 5"));
  EXPECT_TRUE(font.mFontData->mInitialized);
  EXPECT_EQ(font.StringWidth("A"), 3);
  EXPECT_EQ(font.StringWidth("C"), 0);
  // The negative width ends reading before A is stored, so neither glyph is known.
  ImageFont negative(&mImage, Write("widths.txt", "4 7 A -3 B 2"));
  EXPECT_EQ(negative.StringWidth("AB"), 0);
}

TEST_F(FontFiles, WidthListAMissingFileLeavesAnEmptyFont) {
  // A width list that cannot be opened leaves mInitialized false and every measure at zero.
  ImageFont font(&mImage, "fonts/none.txt");
  EXPECT_FALSE(font.mFontData->mInitialized);
  EXPECT_EQ(font.StringWidth("A"), 0);
}

}  // namespace
}  // namespace Zestral
