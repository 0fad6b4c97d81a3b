// Feeds arbitrary bytes to the animation file reader: it must neither crash nor hang, and every
// definition it keeps must have frames and an image.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/screens/AnimDefReader.h"

namespace {

// Names starting with 'm' are missing sheets, so the fatal path is reached too.
class FuzzHost : public Saltmere::AnimDefHost {
 public:
  Zestral::Image* FindImage(const std::string&) override { return nullptr; }
  Zestral::Image* LoadImage(const std::string& name) override {
    return !name.empty() && name[0] == 'm' ? nullptr : reinterpret_cast<Zestral::Image*>(&mSheet);
  }
  void ShowFatalMessage(const std::string&) override {}
  void RequestClose() override {}

 private:
  char mSheet = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Saltmere::AnimMap anims;
  FuzzHost host;
  Saltmere::ParseAnimDefs(std::string(reinterpret_cast<const char*>(data), size), anims, host);
  for (const auto& [name, def] : anims)
    if (def.frames.empty() || def.image == nullptr) std::abort();
  return 0;
}
