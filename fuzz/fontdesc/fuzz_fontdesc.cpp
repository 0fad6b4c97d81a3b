// Font descriptors are untrusted: any bytes must load to true or false and then measure and
// draw without fault. Image loads are answered with one small fixed image.
#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/font/FontData.h"
#include "framework/font/FontHost.h"
#include "framework/font/ImageFont.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"

namespace {

class FixedImageHost : public Zestral::FontHost {
 public:
  void ShowFatalMessage(const std::string&) override {}
  Zestral::Image* LoadFontImage(const std::string&) override {
    static const std::vector<uint32_t> kPixels = [] {
      std::vector<uint32_t> pixels(64 * 16);
      for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i % 3 == 0) ? 0x80FFFFFF : 0xFF204080;
      return pixels;
    }();
    auto* image = new Zestral::MemoryImage();
    image->SetBits(kPixels.data(), 64, 16);
    return image;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zestral;
  FixedImageHost host;
  auto* fontData = new FontData();
  fontData->LoadFromText(&host, "data/fuzz.txt",
                         std::string_view(reinterpret_cast<const char*>(data), size));
  ImageFont font(fontData);
  MemoryImage target;
  target.Create(64, 32);
  Graphics g(&target);
  const std::string text = "Ahoy, Saltmere! 0123 'x' AV To";
  font.DrawString(&g, 3, 20, text, Color(200, 120, 40, 255), g.GetClipRect());
  font.AddTag("bold");
  font.SetPointSize(font.GetPointSize() + 3);
  // Measured at the new size, then copied: the copy takes the layers already scaled (their
  // images are copied, not scaled again) and draws with them.
  font.StringWidth(text);
  std::unique_ptr<Font> copy(font.Duplicate());
  copy->DrawString(&g, -5, 30, text, Color::White, g.GetClipRect());
  font.GetDefine("A");
  return 0;
}
