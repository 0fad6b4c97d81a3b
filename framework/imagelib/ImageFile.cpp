// The front end: extension order and the alpha-mask companion.
#include <algorithm>
#include <cctype>
#include <vector>

#include "framework/imagelib/ImageLoader.h"
#include "platform/Files.h"

namespace Zestral {
namespace {

using Decoder = std::unique_ptr<LoadedImage> (*)(const uint8_t*, size_t);

std::unique_ptr<LoadedImage> LoadWith(const std::string& name, Decoder decode) {
  std::vector<uint8_t> bytes;
  if (!Platform::ReadFile(name, bytes)) return nullptr;
  return decode(bytes.data(), bytes.size());
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

void ApplyMask(std::unique_ptr<LoadedImage>& colour, const LoadedImage& mask) {
  if (!colour) {
    colour = std::make_unique<LoadedImage>(mask.mWidth, mask.mHeight);
    for (size_t i = 0; i < mask.PixelCount(); ++i)
      colour->mBits[i] = (mask.mBits[i] << 24) | 0x00FFFFFF;
    return;
  }
  if (colour->mWidth != mask.mWidth || colour->mHeight != mask.mHeight) return;
  for (size_t i = 0; i < mask.PixelCount(); ++i)
    colour->mBits[i] = (colour->mBits[i] & 0x00FFFFFF) | (mask.mBits[i] << 24);
}

}  // namespace

std::unique_ptr<LoadedImage> LoadJpegFile(const std::string& name) {
  return LoadWith(name, DecodeJpeg);
}
std::unique_ptr<LoadedImage> LoadPngFile(const std::string& name) {
  return LoadWith(name, DecodePng);
}
std::unique_ptr<LoadedImage> LoadGifFile(const std::string& name) {
  return LoadWith(name, DecodeGif);
}

std::unique_ptr<LoadedImage> LoadImageFile(const std::string& name) {
  size_t sep = name.find_last_of("\\/");
  size_t dot = name.rfind('.');
  bool hasExt = dot != std::string::npos && (sep == std::string::npos || dot > sep);
  std::string ext = hasExt ? Lower(name.substr(dot)) : "";
  std::string base = hasExt ? name.substr(0, dot) : name;

  struct Form {
    const char* ext;
    Decoder decode;
  };
  const Form forms[] = {{".jpg", DecodeJpeg}, {".png", DecodePng}, {".gif", DecodeGif}};
  std::unique_ptr<LoadedImage> image;
  for (const Form& f : forms)
    if (!image && (ext.empty() || ext == f.ext)) image = LoadWith(base + f.ext, f.decode);

  std::string dir = sep == std::string::npos ? "" : name.substr(0, sep + 1);
  std::string file = sep == std::string::npos ? name : name.substr(sep + 1);
  if (!file.empty() && file[0] != '_') {
    if (std::unique_ptr<LoadedImage> mask = LoadImageFile(dir + "_" + file))
      ApplyMask(image, *mask);
  }
  return image;
}

}  // namespace Zestral
