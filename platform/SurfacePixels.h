#pragma once
#include <cstdint>
#include <vector>

#include "platform/Surface.h"

namespace Platform {

// The surface's pixels as framework pixels (red in bits 0-7, alpha 255), each channel widened
// from its mask by repeating its top bits, so full intensity stays 255. False for a lost or
// locked surface, or a depth other than 16 or 32 bits.
bool ReadSurfacePixels(const Surface& surface, std::vector<uint32_t>& pixels);

}  // namespace Platform
