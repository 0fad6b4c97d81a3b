// The sound file formats: the WAVE reader with its "dep " chunk, the Sun audio reader and its
// mu-law table, and the cached WAVE layout read back.
#include <gtest/gtest.h>
#include "framework/sound/SunAudioReader.h"
#include "framework/sound/WaveReader.h"
#include "framework/sound/WaveWriter.h"
#include "tests/framework/sound/SoundFixtures.h"

namespace Zestral {
namespace {

using Platform::PcmFormat;
using SoundTest::WaveBuilder;

// Reports time 0 for every name, so under this lookup a "dep " chunk passes only when it records
// time 0, as the dependency test below shows for a missing file.
const FileTimeLookup NO_FILES = [](const std::string&) { return uint64_t{0}; };

// Hands the whole vector to ReadWave, with NO_FILES unless a test supplies its own times.
std::optional<PcmSound> Read(const std::vector<uint8_t>& bytes, const FileTimeLookup& times = NO_FILES) {
  return ReadWave(bytes.data(), bytes.size(), times);
}

// Two 16-bit channels make a 4-byte frame, so FOUR_BYTES is exactly one frame of STEREO_44K; the
// 3-byte case below falls short of it.
const PcmFormat STEREO_44K{2, 44100, 16};
const std::vector<uint8_t> FOUR_BYTES = {1, 2, 3, 4};

// The data chunk comes before any fmt chunk, so it is read with the defaults of one channel, 22050
// Hz and 16 bits, and the later stereo fmt chunk does not change the result.
TEST(WaveReader, DataBeforeFormatUsesTheDefaults) {
  const auto sound = Read(WaveBuilder().Chunk("data", FOUR_BYTES).Format(STEREO_44K).Bytes());
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->format, (PcmFormat{1, 22050, 16}));
  EXPECT_EQ(sound->data, FOUR_BYTES);
}

TEST(WaveReader, ChunksAreWalkedPastUnknownOddAndLongFormatChunks) {
  struct Case {
    const char* what;
    WaveBuilder wave;
  };
  // Every case must read back as STEREO_44K with FOUR_BYTES. Unknown chunks are skipped, and an
  // odd unknown chunk is followed by its pad byte. Fmt chunks of 18 and 17 bytes are accepted. A
  // 13-byte "dep " chunk (2-byte length, "abc", 8-byte time) is followed directly by the next
  // chunk.
  const std::vector<Case> cases = {
      {"plain", WaveBuilder().Format(STEREO_44K).Chunk("data", FOUR_BYTES)},
      {"odd unknown chunk with its pad byte",
       WaveBuilder().Chunk("LIST", {9, 9, 9}).Format(STEREO_44K).Chunk("data", FOUR_BYTES)},
      {"18-byte format chunk", WaveBuilder().Format(STEREO_44K, 1, 2).Chunk("data", FOUR_BYTES)},
      {"odd 17-byte format chunk", WaveBuilder().Format(STEREO_44K, 1, 1).Chunk("data", FOUR_BYTES)},
      {"odd dep chunk packed without pad",
       WaveBuilder().Format(STEREO_44K).Dep("abc", 0).Chunk("data", FOUR_BYTES)},
  };
  for (const auto& c : cases) {
    const auto sound = Read(c.wave.Bytes());
    ASSERT_TRUE(sound) << c.what;
    EXPECT_EQ(sound->format, STEREO_44K) << c.what;
    EXPECT_EQ(sound->data, FOUR_BYTES) << c.what;
  }
}

TEST(WaveReader, RejectsWhatDoesNotFitOrCannotPlay) {
  const auto valid = WaveBuilder().Format(STEREO_44K).Chunk("data", FOUR_BYTES).Bytes();
  // Dropping the last byte leaves the data chunk declaring 4 bytes but holding only 3.
  std::vector<uint8_t> truncatedData = valid;
  truncatedData.pop_back();
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // Each case must fail. "not RIFF" loses the first four bytes, and "header only" keeps just the
  // 12-byte RIFF, size and WAVE header. A declared size of 0xFFFFFFF0 reaches far past the end.
  // Also refused: a fmt chunk under 16 bytes, a non-PCM tag, 24 bits, six channels, rate 0, no
  // samples, and a 3-byte remainder smaller than one 4-byte frame.
  const std::vector<Case> cases = {
      {"empty", {}},
      {"not RIFF", std::vector<uint8_t>(valid.begin() + 4, valid.end())},
      {"header only", std::vector<uint8_t>(valid.begin(), valid.begin() + 12)},
      {"no data chunk", WaveBuilder().Format(STEREO_44K).Bytes()},
      {"data shorter than declared", truncatedData},
      {"chunk larger than the file", WaveBuilder().RawChunk("LIST", 0xFFFFFFF0, {1, 2}).Chunk("data", FOUR_BYTES).Bytes()},
      {"format chunk of 14 bytes", WaveBuilder().RawChunk("fmt ", 14, std::vector<uint8_t>(14, 1)).Chunk("data", FOUR_BYTES).Bytes()},
      {"compressed format tag", WaveBuilder().Format(STEREO_44K, 2).Chunk("data", FOUR_BYTES).Bytes()},
      {"24-bit", WaveBuilder().Format({1, 44100, 24}).Chunk("data", std::vector<uint8_t>(6)).Bytes()},
      {"six channels", WaveBuilder().Format({6, 44100, 16}).Chunk("data", std::vector<uint8_t>(12)).Bytes()},
      {"zero rate", WaveBuilder().Format({1, 0, 16}).Chunk("data", FOUR_BYTES).Bytes()},
      {"empty data", WaveBuilder().Format(STEREO_44K).Chunk("data", {}).Bytes()},
      {"less than one frame", WaveBuilder().Format(STEREO_44K).Chunk("data", {1, 2, 3}).Bytes()},
      {"dep name longer than its chunk",
       WaveBuilder().RawChunk("dep ", 12, {200, 0, 'a', 'b', 0, 0, 0, 0, 0, 0, 0, 0}, false).Chunk("data", FOUR_BYTES).Bytes()},
      {"dep chunk of one byte", WaveBuilder().RawChunk("dep ", 1, {0}).Chunk("data", FOUR_BYTES).Bytes()},
  };
  // The two "dep " cases fail on that chunk alone: a name length of 200 cannot fit in a 12-byte
  // chunk, and a 1-byte chunk cannot even hold the 2-byte length.
  for (const auto& c : cases) EXPECT_FALSE(Read(c.bytes)) << c.what;
}

// The lookup knows only boom.ogg, at 1234567890123, and answers 0 for anything else. A stored time
// off by one is refused, and so is a deleted source with a nonzero stored time. A stored time of 0
// matches a missing file's 0 and is accepted.
TEST(WaveReader, DependencyMustStillHaveItsRecordedTime) {
  const FileTimeLookup times = [](const std::string& name) {
    return name == "sounds\\boom.ogg" ? uint64_t{1234567890123} : uint64_t{0};
  };
  auto wave = [](const std::string& name, uint64_t time) {
    return WaveBuilder().Format(STEREO_44K).Dep(name, time).Chunk("data", FOUR_BYTES).Bytes();
  };
  EXPECT_TRUE(Read(wave("sounds\\boom.ogg", 1234567890123), times));
  EXPECT_FALSE(Read(wave("sounds\\boom.ogg", 1234567890124), times)) << "source changed";
  EXPECT_FALSE(Read(wave("sounds\\gone.ogg", 1234567890123), times)) << "source deleted";
  EXPECT_TRUE(Read(wave("sounds\\gone.ogg", 0), times)) << "a missing file counts as time 0";
}

TEST(WaveReader, LongDependencyNamesAreCutTo255Bytes) {
  // The 300-byte name fits the 2-byte length field, yet the lookup is asked with only its first
  // 255 bytes, and the stored 7 matches; with no fmt chunk the data takes the defaults.
  const std::string longName(300, 'x');
  std::string asked;
  const FileTimeLookup times = [&](const std::string& name) {
    asked = name;
    return uint64_t{7};
  };
  EXPECT_TRUE(Read(WaveBuilder().Dep(longName, 7).Chunk("data", FOUR_BYTES).Bytes(), times));
  EXPECT_EQ(asked, std::string(255, 'x'));
}

TEST(CachedWave, LaysOutTheTableAndReadsBack) {
  const PcmFormat format{1, 22050, 8};
  const std::vector<uint8_t> pcm = {10, 20, 30};
  const std::string name = "sounds\\a.ogg";  // odd length: no pad byte may appear
  // The layout is a 12-byte RIFF header, a 24-byte fmt chunk, a "dep " chunk of 8 + 2 + name + 8
  // bytes, an 8-byte data header, then the samples: 62 fixed bytes. Here the 12-byte name and 3
  // samples give 77 bytes, a RIFF size of 69 and a "dep " size of 22.
  const auto bytes = BuildCachedWave(format, name, 0x0123456789ABCDEF, pcm.data(), pcm.size());
  ASSERT_EQ(bytes.size(), 62 + name.size() + pcm.size());
  std::vector<uint8_t> expected;
  using SoundTest::PutLe;
  using SoundTest::PutText;
  PutText(expected, "RIFF");
  PutLe(expected, 54 + name.size() + pcm.size(), 4);
  PutText(expected, "WAVEfmt ");
  PutLe(expected, 16, 4);
  // PCM tag 1 and one channel, then the rate, a byte rate of 22050 × 1 channel × 1 byte, block
  // align 1 and 8 bits.
  PutLe(expected, 1, 2);
  PutLe(expected, 1, 2);
  PutLe(expected, 22050, 4);
  PutLe(expected, 22050, 4);
  PutLe(expected, 1, 2);
  PutLe(expected, 8, 2);
  PutText(expected, "dep ");
  // The "dep " size counts the 2-byte length, the name and the 8-byte time, but not the chunk's
  // own 8-byte header.
  PutLe(expected, name.size() + 10, 4);
  PutLe(expected, name.size(), 2);
  PutText(expected, name);
  PutLe(expected, 0x0123456789ABCDEF, 8);
  PutText(expected, "data");
  PutLe(expected, pcm.size(), 4);
  expected.insert(expected.end(), pcm.begin(), pcm.end());
  EXPECT_EQ(bytes, expected);

  // Reading back passes the dependency check only because this lookup returns exactly the stored
  // time.
  const auto sound = Read(bytes, [](const std::string&) { return uint64_t{0x0123456789ABCDEF}; });
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->format, format);
  EXPECT_EQ(sound->data, pcm);
}

TEST(CachedWave, PlainWaveHasA44ByteHeader) {
  const std::vector<uint8_t> pcm(8, 0x55);
  const auto bytes = BuildPlainWave(STEREO_44K, pcm.data(), pcm.size());
  // A plain wave has no "dep " chunk: 36 bytes of RIFF and fmt headers plus the 8-byte data
  // header. bytes[4] is the low byte of the RIFF size, here 36 + 8 = 44, which fits in that one
  // byte.
  ASSERT_EQ(bytes.size(), 44u + 8);
  EXPECT_EQ(bytes[4], 36 + 8);
  const auto sound = Read(bytes);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->format, STEREO_44K);
  EXPECT_EQ(sound->data, pcm);
}

TEST(CachedWave, NameKeepsTheFolderPart) {
  // CachedSoundName puts "cached_" after whichever of slash or backslash comes last, or at the
  // start when there is none, and appends ".wav". A trailing separator leaves an empty stem.
  const std::pair<std::string, std::string> cases[] = {
      {"sounds\\click", "sounds\\cached_click.wav"},
      {"a/b\\c", "a/b\\cached_c.wav"},
      {"a\\b/c", "a\\b/cached_c.wav"},
      {"click", "cached_click.wav"},
      {"sounds\\", "sounds\\cached_.wav"},
  };
  for (const auto& [name, cached] : cases) EXPECT_EQ(CachedSoundName(name), cached) << name;
}

// Independent of the table's rows: sign by the top bit, mirror halves, the magnitude falling
// as the code rises within each segment, and one value pinned per row.
TEST(SunAudio, MuLawExpandsAllBytesByTheTable) {
  const std::pair<uint8_t, int> pinned[] = {
      {0xFF, 0},      {0xF0, 120},   {0xE0, 368},   {0xEF, 128},   {0xD0, 864},
      {0xC0, 1856},   {0xB0, 3840},  {0xBF, 1920},  {0xA0, 7808},  {0xAF, 3968},
      {0x90, 15744},  {0x9F, 8064},  {0x81, 30592}, {0x8F, 16256}, {0x80, 1020},
  };
  for (const auto& [byte, value] : pinned) {
    EXPECT_EQ(MuLawExpand(byte), value) << std::hex << int(byte);
    EXPECT_EQ(MuLawExpand(byte & 0x7F), -value) << std::hex << int(byte & 0x7F);
  }
  // Inside each 16-code segment the magnitude falls strictly as the code rises. Each step from a
  // code ending in F into the next segment is skipped, and 0x80 is left out of this walk, checked
  // only by its pinned value.
  for (int b = 0x81; b < 0xFF; ++b) {
    if ((b & 0x0F) == 0x0F) continue;  // segment ends
    EXPECT_GT(MuLawExpand(b), MuLawExpand(b + 1)) << std::hex << b;
  }
  // Every code below 0x80 must be the exact negation of the same code with the top bit set.
  for (int b = 0; b < 0x80; ++b) EXPECT_EQ(MuLawExpand(b), -MuLawExpand(b | 0x80)) << b;
}

TEST(SunAudio, ReadsBothEncodings) {
  // Encoding 1 is mu-law: the 26 bytes are a 24-byte header and two codes, expanded to 16-bit
  // little-endian samples. 0x81 gives 30592, which is 0x7780, stored as 0x80 then 0x77.
  const auto mulaw = ReadSunAudio(SoundTest::SunAudio(1, 8000, 1, {0xFF, 0x81}).data(), 26);
  ASSERT_TRUE(mulaw);
  EXPECT_EQ(mulaw->format, (PcmFormat{1, 8000, 16}));
  EXPECT_EQ(mulaw->data, (std::vector<uint8_t>{0, 0, 0x80, 0x77}));  // 0, 30592

  // Encoding 2 is signed 8-bit linear. The offset 32 leaves 8 unused bytes after the 24-byte
  // header. Flipping each sample's top bit makes it unsigned, so 0x00 becomes 0x80 and 0xFF
  // becomes 0x7F.
  const auto bytes = SoundTest::SunAudio(2, 11025, 2, {0x00, 0x7F, 0x80, 0xFF}, 32);
  const auto linear = ReadSunAudio(bytes.data(), bytes.size());
  ASSERT_TRUE(linear);
  EXPECT_EQ(linear->format, (PcmFormat{2, 11025, 8}));
  EXPECT_EQ(linear->data, (std::vector<uint8_t>{0x80, 0xFF, 0x00, 0x7F})) << "signed to unsigned";
}

TEST(SunAudio, UnknownSizeMeansToTheEnd) {
  // A size field of 0xFFFFFFFF takes every byte from the offset to the end, here the three
  // samples.
  const auto bytes = SoundTest::SunAudio(2, 8000, 1, {1, 2, 3}, 24, 0xFFFFFFFF);
  const auto sound = ReadSunAudio(bytes.data(), bytes.size());
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->data.size(), 3u);
}

TEST(SunAudio, RejectsWhatDoesNotFit) {
  const std::vector<uint8_t> two = {1, 2};
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // The short header is cut to 20 of its 24 bytes, and offset 8 points inside the header. Setting
  // byte 7 to 200 moves the offset past the file. Size 3 exceeds the 2 bytes present, and
  // 0x7FFFFFFF far more. Encoding 3 is refused, as are rate 0, 0 or 3 channels, no data, and one
  // byte for a 2-channel 8-bit frame.
  const std::vector<Case> cases = {
      {"short header", [&] { auto b = SoundTest::SunAudio(1, 8000, 1, two); b.resize(20); return b; }()},
      {"bad magic", [&] { auto b = SoundTest::SunAudio(1, 8000, 1, two); b[0] = 'x'; return b; }()},
      {"offset inside the header", SoundTest::SunAudio(1, 8000, 1, two, 8)},
      {"offset past the end", [&] { auto b = SoundTest::SunAudio(1, 8000, 1, two); b[7] = 200; return b; }()},
      {"size past the end", SoundTest::SunAudio(1, 8000, 1, two, 24, 3)},
      {"huge size", SoundTest::SunAudio(1, 8000, 1, two, 24, 0x7FFFFFFF)},
      {"16-bit linear encoding", SoundTest::SunAudio(3, 8000, 1, two)},
      {"zero rate", SoundTest::SunAudio(1, 0, 1, two)},
      {"no channels", SoundTest::SunAudio(1, 8000, 0, two)},
      {"three channels", SoundTest::SunAudio(1, 8000, 3, {1, 2, 3})},
      {"no data", SoundTest::SunAudio(1, 8000, 1, {})},
      {"half a stereo frame", SoundTest::SunAudio(2, 8000, 2, {1})},
  };
  for (const auto& c : cases) EXPECT_FALSE(ReadSunAudio(c.bytes.data(), c.bytes.size())) << c.what;
}

}  // namespace
}  // namespace Zestral
