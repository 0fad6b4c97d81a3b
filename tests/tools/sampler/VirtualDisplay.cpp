/*
 * Starts a private Xvfb server on the first free display number from the one given, after checking
 * that Xvfb, xdotool and import are on PATH, and records the reason in mUnavailable when it
 * cannot. Env gives the variables a program on this display needs, X runs a tool with them through
 * RunAndCapture, and FindWindow and PixelAt parse what xdotool and import produce. The server is a
 * ChildProcess held in mServer, so destroying the display ends the server.
 */
#include "tests/tools/sampler/VirtualDisplay.h"

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/PngFile.h"

namespace fs = std::filesystem;

VirtualDisplay::VirtualDisplay(int firstDisplay) {
  for (const char* tool : {"Xvfb", "xdotool", "import"})
    if (!OnPath(tool)) {
      mUnavailable = std::string(tool) + " is not installed: the window test cannot run";
      return;
    }
  // Up to 40 numbers are tried, for example :160 to :199; a number whose socket or lock file
  // exists is skipped as taken.
  for (int n = firstDisplay; n < firstDisplay + 40; ++n) {
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
    if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
    mDisplay = ":" + std::to_string(n);
    mServer = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", mDisplay, "-screen", "0", "1600x1200x24", "-nolisten",
                                 "tcp"},
        std::map<std::string, std::string>{}, true);
    // Waits up to 100 × 50 ms, five seconds, for the socket, giving up early if Xvfb has exited;
    // the next number is then tried.
    for (int i = 0; i < 100 && mServer->Running(); ++i) {
      if (fs::exists(socket)) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    mServer.reset();
  }
  mUnavailable = "no X server could be started with Xvfb";
}

VirtualDisplay::~VirtualDisplay() = default;

std::map<std::string, std::string> VirtualDisplay::Env(
    const std::map<std::string, std::string>& extra) const {
  // The suite's own settings (a dummy video driver, the headless backend) must not reach it.
  std::map<std::string, std::string> env = {
      {"DISPLAY", mDisplay},
      {"SDL_VIDEODRIVER", "x11"},
      {"SALTMERE_HEADLESS", "0"},
      {"SDL_AUDIODRIVER", "dummy"},
      // The X11 and GL client libraries SDL loads at run time keep allocations past their
      // unloading, which a sanitizer build cannot tell from ours; our own leaks are checked by
      // the headless tests.
      {"ASAN_OPTIONS", "detect_leaks=0"}};
  // A key in extra replaces the default of the same name.
  for (const auto& [key, value] : extra) env[key] = value;
  return env;
}

std::string VirtualDisplay::X(const std::vector<std::string>& args) const {
  return RunAndCapture(args, Env(), 10000);
}

bool VirtualDisplay::FindWindow(const std::string& title, int geometry[4]) const {
  // With --sync xdotool waits for a matching window; if it never appears, X's ten-second limit
  // kills it and the empty output gives false.
  std::istringstream ids(X({"xdotool", "search", "--sync", "--name", title}));
  std::string first;
  if (!(ids >> first)) return false;
  std::istringstream shell(X({"xdotool", "getwindowgeometry", "--shell", first}));
  const char* keys[4] = {"X=", "Y=", "WIDTH=", "HEIGHT="};
  int found = 0;
  for (std::string line; std::getline(shell, line);)
    for (int k = 0; k < 4; ++k)
      if (line.rfind(keys[k], 0) == 0) {
        // Each "KEY=value" line fills geometry in the order x, y, width, height; found counts the
        // matches, so a missing key gives false.
        geometry[k] = std::stoi(line.substr(std::string(keys[k]).size()));
        ++found;
      }
  return found == 4;
}

bool VirtualDisplay::PixelAt(int x, int y, const std::string& shot, uint32_t& pixel) const {
  X({"import", "-window", "root", shot});
  std::vector<uint32_t> pixels;
  int w = 0, h = 0;
  // A fresh screenshot is taken on every call; a point outside the image gives false.
  if (!Platform::ReadPng(shot, pixels, w, h) || x < 0 || y < 0 || x >= w || y >= h) return false;
  // Row-major index: with w = 1600, the point (10, 2) is element 3210.
  pixel = pixels[static_cast<size_t>(y) * w + x];
  return true;
}
