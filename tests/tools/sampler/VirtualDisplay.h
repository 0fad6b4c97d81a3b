#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/tools/sampler/ChildProcess.h"

// An X server of its own (Xvfb, 1600 x 1200) for driving a program's real window from a test,
// with xdotool for input and ImageMagick's import for screenshots.
class VirtualDisplay {
 public:
  // Tries displays from `firstDisplay` on (tests that may run at once start apart).
  explicit VirtualDisplay(int firstDisplay);
  ~VirtualDisplay();

  // Empty when the display is up; otherwise why it is not (a tool missing, no server).
  const std::string& Unavailable() const { return mUnavailable; }
  // What a program on this display needs, with `extra` added (the caller's folders).
  std::map<std::string, std::string> Env(const std::map<std::string, std::string>& extra = {}) const;
  // Runs an X tool to its end and returns what it printed.
  std::string X(const std::vector<std::string>& args) const;
  // The first window with this title: x, y, width, height on the screen.
  bool FindWindow(const std::string& title, int geometry[4]) const;
  // A pixel of the whole screen (red in bits 0-7), taken through a screenshot written to `shot`;
  // false when it could not be read.
  bool PixelAt(int x, int y, const std::string& shot, uint32_t& pixel) const;

 private:
  std::string mDisplay;
  std::string mUnavailable;
  std::unique_ptr<ChildProcess> mServer;
};
