#include "framework/font/FontHost.h"

namespace Zestral {

// Pointed at the image front end once it is in place.
Image* LoadFontImageFile(const std::string&, MemoryImageRegistry*) { return nullptr; }

}  // namespace Zestral
