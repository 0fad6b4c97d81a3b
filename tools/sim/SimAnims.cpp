/*
 * Holds the simulator's effect animations. The constructor installs a built-in table, and a
 * successful LoadFile replaces it wholesale. As the reader's host, this class loads sheet images
 * on demand and owns them by name.
 */
#include "tools/sim/SimAnims.h"

#include "framework/graphics/MemoryImage.h"
#include "framework/imagelib/ImageLoader.h"
#include "game/screens/AnimDefReader.h"
#include "platform/Files.h"

namespace Saltmere {

namespace {

// Every frame gets the same delay and a zero rectangle, so only frame counts and timings matter;
// for example, EXPLODE is 8 frames of 3.
AnimDef Uniform(int frames, int delay, int hAnchor, int vAnchor) {
  AnimDef a;
  a.frames.assign(static_cast<size_t>(frames), AnimFrame{0, 0, 0, 0, delay});
  a.hAnchor = hAnchor;
  a.vAnchor = vAnchor;
  return a;
}

}  // namespace

SimAnims::SimAnims() : mAnims(BuiltIn()) {}
SimAnims::~SimAnims() = default;

AnimMap SimAnims::BuiltIn() {
  return {{"EXPLODE", Uniform(8, 3, 0, 0)}, {"SPLASH", Uniform(6, 3, 0, 0)},
          {"GHOST", Uniform(10, 4, 0, 1)},  {"SPARKLE", Uniform(6, 3, 0, 2)},
          {"WAKE", Uniform(4, 4, 0, 1)},    {"WAKEDIM", Uniform(4, 4, 0, 1)}};
}

bool SimAnims::LoadFile(const std::string& fileName) {
  if (!Platform::FileExists(fileName)) return false;
  AnimMap loaded;
  // Parsing into a separate map leaves the current table untouched when the read fails. Because
  // this object is the host, read errors land in Messages().
  if (!ReadAnimDefs(fileName, loaded, *this)) return false;
  mAnims = std::move(loaded);
  return true;
}

const AnimDef* SimAnims::Find(const std::string& name) { return GetAnim(mAnims, name); }

Zestral::Image* SimAnims::FindImage(const std::string& name) {
  auto it = mImages.find(name);
  return it == mImages.end() ? nullptr : it->second.get();
}

Zestral::Image* SimAnims::LoadImage(const std::string& name) {
  // A failed load returns null and records nothing, so a later call tries the file again.
  auto loaded = Zestral::LoadImageFile("images\\" + name);
  if (!loaded) return nullptr;
  auto image = std::make_unique<Zestral::MemoryImage>();
  image->SetBits(loaded->mBits.get(), loaded->mWidth, loaded->mHeight);
  // Stores the image under its name and returns it, replacing any earlier image of that name.
  return (mImages[name] = std::move(image)).get();
}

}  // namespace Saltmere
