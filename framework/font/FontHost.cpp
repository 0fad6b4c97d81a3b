/*
 * Fonts load images through the shared loader, using this host's registry.
 */
#include "framework/font/FontHost.h"

namespace Zestral {

Image* FontHost::LoadFontImage(const std::string& path) {
  return LoadFontImageFile(path, GetMemoryImageRegistry());
}

}  // namespace Zestral
