#pragma once
#include <cstdint>
#include <vector>
#include "platform/audio/PcmFormat.h"

namespace Zestral {

// Raw sample data and its layout, as the file readers produce it.
struct PcmSound {
  Platform::PcmFormat format;
  std::vector<uint8_t> data;
};

}  // namespace Zestral
