// The front end: extension order and the alpha-mask companion.
#include <algorithm>
#include <cctype>
#include <vector>

#include "framework/imagelib/ImageLoader.h"
#include "platform/Files.h"

namespace Zestral {
namespace {

using Decoder = std::unique_ptr<LoadedImage> (*)(const uint8_t*, size_t);

// Null when the reader finds no file or the decoder rejects the bytes; the bytes live only for
// this call, since each decoder writes into a LoadedImage of its own.
std::unique_ptr<LoadedImage> LoadWith(const std::string& name, Decoder decode,
                                      const ImageFileReader& read) {
  std::vector<uint8_t> bytes;
  if (!read(name, bytes)) return nullptr;
  return decode(bytes.data(), bytes.size());
}

bool ReadGameFile(const std::string& name, std::vector<uint8_t>& bytes) {
  return Platform::ReadFile(name, bytes);
}

std::string Lower(std::string s) {
  // Each char goes through unsigned char because std::tolower is undefined for negative values
  // other than EOF, which non-ASCII bytes in a name would give.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Alpha from the mask's red channel over the colour pixels (white where there are none). Plain
// pointers and a count read once keep the per-pixel loop lean in unoptimised and fuzz builds.
void ApplyMask(std::unique_ptr<LoadedImage>& colour, const LoadedImage& mask) {
  // With no colour image, a zeroed image of the mask's size is made and every pixel becomes white
  // (fill) under the mask's alpha.
  const bool alone = !colour;
  if (alone) {
    colour = std::make_unique<LoadedImage>(mask.mWidth, mask.mHeight);
  } else if (colour->mWidth != mask.mWidth || colour->mHeight != mask.mHeight) {
    return;
  }
  // The mask's red byte is shifted into the alpha byte and its other bytes fall off: mask
  // 0xFF3322A0 over colour 0x80112233 gives 0xA0112233.
  const uint32_t keep = alone ? 0 : 0x00FFFFFF, fill = alone ? 0x00FFFFFF : 0;
  const uint32_t* alpha = mask.mBits.get();
  uint32_t* out = colour->mBits.get();
  for (uint32_t* end = out + mask.PixelCount(); out != end; ++out, ++alpha)
    *out = (*out & keep) | fill | (*alpha << 24);
}

}  // namespace

std::unique_ptr<LoadedImage> LoadJpegFile(const std::string& name) {
  return LoadWith(name, DecodeJpeg, ReadGameFile);
}
std::unique_ptr<LoadedImage> LoadPngFile(const std::string& name) {
  return LoadWith(name, DecodePng, ReadGameFile);
}
std::unique_ptr<LoadedImage> LoadGifFile(const std::string& name) {
  return LoadWith(name, DecodeGif, ReadGameFile);
}

std::unique_ptr<LoadedImage> LoadImageFile(const std::string& name) {
  return LoadImageFrom(name, ReadGameFile);
}

std::unique_ptr<LoadedImage> LoadImageFrom(const std::string& name, const ImageFileReader& read) {
  // A dot counts only after the last separator: "gfx/v1.2/tile" has no extension, while "tile.PNG"
  // gives ".png" and base "tile".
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
  // The first decoder that succeeds wins; an extension other than these three tries none, so only
  // a mask can then supply pixels.
  for (const Form& f : forms)
    if (!image && (ext.empty() || ext == f.ext)) image = LoadWith(base + f.ext, f.decode, read);

  std::string dir = sep == std::string::npos ? "" : name.substr(0, sep + 1);
  std::string file = sep == std::string::npos ? name : name.substr(sep + 1);
  // The mask's name keeps the extension given, so "a/b" looks for "a/_b" in all three forms; a
  // name already starting with "_" looks for no mask, which ends the recursion.
  if (!file.empty() && file[0] != '_') {
    if (std::unique_ptr<LoadedImage> mask = LoadImageFrom(dir + "_" + file, read))
      ApplyMask(image, *mask);
  }
  return image;
}

}  // namespace Zestral
