#include <gtest/gtest.h>

#include "game/board/Buffer.h"
#include "game/board/MersenneTwister.h"
#include "game/board/RecordingText.h"

namespace Saltmere {
namespace {

TEST(BufferBits, BitKIsBitKMod8OfByteKDiv8AndValuesGoLowBitFirst) {
  Zestral::Buffer b;
  b.WriteBits(1, 1);
  EXPECT_EQ(b.Bytes().size(), 1u);  // a byte appears as the first bit is written
  b.WriteBits(2, 2);                // bits 1, 2 = 0, 1
  b.WriteByte(0xFF);                // bits 3..10
  EXPECT_EQ(b.BitCount(), 11u);
  EXPECT_EQ(b.ToHex(), "FD07");
  b.WriteLong(0x04030201);
  b.SeekRead(3);
  EXPECT_EQ(b.ReadByte(), 0xFF);
  EXPECT_EQ(b.ReadLong(), 0x04030201u);
  EXPECT_TRUE(b.AtEnd());
  EXPECT_EQ(b.ReadBits(5), 0u);  // nothing past the end
}

TEST(RecordingTextForm, ThirteenBitsGiveEightDigitsAndThreeCharacters) {
  Zestral::Buffer b;
  b.WriteBits(0x1ABC, 13);
  std::string text = RecordingToText(b);
  ASSERT_EQ(text.size(), 11u);
  EXPECT_EQ(text.substr(0, 8), "0000000D");
  // groups: bits 0-5 = 0x3C, 6-11 = 0x2A, 12 = 1
  const std::string groups{RECORDING_ALPHABET[0x3C], RECORDING_ALPHABET[0x2A],
                           RECORDING_ALPHABET[1]};
  EXPECT_EQ(text.substr(8), groups);
}

TEST(RecordingTextForm, RoundTripsForEveryLengthUpToSixtyFour) {
  for (int bits = 0; bits <= 64; ++bits) {
    Zestral::Buffer b;
    for (int i = 0; i < bits; ++i) b.WriteBits((i * 7 + bits) % 3 == 0, 1);
    std::string text = RecordingToText(b);
    bool clean = false;
    Zestral::Buffer back = RecordingFromText(text, &clean);
    EXPECT_TRUE(clean) << bits;
    EXPECT_EQ(back.BitCount(), b.BitCount()) << bits;
    EXPECT_EQ(back.Bytes(), b.Bytes()) << bits;
    EXPECT_EQ(text.size(), 8u + (bits + 5) / 6);
  }
}

TEST(RecordingTextForm, WritingDoesNotMoveTheReadPosition) {
  Zestral::Buffer b;
  b.WriteLong(0xDEADBEEF);
  b.SeekRead(8);
  RecordingToText(b);
  EXPECT_EQ(b.ReadByte(), 0xBE);
}

TEST(RecordingTextForm, MalformedTextsNeverFailButAreNotClean) {
  struct Case {
    std::string text;
    uint64_t bits;
    bool clean;
  };
  const Case cases[] = {
      {"", 0, true},
      {"000", 0, true},           // three characters or fewer: an empty stream
      {"0000000C!!", 12, false},  // outside the alphabet: value 0
      {"0000000Czz", 12, true},
      {"0000000Cz", 6, false},     // too short for its count
      {"0000000Czzz", 12, false},  // characters past the count
      {"FFFFFFFF..", 12, false},   // a huge count ends with the characters
      {"00G0000C..", 0, false},    // count digit not hexadecimal
      {"0000000czz", 12, true},    // lowercase hexadecimal is read
  };
  for (const Case& c : cases) {
    bool clean = !c.clean;
    Zestral::Buffer b = RecordingFromText(c.text, &clean);
    EXPECT_EQ(clean, c.clean) << c.text;
    if (c.text != "00G0000C..") {
      EXPECT_EQ(b.BitCount(), c.bits) << c.text;
    }
  }
  Zestral::Buffer bad = RecordingFromText("00000006!");
  EXPECT_EQ(bad.Bytes(), std::vector<uint8_t>{0});
}

TEST(Twister, KnownFirstOutputAndExactStateRoundTrip) {
  MersenneTwister mt;
  mt.Seed(5489);
  EXPECT_EQ(mt.Next(), 3499211612u);  // the reference generator's first value for seed 5489
  MersenneTwister a;                  // seeded with 4357, as the board's is
  MersenneTwister b;
  b.Seed(1);
  b.SetState(a.State());
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.Next(), b.Next());
}

}  // namespace
}  // namespace Saltmere
