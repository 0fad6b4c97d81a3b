/*
 * Checks DecodeGif on files made by GifBuilder. It covers colour-table lookup, a transparent index
 * giving pixel 0 and interlaced row order. It also checks where decoding stops when the code table
 * fills, when data is damaged or when the file is truncated. Broken headers and oversized images
 * give no image, and a code used while it is being defined still decodes. Decode feeds bytes
 * straight to the decoder, and Pixels copies the result row after row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/imagelib/ImageLoader.h"
#include "tests/framework/imagelib/GifBuilder.h"

using namespace Zestral;
using Fixtures::GifBuilder;

namespace {

std::unique_ptr<LoadedImage> Decode(const std::vector<uint8_t>& bytes) {
  return DecodeGif(bytes.data(), bytes.size());
}

std::vector<uint32_t> Pixels(const LoadedImage& image) {
  // The copy covers PixelCount values from mBits, row after row.
  return std::vector<uint32_t>(image.mBits.get(), image.mBits.get() + image.PixelCount());
}

GifBuilder Counting(int width, int height) {
  GifBuilder gif;
  gif.width = width;
  gif.height = height;
  // Indices cycle 0 to 3, so pixel i takes colour i % 4 of the builder's four-colour table.
  for (int i = 0; i < width * height; ++i) gif.indices.push_back(static_cast<uint8_t>(i % 4));
  return gif;
}

TEST(GifDecoder, PlainImageUsesTheColourTable) {
  auto image = Decode(Counting(3, 2).Build());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->mWidth, 3);
  std::vector<uint32_t> expected = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF, 0xFF0000FF, 0xFF00FF00};
  EXPECT_EQ(Pixels(*image), expected);
}

TEST(GifDecoder, TransparentIndexGivesPixelZero) {
  GifBuilder gif = Counting(4, 1);
  gif.transparentIndex = 2;
  auto image = Decode(gif.Build());
  ASSERT_TRUE(image);
  // Index 2 becomes 0, with alpha cleared too, rather than its table colour.
  std::vector<uint32_t> expected = {0xFF0000FF, 0xFF00FF00, 0, 0xFFFFFFFF};
  EXPECT_EQ(Pixels(*image), expected);
}

TEST(GifDecoder, InterlacedRowsFollowThePasses) {
  GifBuilder gif;
  gif.width = 1;
  gif.height = 10;
  gif.minCodeSize = 4;
  gif.colours.clear();
  for (int i = 0; i < 16; ++i) gif.colours.push_back(0xFF000000u | i);
  for (int i = 0; i < 10; ++i) gif.indices.push_back(static_cast<uint8_t>(i));  // i-th row coded
  gif.interlaced = true;
  auto image = Decode(gif.Build());
  ASSERT_TRUE(image);
  // order[i] is the row that coded row i lands on: rows 0 and 8 (every 8th), then 4, then 2 and 6
  // (every 4th from 2), then the odd rows.
  const int order[10] = {0, 8, 4, 2, 6, 1, 3, 5, 7, 9};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(image->mBits[order[i]], 0xFF000000u | i) << "coded row " << i;
}

TEST(GifDecoder, StopsWhenTheTableFillsUnlessCleared) {
  // Literal codes only: with an 8-bit root size the table fills after 3838 added codes.
  GifBuilder gif;
  gif.width = 100;
  gif.height = 50;
  gif.minCodeSize = 8;
  gif.indices.assign(5000, 1);
  auto stopped = Decode(gif.Build());
  ASSERT_TRUE(stopped);
  // Clear and end take 256 and 257, so new entries start at 258. Pixels 1 to 3838 each add one,
  // and the one at index 3838 brings the next free code to 4096 and is still drawn.
  EXPECT_EQ(stopped->mBits[3838], 0xFF00FF00u);
  EXPECT_EQ(stopped->mBits[3839], 0u);
  EXPECT_EQ(stopped->mBits[4999], 0u);
  // A clear code after 3000 codes resets the table, so all 5000 pixels decode.
  gif.clearEvery = 3000;
  auto cleared = Decode(gif.Build());
  ASSERT_TRUE(cleared);
  EXPECT_EQ(cleared->mBits[4999], 0xFF00FF00u);
}

TEST(GifDecoder, DamagedDataEndsTheImageEarly) {
  struct Case {
    const char* name;
    std::vector<int> extraCodes;
  } cases[] = {
      {"code beyond the next free code", {30}},
      {"end code", {5}},
  };
  for (const auto& c : cases) {
    GifBuilder gif = Counting(4, 2);
    // Only three pixels are coded, so the remaining five of the 4 x 2 image stay 0.
    gif.indices.resize(3);
    gif.extraCodes = c.extraCodes;
    auto image = Decode(gif.Build());
    ASSERT_TRUE(image) << c.name;
    std::vector<uint32_t> expected = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0, 0, 0, 0, 0};
    EXPECT_EQ(Pixels(*image), expected) << c.name;
  }
}

TEST(GifDecoder, TruncatedDataKeepsWhatWasDecoded) {
  std::vector<uint8_t> bytes = Counting(40, 40).Build();
  // Dropping the last 300 bytes cuts into the 1600 pixels' data and loses the trailer, yet an
  // image is still returned.
  bytes.resize(bytes.size() - 300);
  auto image = Decode(bytes);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->mBits[0], 0xFF0000FFu);
  EXPECT_EQ(image->mBits[40 * 40 - 1], 0u);
}

TEST(GifDecoder, BrokenHeadersGiveNone) {
  GifBuilder sizes = Counting(2, 2);
  std::vector<uint8_t> good = sizes.Build();
  auto with = [&](size_t at, uint8_t value) {
    std::vector<uint8_t> b = good;
    b[at] = value;
    return b;
  };
  // 6 signature bytes + 7 screen-descriptor bytes = 13, plus 12 table bytes and 7 extension bytes
  // gives 32.
  size_t descriptor = 13 + 3 * 4 + 7;  // header, table of 4, application extension
  // The image descriptor is 10 bytes (0x2C, four 2-byte words, a flags byte), so the minimum code
  // size follows it.
  size_t codeSize = descriptor + 10;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"signature", with(4, '8')},
      {"cut in the colour table", std::vector<uint8_t>(good.begin(), good.begin() + 15)},
      {"cut before the image", std::vector<uint8_t>(good.begin(), good.begin() + descriptor)},
      {"trailer before any image", with(descriptor, 0x3B)},
      {"zero width", with(descriptor + 5, 0)},
      {"code size 1", with(codeSize, 1)},
      {"code size 9", with(codeSize, 9)},
      {"empty", {}},
  };
  ASSERT_TRUE(Decode(good));
  for (const auto& c : cases) EXPECT_FALSE(Decode(c.bytes)) << c.name;
}

TEST(GifDecoder, OversizedImagesGiveNoneBeforeAllocating) {
  for (int side : {65535, 20000}) {
    GifBuilder gif = Counting(2, 2);
    gif.width = side;
    gif.height = side;
    // Only four indices are coded, so the refusal comes from the declared sizes alone.
    EXPECT_FALSE(Decode(gif.Build())) << side;
  }
}

TEST(GifDecoder, RepeatedStringsDecode) {
  // code 6 = "0 0" is defined by the second code and used at once (the string being defined).
  GifBuilder gif;
  gif.width = 5;
  gif.height = 1;
  gif.indices = {0};
  gif.extraCodes = {6, 6};  // 0, then 00 (just being defined), then 00 again
  auto image = Decode(gif.Build());
  ASSERT_TRUE(image);
  // One literal plus two uses of code 6 give 1 + 2 + 2 = 5 pixels, all index 0.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(image->mBits[i], 0xFF0000FFu) << i;
}

}  // namespace
