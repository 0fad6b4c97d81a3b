// JPEG through libjpeg: a fatal error jumps back here and the image is dropped.
#include <bit>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <vector>

// clang-format off
#include <jpeglib.h>
// clang-format on

#include "framework/graphics/ImageLimits.h"
#include "framework/imagelib/ImageLoader.h"

namespace Zestral {
namespace {

// A damaged file can make libjpeg warn once per block; past this many we give up rather than
// spend seconds decoding noise.
constexpr int MAX_WARNINGS = 100;

struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  int warnings;
};

[[noreturn]] void OnFatal(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void OnMessage(j_common_ptr cinfo, int level) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  if (level < 0 && ++err->warnings > MAX_WARNINGS) OnFatal(cinfo);
}

// Colour and grey come from the library as bytes red, green, blue, 255: the pixel layout on a
// little-endian machine, so those rows are read straight into the image.
static_assert(std::endian::native == std::endian::little);

// CMYK as Adobe writes it (inverted) or plain; either way each channel is scaled by K.
void CmykRow(const JSAMPLE* in, uint32_t* out, int width, bool inverted) {
  for (uint32_t* end = out + width; out != end; ++out, in += 4) {
    uint32_t c = in[0], m = in[1], y = in[2], k = in[3];
    if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
    *out = (c * k / 255) | (m * k / 255 << 8) | (y * k / 255 << 16) | 0xFF000000u;
  }
}

// Everything that must survive a longjmp lives here, not in locals of the jumping function.
struct JpegJob {
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  std::unique_ptr<LoadedImage> image;
  std::vector<JSAMPLE> row;
};

bool Decode(JpegJob& job, const uint8_t* data, size_t size) {
  jpeg_decompress_struct& cinfo = job.cinfo;
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) return false;
  if (!IsSaneImageSize(cinfo.image_width, cinfo.image_height)) return false;
  bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;  // grey is expanded by the library
  jpeg_start_decompress(&cinfo);
  int width = static_cast<int>(cinfo.output_width), height = static_cast<int>(cinfo.output_height);
  if (!IsSaneImageSize(width, height) || cinfo.output_components != 4) return false;
  job.image = std::make_unique<LoadedImage>(width, height);
  if (cmyk) job.row.resize(static_cast<size_t>(width) * 4);
  while (cinfo.output_scanline < cinfo.output_height) {
    uint32_t* out = job.image->mBits.get() + static_cast<size_t>(cinfo.output_scanline) * width;
    JSAMPROW rows[1] = {cmyk ? job.row.data() : reinterpret_cast<JSAMPROW>(out)};
    if (jpeg_read_scanlines(&cinfo, rows, 1) != 1) return false;
    if (cmyk) CmykRow(job.row.data(), out, width, cinfo.saw_Adobe_marker);
  }
  jpeg_finish_decompress(&cinfo);
  return true;
}

}  // namespace

std::unique_ptr<LoadedImage> DecodeJpeg(const uint8_t* data, size_t size) {
  if (!data || size < 2) return nullptr;
  auto job = std::make_unique<JpegJob>();
  job->cinfo.err = jpeg_std_error(&job->err.pub);
  job->err.pub.error_exit = OnFatal;
  job->err.pub.emit_message = OnMessage;
  job->err.warnings = 0;
  if (setjmp(job->err.jump)) {
    jpeg_destroy_decompress(&job->cinfo);
    return nullptr;
  }
  jpeg_create_decompress(&job->cinfo);
  bool ok = Decode(*job, data, size);
  jpeg_destroy_decompress(&job->cinfo);
  return ok ? std::move(job->image) : nullptr;
}

}  // namespace Zestral
