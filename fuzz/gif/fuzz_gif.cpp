// The GIF decoder on arbitrary bytes: it must return an image or none, never crash, hang or read
// outside the input (AddressSanitizer watches every access).
#include <cstddef>
#include <cstdint>

#include "framework/imagelib/ImageLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto image = Zestral::DecodeGif(data, size);
  if (image && (image->mWidth <= 0 || image->mHeight <= 0)) __builtin_trap();
  return 0;
}
