/*
 * Holds a software image's pixels in one of two forms and converts between them: aligned
 * true-colour bits with a guard word after the last pixel, or a 256-entry table plus one index
 * byte per pixel. GetBits expands the table form, and MakePalette packs the bits into it. Writers
 * call PixelsChanged, which drops the derived caches and marks the transparency flags stale.
 * CommitPixels then rescans the flags unless SetImageMode froze them. The native, alpha-run and
 * additive-run caches are built on demand from either form, and the sparse form only from bits.
 */
#include "framework/graphics/MemoryImage.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "framework/graphics/ImageLimits.h"
#include "framework/graphics/PixelMath.h"

namespace Zestral {
namespace {

// Writes one run-length byte per pixel: the number of pixels from there on in the row that share
// its class, capped at 255.
template <typename ClassOf>
std::unique_ptr<uint8_t[]> BuildRuns(int width, int height, ClassOf classOf) {
  auto runs = std::make_unique<uint8_t[]>(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    size_t row = static_cast<size_t>(y) * width;
    int left = 0;
    // Walks right to left so each pixel's run is the next pixel's run plus one. Example: for
    // classes A A B, x 2 gets 1, x 1 gets 1 and x 0 gets 2.
    for (int x = width - 1; x >= 0; --x) {
      bool sameAsNext = x + 1 < width && classOf(row + x) == classOf(row + x + 1);
      left = sameAsNext ? left + 1 : 1;
      // A run of 300 pixels of one class reads 255 at its first 46 pixels, then 254 down to 1.
      runs[row + x] = static_cast<uint8_t>(std::min(left, 255));
    }
  }
  return runs;
}

// count zeroed pixels and the guard word after them.
PixelBuffer NewPixelBuffer(size_t count) {
  constexpr size_t LINE = 64;
  // Adds one word for the guard and rounds up to whole 64-byte lines, because aligned_alloc needs
  // a size that is a multiple of the alignment. Example: 10 pixels need 44 bytes, so 64 are
  // allocated.
  size_t bytes = ((count + 1) * sizeof(uint32_t) + LINE - 1) / LINE * LINE;
  auto* pixels = static_cast<uint32_t*>(std::aligned_alloc(LINE, bytes));
  // aligned_alloc reports failure with null; this turns it into the same exception that new
  // throws.
  if (!pixels) throw std::bad_alloc();
  std::memset(pixels, 0, bytes);
  // With count 0 the buffer holds only this guard word.
  pixels[count] = MEMORYIMAGE_GUARD;
  return PixelBuffer(pixels);
}

// What CommitPixels learns from an alpha value.
constexpr uint8_t ALPHA_NONE = 1, ALPHA_PARTIAL = 2;

uint32_t NativeField(uint32_t c, uint32_t alpha, uint32_t mask) {
  // Premultiplies the channel by alpha (shifting by 8, so 255 x 255 gives 254), then scales the
  // result onto the mask's bits. Example: c 255, alpha 255 and mask 0xF800 give 254, then 254 x
  // 0xF800 >> 8 = 0xF610, which the mask cuts to 0xF000.
  uint64_t premultiplied = (c * alpha) >> 8;
  return static_cast<uint32_t>((premultiplied * mask) >> 8) & mask;
}

}  // namespace

MemoryImage::MemoryImage(MemoryImageRegistry* registry) : mRegistry(registry) {
  if (mRegistry) mRegistry->AddMemoryImage(this);
}

MemoryImage::~MemoryImage() {
  if (mRegistry) mRegistry->RemoveMemoryImage(this);
}

void PixelBufferDeleter::operator()(uint32_t* pixels) const { std::free(pixels); }

void MemoryImage::AllocateBits() { mBits = NewPixelBuffer(static_cast<size_t>(PixelCount())); }

bool MemoryImage::GuardIntact() const {
  // Reads the word just past the last pixel. An image without bits has no guard to check.
  return !mBits || mBits[static_cast<size_t>(PixelCount())] == MEMORYIMAGE_GUARD;
}

bool MemoryImage::MakeReadable() {
  // With neither form present, the virtual GetBits supplies bits; the base version makes zeroed
  // ones.
  if (!mBits && !IsPalette()) GetBits();
  return mBits || IsPalette();
}

const uint32_t* MemoryImage::Row(int y, uint32_t* scratch) const {
  size_t start = static_cast<size_t>(y) * mWidth;
  if (mBits) return mBits.get() + start;
  // A palette row is expanded into the caller's scratch, which must hold mWidth words.
  for (int x = 0; x < mWidth; ++x) scratch[x] = mColorTable[mColorIndices[start + x]];
  return scratch;
}

uint32_t MemoryImage::PixelAt(int index) const {
  return mBits ? mBits[index] : mColorTable[mColorIndices[index]];
}

void MemoryImage::FreeCaches() {
  mNativeAlphaData.reset();
  mRLAlphaData.reset();
  mRLAdditiveData.reset();
  mSparse.reset();
  mSparseRefused = false;
}

void MemoryImage::PixelsChanged() {
  mBitsChanged = true;
  FreeCaches();
}

void MemoryImage::CommitPixels() {
  // A frozen mode keeps the flags SetImageMode gave, and mBitsChanged stays set.
  if (!mBitsChanged || mForcedMode) return;
  if (mBits) {
    // A table of what each alpha value says and plain pointers keep this pass over every pixel
    // free of compares, which unoptimised and fuzz builds pay for one by one.
    static const std::array<uint8_t, 256> kAlphaKind = [] {
      std::array<uint8_t, 256> kind{};
      // Alpha 0 marks transparency, 255 marks nothing and every other value marks partial alpha.
      // ORing the marks over all pixels gives both flags in one pass: alphas 0 and 128 give 3, so
      // both flags are set.
      kind.fill(ALPHA_PARTIAL);
      kind[0] = ALPHA_NONE;
      kind[255] = 0;
      return kind;
    }();
    uint8_t kinds = 0;
    for (const uint32_t *p = mBits.get(), *end = p + PixelCount(); p != end; ++p)
      kinds |= kAlphaKind[*p >> 24];
    mHasTrans = (kinds & ALPHA_NONE) != 0;
    mHasAlpha = (kinds & ALPHA_PARTIAL) != 0;
  } else {
    // A palette image is flagged as transparent without any scan of its pixels.
    mHasTrans = true;
    mHasAlpha = false;
  }
  mBitsChanged = false;
}

void MemoryImage::DropNativeData() {
  mNativeAlphaData.reset();
  mRLAdditiveData.reset();
}

void MemoryImage::Clear() {
  uint32_t* bits = GetBits();
  std::fill(bits, bits + PixelCount(), 0u);
  PixelsChanged();
}

void MemoryImage::SetBits(const uint32_t* bits, int width, int height) {
  bool usable = bits && IsSaneImageSize(width, height);
  size_t count = usable ? static_cast<size_t>(width) * height : 0;
  // Copied before the old pixels go, so an image may be given its own pixels.
  PixelBuffer fresh = NewPixelBuffer(count);
  if (usable) std::memcpy(fresh.get(), bits, count * sizeof(uint32_t));
  mWidth = usable ? width : 0;
  mHeight = usable ? height : 0;
  mColorTable.reset();
  mColorIndices.reset();
  mBits = std::move(fresh);
  PixelsChanged();
  CommitPixels();
}

void MemoryImage::Create(int width, int height) {
  bool usable = IsSaneImageSize(width, height);
  mWidth = usable ? width : 0;
  mHeight = usable ? height : 0;
  mColorTable.reset();
  mColorIndices.reset();
  AllocateBits();
  PixelsChanged();
  // A frozen mode keeps its flags and leaves mBitsChanged set.
  if (mForcedMode) return;
  // What CommitPixels would find in fresh pixels, all 0, without a pass over them.
  mHasTrans = PixelCount() > 0;
  mHasAlpha = false;
  mBitsChanged = false;
}

uint32_t* MemoryImage::GetBits() {
  if (mBits) return mBits.get();
  AllocateBits();
  if (mColorTable && mColorIndices) {
    for (int i = 0, n = PixelCount(); i < n; ++i) mBits[i] = mColorTable[mColorIndices[i]];
    // Dropping the table makes IsPalette false from here on.
    mColorTable.reset();
    mColorIndices.reset();
  }
  return mBits.get();
}

void MemoryImage::SetImageMode(bool hasTransparency, bool hasAlpha) {
  mForcedMode = true;
  mHasTrans = hasTransparency;
  mHasAlpha = hasAlpha;
}

void MemoryImage::SetVolatile(bool isVolatile) { mIsVolatile = isVolatile; }

bool MemoryImage::SameNativeFormat(int bpp, uint32_t r, uint32_t g, uint32_t b) const {
  return mNativeBpp == bpp && mNativeMasks[0] == r && mNativeMasks[1] == g && mNativeMasks[2] == b;
}

void MemoryImage::BuildNativeAlpha(int bpp, uint32_t r, uint32_t g, uint32_t b) {
  CommitPixels();
  int n = PixelCount();
  mNativeAlphaData = std::make_unique<uint32_t[]>(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    uint32_t p = PixelAt(i), a = p >> 24;
    mNativeAlphaData[i] = NativeField(p & 0xFF, a, r) | NativeField((p >> 8) & 0xFF, a, g) |
                          NativeField((p >> 16) & 0xFF, a, b) | (a << 24);
  }
  mNativeBpp = bpp;
  mNativeMasks[0] = r;
  mNativeMasks[1] = g;
  mNativeMasks[2] = b;
}

uint32_t* MemoryImage::GetNativeAlpha(int bpp, uint32_t r, uint32_t g, uint32_t b) {
  // Palette images qualify too, because BuildNativeAlpha reads them through PixelAt.
  if ((bpp != 16 && bpp != 32) || PixelCount() == 0 || (!mBits && !IsPalette())) return nullptr;
  // A different display format forces a rebuild. DropNativeData also drops the additive runs,
  // which were built from the old native words.
  if (mNativeAlphaData && !SameNativeFormat(bpp, r, g, b)) DropNativeData();
  if (!mNativeAlphaData) BuildNativeAlpha(bpp, r, g, b);
  return mNativeAlphaData.get();
}

const uint8_t* MemoryImage::GetAlphaRuns() {
  if (PixelCount() == 0 || (!mBits && !IsPalette())) return nullptr;
  if (!mRLAlphaData) {
    mRLAlphaData = BuildRuns(mWidth, mHeight, [this](size_t i) {
      uint32_t a = PixelAt(static_cast<int>(i)) >> 24;
      // The three run classes: 0 for alpha 0, 1 for alpha 255 and 2 for anything between.
      return a == 0 ? 0 : a == 255 ? 1 : 2;
    });
  }
  return mRLAlphaData.get();
}

const SparsePixels* MemoryImage::GetSparsePixels() {
  if (!mBits) return nullptr;
  if (!mSparse && !mSparseRefused) {
    mSparse = SparsePixels::Build(mBits.get(), mWidth, mHeight);
    // The refusal is remembered, so the sparse form is not retried on each call until FreeCaches
    // clears it.
    mSparseRefused = !mSparse;
  }
  return mSparse.get();
}

const uint8_t* MemoryImage::GetAdditiveRuns(int bpp, uint32_t r, uint32_t g, uint32_t b) {
  const uint32_t* native = GetNativeAlpha(bpp, r, g, b);
  if (!native) return nullptr;
  if (!mRLAdditiveData) {
    mRLAdditiveData =
        BuildRuns(mWidth, mHeight, [native](size_t i) { return (native[i] & 0x00FFFFFF) != 0; });
  }
  return mRLAdditiveData.get();
}

bool MemoryImage::MakePalette() {
  if (IsPalette()) return true;
  if (!mBits) return false;
  int n = PixelCount();
  // Values seen so far, kept sorted, each with its index in order of first appearance.
  std::vector<std::pair<uint32_t, uint8_t>> seen;
  seen.reserve(256);
  auto indices = std::make_unique<uint8_t[]>(static_cast<size_t>(n));
  auto table = std::make_unique<uint32_t[]>(256);
  for (int i = 0; i < n; ++i) {
    uint32_t p = mBits[i];
    // seen is kept sorted by value, so a binary search finds each colour; its index still follows
    // the order of first appearance.
    auto at = std::lower_bound(seen.begin(), seen.end(), p,
                               [](const auto& entry, uint32_t v) { return entry.first < v; });
    if (at == seen.end() || at->first != p) {
      // A 257th distinct colour returns before any member changes, so the image stays as it was.
      if (seen.size() == 256) return false;
      uint8_t index = static_cast<uint8_t>(seen.size());
      table[index] = p;
      at = seen.insert(at, {p, index});
    }
    indices[i] = at->second;
  }
  mColorTable = std::move(table);
  mColorIndices = std::move(indices);
  // The colours are unchanged, so the native and run caches stay valid; only the bits go.
  mBits.reset();
  mSparse.reset();  // drawn from bits only: a palette image would hold it for nothing
  return true;
}

}  // namespace Zestral
