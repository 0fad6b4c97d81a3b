#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/tools/sampler/ChildProcess.h"

// A virtual X server (Xvfb) for the tests that drive a real window, with the xdotool and
// ImageMagick calls they make.
class VirtualDisplay {
 public:
  // The first of Xvfb, xdotool and import that is not installed; "" when all are.
  static std::string MissingTool();

  // Starts a server of the given screen size; false when none would start.
  bool Start(const std::string& screen = "1600x1200x24");
  // What a program needs to open its window here: the display, SDL's X11 driver, the real
  // backend, its own user and config folders under `scratch`, and no sound device.
  std::map<std::string, std::string> Env(const std::string& scratch) const;
  // Runs an X client (xdotool, import) to its end and returns what it printed.
  std::string Run(const std::vector<std::string>& args) const;
  // The rectangle (x, y, width, height) of the first window with this title, waiting for it.
  bool FindWindow(const std::string& title, int geometry[4]) const;
  // The whole screen as framework pixels (red in the low byte); false on failure.
  bool Screenshot(const std::string& path, std::vector<uint32_t>& pixels, int& width,
                  int& height) const;

 private:
  std::string mDisplay;
  std::unique_ptr<ChildProcess> mServer;
};
