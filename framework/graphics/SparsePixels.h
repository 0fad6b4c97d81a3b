#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Zestral {

// A mostly transparent picture as its non-transparent pixels alone: per row, the spans of pixels
// with alpha above 0 (maximal runs), their pixels packed one after another in one array and the
// spans of all rows in another, so a blit reads only what it draws, front to back. Built from the
// memory pixels and held by MemoryImage beside its run-length bytes.
class SparsePixels {
 public:
  struct Span {
    uint16_t x;        // first column
    uint16_t length;   // at least 1
    uint32_t pixel : 31;  // where its pixels start in Pixels()
    uint32_t opaque : 1;  // every pixel of it has alpha 255
  };

  // The packed pixels end with this many transparent ones, so that a row loop may read a whole
  // group from a span's last pixels.
  static constexpr int kPadding = 8;

  // Null for an empty picture, or one whose non-transparent pixels are not a minority. The
  // packed copy costs 4 bytes a shown pixel on top of the picture; under half shown it stays
  // under half the picture's size, and a blit reads less than half of what the run-byte path
  // reads (every pixel and its run byte). Beyond that the saving shrinks while the copy grows
  // towards a second picture.
  static std::unique_ptr<SparsePixels> Build(const uint32_t* bits, int width, int height);

  // Row y's spans, left to right.
  std::span<const Span> RowSpans(int y) const {
    return {mSpans.data() + mRowStart[y], mSpans.data() + mRowStart[y + 1]};
  }
  const uint32_t* Pixels() const { return mPixels.data(); }
  size_t Bytes() const;

 private:
  std::vector<uint32_t> mRowStart;  // each row's first span, then the end of the last row's
  std::vector<Span> mSpans;
  std::vector<uint32_t> mPixels;
};

}  // namespace Zestral
