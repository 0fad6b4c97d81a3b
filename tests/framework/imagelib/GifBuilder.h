#pragma once
// Builds small GIF files byte by byte. Pixel indices are written as literal LZW codes while
// tracking the table exactly as a decoder does, so the code width grows at the right moments.
#include <cstdint>
#include <vector>

namespace Fixtures {

class GifBuilder {
 public:
  int width = 4, height = 4, minCodeSize = 2, transparentIndex = -1;
  bool interlaced = false;
  std::vector<uint32_t> colours = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF};  // global table
  std::vector<uint8_t> indices;   // pixel indices in the order they are coded
  int clearEvery = 0;             // also emit a clear code after this many codes (0: never)
  std::vector<int> extraCodes;    // raw codes appended after the pixels, before the end code

  std::vector<uint8_t> Build() const {
    std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    Word(out, width);
    Word(out, height);
    int bits = TableBits();
    out.push_back(static_cast<uint8_t>(0x80 | (bits - 1)));
    out.push_back(0);
    out.push_back(0);
    for (int i = 0; i < (1 << bits); ++i) {
      uint32_t c = i < static_cast<int>(colours.size()) ? colours[i] : 0;
      out.insert(out.end(), {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16)});
    }
    // An application extension first: it must be skipped.
    out.insert(out.end(), {0x21, 0xFF, 3, 'A', 'B', 'C', 0});
    if (transparentIndex >= 0)
      out.insert(out.end(), {0x21, 0xF9, 4, 1, 0, 0, uint8_t(transparentIndex), 0});
    out.push_back(0x2C);
    Word(out, 0);
    Word(out, 0);
    Word(out, width);
    Word(out, height);
    out.push_back(interlaced ? 0x40 : 0);
    out.push_back(static_cast<uint8_t>(minCodeSize));
    std::vector<uint8_t> data = Codes();
    for (size_t i = 0; i < data.size(); i += 255) {
      size_t n = std::min<size_t>(255, data.size() - i);
      out.push_back(static_cast<uint8_t>(n));
      out.insert(out.end(), data.begin() + i, data.begin() + i + n);
    }
    out.push_back(0);
    out.push_back(0x3B);
    return out;
  }

 private:
  static void Word(std::vector<uint8_t>& out, int v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  }
  int TableBits() const {
    int bits = 1;
    while ((1 << bits) < static_cast<int>(colours.size())) ++bits;
    return bits;
  }
  std::vector<uint8_t> Codes() const {
    std::vector<uint8_t> bytes;
    uint32_t acc = 0;
    int accBits = 0;
    int clear = 1 << minCodeSize, width = minCodeSize + 1, next = clear + 2;
    bool first = true;
    auto emit = [&](int code) {
      acc |= static_cast<uint32_t>(code) << accBits;
      accBits += width;
      while (accBits >= 8) {
        bytes.push_back(static_cast<uint8_t>(acc));
        acc >>= 8;
        accBits -= 8;
      }
    };
    auto literal = [&](int code) {
      emit(code);
      if (!first && next < 4096) {
        ++next;
        if (next == (1 << width) && next < 4096) ++width;
      }
      first = false;
    };
    auto clearTable = [&]() {
      emit(clear);
      width = minCodeSize + 1;
      next = clear + 2;
      first = true;
    };
    clearTable();
    int sinceClear = 0;
    for (uint8_t index : indices) {
      if (clearEvery && sinceClear++ == clearEvery) {
        clearTable();
        sinceClear = 1;
      }
      literal(index);
    }
    for (int code : extraCodes) literal(code);
    emit(clear + 1);
    if (accBits > 0) bytes.push_back(static_cast<uint8_t>(acc));
    return bytes;
  }
};

}  // namespace Fixtures
