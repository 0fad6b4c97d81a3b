#pragma once
#include <string>

namespace Zestral {

class Image;
class MemoryImageRegistry;

// What fonts need from the application: a place to show descriptor errors, the image loader
// and the registry of memory images. The application implements it; tests and tools pass their
// own. A font made without a host shows no messages and loads images through the image front end.
class FontHost {
 public:
  virtual ~FontHost() = default;

  virtual void ShowFatalMessage(const std::string& text) = 0;
  // Loads an image file by the image front end's rules; null when it cannot. The caller owns it.
  virtual Image* LoadFontImage(const std::string& path);
  // Where the fonts' scaled images are registered; null for none.
  virtual MemoryImageRegistry* GetMemoryImageRegistry() { return nullptr; }
};

// The image front end's answer for `path` as a MemoryImage owned by the caller, or null.
Image* LoadFontImageFile(const std::string& path, MemoryImageRegistry* registry);

}  // namespace Zestral
