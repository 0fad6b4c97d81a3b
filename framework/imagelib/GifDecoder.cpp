// The first image of a GIF file: header, colour tables, the graphic control extension's
// transparent index, and LZW decoding with interlaced row order.
#include <array>
#include <vector>

#include "framework/graphics/ImageLimits.h"
#include "framework/imagelib/ImageLoader.h"

namespace Zestral {
namespace {

constexpr int MAX_CODES = 4096;

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : mData(data), mSize(size) {}
  bool Byte(uint8_t& out) {
    if (mPos >= mSize) return false;
    out = mData[mPos++];
    return true;
  }
  bool Word(int& out) {
    uint8_t lo, hi;
    if (!Byte(lo) || !Byte(hi)) return false;
    out = lo | (hi << 8);
    return true;
  }
  bool Bytes(uint8_t* out, size_t n) {
    if (n > mSize - mPos) return false;
    for (size_t i = 0; i < n; ++i) out[i] = mData[mPos + i];
    mPos += n;
    return true;
  }
  // Sub-blocks: a length byte and that many bytes, until a length of 0.
  bool SkipSubBlocks() {
    uint8_t len;
    while (Byte(len) && len != 0) {
      if (len > mSize - mPos) return false;
      mPos += len;
    }
    return true;
  }

 private:
  const uint8_t* mData;
  size_t mSize;
  size_t mPos = 0;
};

using Palette = std::array<uint32_t, 256>;

// A colour table of 2^(1 + (flags & 7)) entries; unlisted indices stay 0.
bool ReadPalette(ByteReader& in, int flags, Palette& out) {
  out.fill(0);
  int count = 1 << (1 + (flags & 7));
  for (int i = 0; i < count; ++i) {
    uint8_t rgb[3];
    if (!in.Bytes(rgb, 3)) return false;
    out[i] = rgb[0] | (rgb[1] << 8) | (rgb[2] << 16) | 0xFF000000u;
  }
  return true;
}

// Codes least significant bit first across the data sub-blocks; false at the end of the data.
class CodeReader {
 public:
  explicit CodeReader(ByteReader& in) : mIn(in) {}
  bool Read(int width, int& code) {
    while (mBitCount < width) {
      if (mBlockLeft == 0 && (!mIn.Byte(mBlockLeft) || mBlockLeft == 0)) return false;
      uint8_t b;
      if (!mIn.Byte(b)) return false;
      --mBlockLeft;
      mBits |= static_cast<uint32_t>(b) << mBitCount;
      mBitCount += 8;
    }
    code = static_cast<int>(mBits & ((1u << width) - 1));
    mBits >>= width;
    mBitCount -= width;
    return true;
  }

 private:
  ByteReader& mIn;
  uint32_t mBits = 0;
  int mBitCount = 0;
  uint8_t mBlockLeft = 0;
};

// Where decoded pixels go: rows in order, or the four interlace passes.
class RowPlacer {
 public:
  RowPlacer(LoadedImage& image, bool interlaced) : mImage(image), mInterlaced(interlaced) {}
  bool Done() const { return mY >= mImage.mHeight; }
  void Put(uint32_t pixel) {
    mImage.mBits[static_cast<size_t>(mY) * mImage.mWidth + mX] = pixel;
    if (++mX < mImage.mWidth) return;
    mX = 0;
    NextRow();
  }

 private:
  void NextRow() {
    static const int kStart[4] = {0, 4, 2, 1}, kStep[4] = {8, 8, 4, 2};
    if (!mInterlaced) {
      ++mY;
      return;
    }
    mY += kStep[mPass];
    while (mY >= mImage.mHeight && ++mPass < 4) mY = kStart[mPass];
  }
  LoadedImage& mImage;
  bool mInterlaced;
  int mX = 0, mY = 0, mPass = 0;
};

// LZW over the image data. Stops at the end code, at a code beyond the next free one, when the
// table fills (no deferred clear), or when the data runs out; pixels not reached stay 0.
void DecodeLzw(ByteReader& in, int minCodeSize, const Palette& colours, int transparent,
               RowPlacer& out) {
  std::vector<uint16_t> prefix(MAX_CODES);
  std::vector<uint8_t> suffix(MAX_CODES), stack(MAX_CODES + 1);
  const int clear = 1 << minCodeSize, end = clear + 1;
  for (int i = 0; i < clear; ++i) suffix[i] = static_cast<uint8_t>(i);
  int width = minCodeSize + 1, next = clear + 2, previous = -1;
  uint8_t first = 0;
  CodeReader codes(in);
  int code;
  while (!out.Done() && codes.Read(width, code)) {
    if (code == clear) {
      width = minCodeSize + 1;
      next = clear + 2;
      previous = -1;
      continue;
    }
    if (code == end || code > next || (previous < 0 && code >= clear)) return;
    size_t top = 0;
    int walk = code;
    if (code == next) {  // the code being defined: previous string plus its own first byte
      stack[top++] = first;
      walk = previous;
    }
    // Each code's prefix is an older code, so the walk ends within MAX_CODES steps.
    while (walk >= clear && top < MAX_CODES) {
      stack[top++] = suffix[walk];
      walk = prefix[walk];
    }
    first = suffix[walk];
    stack[top++] = first;
    while (top > 0 && !out.Done()) {
      uint8_t index = stack[--top];
      out.Put(index == transparent ? 0 : colours[index]);
    }
    if (previous >= 0) {
      prefix[next] = static_cast<uint16_t>(previous);
      suffix[next] = first;
      if (++next >= MAX_CODES) return;
      if (next == (1 << width)) ++width;
    }
    previous = code;
  }
}

}  // namespace

std::unique_ptr<LoadedImage> DecodeGif(const uint8_t* data, size_t size) {
  if (!data) return nullptr;
  ByteReader in(data, size);
  uint8_t header[6];
  if (!in.Bytes(header, 6) || header[0] != 'G' || header[1] != 'I' || header[2] != 'F' ||
      header[3] != '8' || (header[4] != '7' && header[4] != '9'))
    return nullptr;
  int screenWidth, screenHeight;
  uint8_t flags, background, aspect;
  if (!in.Word(screenWidth) || !in.Word(screenHeight) || !in.Byte(flags) || !in.Byte(background) ||
      !in.Byte(aspect))
    return nullptr;
  Palette colours{};
  if ((flags & 0x80) && !ReadPalette(in, flags, colours)) return nullptr;

  int transparent = -1;
  for (uint8_t introducer = 0; introducer != 0x2C;) {
    if (!in.Byte(introducer) || introducer == 0x3B) return nullptr;
    if (introducer != 0x21) continue;
    uint8_t label;
    if (!in.Byte(label)) return nullptr;
    if (label == 0xF9) {
      // The first sub-block holds the flags and, in its fourth byte, the transparent index.
      uint8_t len;
      if (!in.Byte(len)) return nullptr;
      if (len == 0) continue;
      std::vector<uint8_t> block(len);
      if (!in.Bytes(block.data(), len)) return nullptr;
      if (len >= 4 && (block[0] & 1)) transparent = block[3];
    }
    if (!in.SkipSubBlocks()) return nullptr;
  }

  int left, top, width, height;
  uint8_t imageFlags, minCodeSize;
  if (!in.Word(left) || !in.Word(top) || !in.Word(width) || !in.Word(height) ||
      !in.Byte(imageFlags))
    return nullptr;
  if (!IsSaneImageSize(width, height)) return nullptr;
  if ((imageFlags & 0x80) && !ReadPalette(in, imageFlags, colours)) return nullptr;
  if (!in.Byte(minCodeSize) || minCodeSize < 2 || minCodeSize > 8) return nullptr;

  auto image = std::make_unique<LoadedImage>(width, height);
  RowPlacer out(*image, (imageFlags & 0x40) != 0);
  DecodeLzw(in, minCodeSize, colours, transparent, out);
  return image;
}

}  // namespace Zestral
