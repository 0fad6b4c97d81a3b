#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/imagelib/LoadedImage.h"

// Image files to pixels. Names are read through the game's file layer (user folder first, then
// the data folder; either separator). Every loader gives null for a missing file, an unknown
// signature, a damaged file, or a size over the limit of ImageLimits.h, and leaks nothing.
namespace Zestral {

// Tries name.jpg, name.png, name.gif in that order (only the one named when the name has one of
// those extensions), then applies the "_"-prefixed alpha mask beside it if there is one: its red
// channel becomes the alpha. A mask of another size is ignored; a mask alone gives white pixels
// with the mask's alpha.
std::unique_ptr<LoadedImage> LoadImageFile(const std::string& name);

// Reads the whole of a file by name into `bytes`; false when there is none.
using ImageFileReader = std::function<bool(const std::string& name, std::vector<uint8_t>& bytes)>;
// LoadImageFile over another source of files (the fuzzer keeps its files in memory).
std::unique_ptr<LoadedImage> LoadImageFrom(const std::string& name, const ImageFileReader& read);

std::unique_ptr<LoadedImage> LoadJpegFile(const std::string& name);
std::unique_ptr<LoadedImage> LoadPngFile(const std::string& name);
std::unique_ptr<LoadedImage> LoadGifFile(const std::string& name);

// The same decoders over bytes already in memory.
std::unique_ptr<LoadedImage> DecodeJpeg(const uint8_t* data, size_t size);
std::unique_ptr<LoadedImage> DecodePng(const uint8_t* data, size_t size);
std::unique_ptr<LoadedImage> DecodeGif(const uint8_t* data, size_t size);

}  // namespace Zestral
