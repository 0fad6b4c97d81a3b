// The image front end on arbitrary PNG, JPEG and GIF bytes. The first input byte chooses which
// file name the rest is written under and whether the same bytes also stand beside it as the
// "_" alpha mask; then the image is loaded by its bare name, which tries every form in order.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/imagelib/ImageLoader.h"

namespace fs = std::filesystem;

namespace {

fs::path gDir;

void Write(const fs::path& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gDir = fs::temp_directory_path() / ("saltmere-fuzz-imagefile-" + std::to_string(::getpid()));
  fs::create_directories(gDir);
  setenv("SALTMERE_USER_DIR", gDir.c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const char* const kExtensions[] = {".jpg", ".png", ".gif"};
  const char* ext = kExtensions[data[0] % 3];
  bool withMask = (data[0] & 0x80) != 0;
  for (const char* e : kExtensions) {
    fs::remove(gDir / (std::string("pic") + e));
    fs::remove(gDir / (std::string("_pic") + e));
  }
  Write(gDir / (std::string("pic") + ext), data + 1, size - 1);
  if (withMask) Write(gDir / (std::string("_pic") + ext), data + 1, size - 1);
  auto image = Zestral::LoadImageFile("pic");
  if (image && (image->mWidth <= 0 || image->mHeight <= 0)) __builtin_trap();
  return 0;
}
