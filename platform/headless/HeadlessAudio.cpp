/*
 * Renders exactly the requested stereo frames from the mixer; a zero or negative count returns an
 * empty buffer and renders nothing.
 */
#include "platform/headless/HeadlessAudio.h"

namespace Platform {

std::vector<int16_t> HeadlessAudio::Pull(int frames) {
  std::vector<int16_t> out(frames > 0 ? size_t(frames) * 2 : 0);
  if (frames > 0) mixer_.Render(out.data(), frames);
  return out;
}

}  // namespace Platform
