// The AVX2 build of the row kernels: eight pixels per register. Only this file's own code is
// compiled for AVX2 (shared headers come first, outside the target region, so no inline
// function of theirs is built for AVX2), and it is used only after the processor has been asked.
#include <immintrin.h>

#include <cstdint>

#include "framework/graphics/PixelMath.h"
#include "framework/graphics/PixelRows.h"

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

#include "framework/graphics/PixelKernels.h"

namespace Zestral::PixelRows {
namespace {

struct Avx2 {
  using Reg = __m256i;
  static constexpr int N = 8;
  static Reg Load(const uint32_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  }
  static void Store(uint32_t* p, Reg v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
  static Reg Zero() { return _mm256_setzero_si256(); }
  static Reg Set32(int v) { return _mm256_set1_epi32(v); }
  static Reg Set16(int16_t v) { return _mm256_set1_epi16(v); }
  static Reg Pattern16(int16_t a, int16_t b, int16_t c, int16_t d) {
    return _mm256_set_epi16(d, c, b, a, d, c, b, a, d, c, b, a, d, c, b, a);
  }
  static Reg And(Reg a, Reg b) { return _mm256_and_si256(a, b); }
  static Reg Or(Reg a, Reg b) { return _mm256_or_si256(a, b); }
  static Reg AndNot(Reg mask, Reg b) { return _mm256_andnot_si256(mask, b); }
  static Reg Add16(Reg a, Reg b) { return _mm256_add_epi16(a, b); }
  static Reg Sub16(Reg a, Reg b) { return _mm256_sub_epi16(a, b); }
  static Reg Add32(Reg a, Reg b) { return _mm256_add_epi32(a, b); }
  static Reg Sub32(Reg a, Reg b) { return _mm256_sub_epi32(a, b); }
  static Reg Mullo16(Reg a, Reg b) { return _mm256_mullo_epi16(a, b); }
  static Reg MulhiU16(Reg a, Reg b) { return _mm256_mulhi_epu16(a, b); }
  template <int n>
  static Reg Srli16(Reg v) {
    return _mm256_srli_epi16(v, n);
  }
  template <int n>
  static Reg Srli32(Reg v) {
    return _mm256_srli_epi32(v, n);
  }
  template <int n>
  static Reg Slli32(Reg v) {
    return _mm256_slli_epi32(v, n);
  }
  // The red lanes (0 and 4 of each half) of red, the others of rest.
  static Reg TakeRed(Reg red, Reg rest) { return _mm256_blend_epi16(rest, red, 0x11); }
  // a where mask is set, else b (masks are whole lanes).
  static Reg Select(Reg mask, Reg a, Reg b) { return _mm256_blendv_epi8(b, a, mask); }
  static Reg CmpEq32(Reg a, Reg b) { return _mm256_cmpeq_epi32(a, b); }
  static bool AllTrue(Reg mask) { return _mm256_movemask_epi8(mask) == -1; }
  // Whether the bits of mask are all clear in v, or all set.
  static bool AllClear(Reg v, Reg mask) { return _mm256_testz_si256(v, mask); }
  static bool AllSet(Reg v, Reg mask) { return _mm256_testc_si256(v, mask); }
  static Reg UnpackLo8(Reg a, Reg b) { return _mm256_unpacklo_epi8(a, b); }
  static Reg UnpackHi8(Reg a, Reg b) { return _mm256_unpackhi_epi8(a, b); }
  static Reg UnpackLo32(Reg a, Reg b) { return _mm256_unpacklo_epi32(a, b); }
  static Reg UnpackHi32(Reg a, Reg b) { return _mm256_unpackhi_epi32(a, b); }
  static Reg PackUs16(Reg a, Reg b) { return _mm256_packus_epi16(a, b); }
  static Reg AddsU8(Reg a, Reg b) { return _mm256_adds_epu8(a, b); }
  static Reg SubsU8(Reg a, Reg b) { return _mm256_subs_epu8(a, b); }
  static Reg MinU8(Reg a, Reg b) { return _mm256_min_epu8(a, b); }
  // trunc(num / den) for whole numbers below 2^24 whose quotient, when not whole, lies clear of
  // the next whole number (see Weights).
  static Reg DivTrunc(Reg num, Reg den) {
    return _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(num), _mm256_cvtepi32_ps(den)));
  }
  // Each 32-bit lane's low 16 bits in both of its halves.
  static Reg LowHalfTwice(Reg v) {
    const Reg order = _mm256_setr_epi8(0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13,
                                       0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13);
    return _mm256_shuffle_epi8(v, order);
  }
  // Bytes 0 and 2 of each pixel change places.
  static Reg SwapRedBlue(Reg p) {
    const Reg order = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15,
                                       2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    return _mm256_shuffle_epi8(p, order);
  }
  // The same, the top byte cleared.
  static Reg SwapRedBlueColour(Reg p) {
    const Reg order = _mm256_setr_epi8(2, 1, 0, -1, 6, 5, 4, -1, 10, 9, 8, -1, 14, 13, 12, -1,
                                       2, 1, 0, -1, 6, 5, 4, -1, 10, 9, 8, -1, 14, 13, 12, -1);
    return _mm256_shuffle_epi8(p, order);
  }
};

const KernelSet kAvx2 = Kernels<Avx2>::Set("avx2");

}  // namespace
}  // namespace Zestral::PixelRows

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

namespace Zestral::PixelRows {

const KernelSet* Avx2Kernels() { return __builtin_cpu_supports("avx2") ? &kAvx2 : nullptr; }

}  // namespace Zestral::PixelRows
