#include "tests/tools/sampler/VirtualDisplay.h"

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/PngFile.h"

namespace fs = std::filesystem;

std::string VirtualDisplay::MissingTool() {
  for (const char* tool : {"Xvfb", "xdotool", "import"})
    if (!OnPath(tool)) return tool;
  return "";
}

bool VirtualDisplay::Start(const std::string& screen) {
  for (int n = 90; n < 130; ++n) {
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
    if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
    mDisplay = ":" + std::to_string(n);
    mServer = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", mDisplay, "-screen", "0", screen, "-nolisten", "tcp"},
        std::map<std::string, std::string>{}, true);
    for (int i = 0; i < 100 && mServer->Running(); ++i) {
      if (fs::exists(socket)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    mServer.reset();
  }
  return false;
}

std::map<std::string, std::string> VirtualDisplay::Env(const std::string& scratch) const {
  // The suite's own settings (a dummy video driver, the headless backend) must not reach it.
  return {{"DISPLAY", mDisplay},
          {"SDL_VIDEODRIVER", "x11"},
          {"SALTMERE_HEADLESS", "0"},
          {"SALTMERE_CONFIG_DIR", scratch + "/config"},
          {"SALTMERE_USER_DIR", scratch + "/user"},
          {"SDL_AUDIODRIVER", "dummy"},
          // The X11 and GL client libraries SDL loads at run time keep allocations past their
          // unloading, which a sanitizer build cannot tell from ours; our own leaks are checked
          // by the headless tests.
          {"ASAN_OPTIONS", "detect_leaks=0"}};
}

std::string VirtualDisplay::Run(const std::vector<std::string>& args) const {
  return RunAndCapture(args, {{"DISPLAY", mDisplay}}, 10000);
}

bool VirtualDisplay::FindWindow(const std::string& title, int geometry[4]) const {
  std::istringstream ids(Run({"xdotool", "search", "--sync", "--name", title}));
  std::string first;
  if (!(ids >> first)) return false;
  std::istringstream shell(Run({"xdotool", "getwindowgeometry", "--shell", first}));
  std::string line;
  const char* keys[4] = {"X=", "Y=", "WIDTH=", "HEIGHT="};
  int found = 0;
  while (std::getline(shell, line))
    for (int k = 0; k < 4; ++k)
      if (line.rfind(keys[k], 0) == 0) {
        geometry[k] = std::stoi(line.substr(std::string(keys[k]).size()));
        ++found;
      }
  return found == 4;
}

bool VirtualDisplay::Screenshot(const std::string& path, std::vector<uint32_t>& pixels,
                                int& width, int& height) const {
  Run({"import", "-window", "root", path});
  return Platform::ReadPng(path, pixels, width, height);
}
