#pragma once
#include <cstdint>
#include <vector>

#include "platform/Surface.h"

namespace Platform {

// The surface's pixels as framework pixels (red in bits 0-7, alpha 255), each channel widened
// from its mask by repeating its top bits, so full intensity stays 255. False for a lost or
// locked surface, or a depth other than 16 or 32 bits.
bool ReadSurfacePixels(const Surface& surface, std::vector<uint32_t>& pixels);

// The same from rows of bytes laid out as a surface of that size, pitch and format.
bool ReadPixelRows(const uint8_t* base, int width, int height, int pitch, const PixelFormat& f,
                   std::vector<uint32_t>& pixels);

}  // namespace Platform
