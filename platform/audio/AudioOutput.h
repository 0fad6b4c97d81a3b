#pragma once

namespace Platform {

// The seam between the mixer and whatever consumes its output: an audio device pulling on its
// own thread, or the headless buffer tests pull by hand. Closing happens on destruction.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
};

}  // namespace Platform
