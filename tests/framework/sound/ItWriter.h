#pragma once
// A tiny Impulse Tracker module written byte by byte, for the sound tests and the mixer benchmark.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace SoundTest {

inline void PutLe(std::vector<uint8_t>& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
inline void PutText(std::vector<uint8_t>& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

// A two-pattern Impulse Tracker module, one looping sine sample: order 0 (pattern 0) sounds a
// note on row 0, order 1 (pattern 1) cuts it on row 0. At speed 1, tempo 125 a row lasts 20 ms,
// so each order is 0.64 s: tone for the first 0.64 s of every pass, silence for the next.
inline std::vector<uint8_t> TwoPatternModule() {
  constexpr int ROWS = 32, SAMPLE_FRAMES = 100;
  const std::vector<uint8_t> orders = {0, 1, 255};
  std::vector<uint8_t> patterns[2];
  for (int p = 0; p < 2; ++p) {
    std::vector<uint8_t> packed = p == 0 ? std::vector<uint8_t>{0x81, 0x03, 60, 1, 0}
                                         : std::vector<uint8_t>{0x81, 0x01, 254, 0};
    packed.resize(packed.size() + ROWS - 1, 0);  // the other rows are empty
    PutLe(patterns[p], packed.size(), 2);
    PutLe(patterns[p], ROWS, 2);
    PutLe(patterns[p], 0, 4);
    patterns[p].insert(patterns[p].end(), packed.begin(), packed.end());
  }
  const size_t sampleHeaderAt = 0xC0 + orders.size() + 4 + 2 * 4;
  const size_t pattern0At = sampleHeaderAt + 0x50;
  const size_t pattern1At = pattern0At + patterns[0].size();
  const size_t sampleDataAt = pattern1At + patterns[1].size();

  std::vector<uint8_t> out;
  PutText(out, "IMPM");
  out.resize(0x1E, 0);                       // song name
  PutLe(out, 0x1004, 2);                     // row highlight
  PutLe(out, orders.size(), 2);
  PutLe(out, 0, 2);                          // instruments: none, notes name samples
  PutLe(out, 1, 2);                          // samples
  PutLe(out, 2, 2);                          // patterns
  PutLe(out, 0x0214, 2);
  PutLe(out, 0x0214, 2);
  PutLe(out, 0x0009, 2);                     // stereo, linear slides
  PutLe(out, 0, 2);
  out.insert(out.end(), {128, 128, 1, 125, 128, 0});  // global vol, mix vol, speed, tempo, separation, pwd
  PutLe(out, 0, 2);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  out.resize(0x80, 32);                      // channel pans: centre
  out.resize(0xC0, 64);                      // channel volumes: full
  out.insert(out.end(), orders.begin(), orders.end());
  PutLe(out, sampleHeaderAt, 4);
  PutLe(out, pattern0At, 4);
  PutLe(out, pattern1At, 4);

  PutText(out, "IMPS");
  out.resize(out.size() + 12, 0);            // file name
  out.insert(out.end(), {0, 64, 0x13, 64});  // -, global vol, flags (sample, 16-bit, loop), vol
  out.resize(out.size() + 26, 0);            // sample name
  out.insert(out.end(), {0x01, 0});          // signed samples, no default pan
  PutLe(out, SAMPLE_FRAMES, 4);
  PutLe(out, 0, 4);
  PutLe(out, SAMPLE_FRAMES, 4);              // loop end
  PutLe(out, 44100, 4);                      // C-5 plays at 44100 Hz: a 441 Hz tone
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  PutLe(out, sampleDataAt, 4);
  out.insert(out.end(), {0, 0, 0, 0});
  out.insert(out.end(), patterns[0].begin(), patterns[0].end());
  out.insert(out.end(), patterns[1].begin(), patterns[1].end());
  for (int i = 0; i < SAMPLE_FRAMES; ++i)
    PutLe(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(16000 * std::sin(2 * M_PI * i / SAMPLE_FRAMES)))), 2);
  return out;
}

}  // namespace SoundTest
