// The image front end on arbitrary PNG, JPEG and GIF bytes. The first input byte chooses which
// file name the rest stands under and whether the same bytes also stand beside it as the "_"
// alpha mask; then the image is loaded by its bare name, which tries every form in order. The
// files live in memory: the front end's rules are under test here, not the disk.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/imagelib/ImageLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const char* const kExtensions[] = {".jpg", ".png", ".gif"};
  const std::string ext = kExtensions[data[0] % 3];
  const bool withMask = (data[0] & 0x80) != 0;
  const std::vector<uint8_t> bytes(data + 1, data + size);
  std::map<std::string, const std::vector<uint8_t>*> files{{"pic" + ext, &bytes}};
  if (withMask) files["_pic" + ext] = &bytes;
  auto read = [&files](const std::string& name, std::vector<uint8_t>& out) {
    auto it = files.find(name);
    if (it == files.end()) return false;
    out = *it->second;
    return true;
  };
  auto image = Zestral::LoadImageFrom("pic", read);
  if (image && (image->mWidth <= 0 || image->mHeight <= 0)) __builtin_trap();
  return 0;
}
