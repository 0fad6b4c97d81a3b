// saltmere-monkey: the real game on the headless backend, played by seeded random input with
// its state checked after every update (see MonkeyApp.h).
//   saltmere-monkey [--seed N] [--seconds S] [--session-updates U] [--out DIR]
// Each session is an input journal written to DIR before it runs (a crash leaves it there); a
// fault prints the seed, the update and the journal's path, and exits 1. Sessions follow one
// another in the same user folder, as a player closing the game and opening it again.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/Journal.h"
#include "app/JournalPlayer.h"
#include "platform/Backend.h"
#include "tools/monkey/MonkeyApp.h"
#include "tools/monkey/MonkeyInput.h"

namespace {

struct Options {
  uint32_t seed = 1;
  double seconds = 60;
  int sessionUpdates = 20000;
  std::string out = ".";
};

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--seed") o.seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
    else if (name == "--seconds") o.seconds = std::strtod(value.c_str(), nullptr);
    else if (name == "--session-updates") o.sessionUpdates = std::atoi(value.c_str());
    else if (name == "--out") o.out = value;
    else return false;
  }
  return argc % 2 == 1 && o.sessionUpdates > 0;
}

// Runs one session; "" when it ended clean, else the fault.
std::string RunSession(const std::string& journalPath, Saltmere::MonkeyFigures& figures,
                       Saltmere::WrittenFiles& files) {
  auto player = std::make_unique<Saltmere::JournalPlayer>();
  std::string error;
  if (!player->Load(journalPath, error)) return "journal unreadable: " + error;
  Saltmere::MonkeyApp app(figures, files);
  app.ReplayJournal(std::move(player));
  app.Init();
  app.Start();
  app.Shutdown();
  if (!app.Fault().empty()) return app.Fault();
  int written = 0;
  std::string fault = files.Check(written);  // the settings are written at shutdown
  figures.filesWritten += written;
  return fault;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fprintf(stderr, "usage: saltmere-monkey [--seed N] [--seconds S] [--session-updates U] [--out DIR]\n");
    return 2;
  }
  Platform::SelectBackend(Platform::BackendKind::HEADLESS);
  std::filesystem::create_directories(o.out);
  Saltmere::MonkeyFigures figures;
  Saltmere::WrittenFiles files;
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  int sessions = 0;
  for (uint32_t seed = o.seed; sessions == 0 || elapsed() < o.seconds; ++seed, ++sessions) {
    const std::string path = o.out + "/monkey-" + std::to_string(seed) + ".journal";
    std::ofstream(path) << Saltmere::MonkeyJournal(seed, o.sessionUpdates);
    const std::string fault = RunSession(path, figures, files);
    if (!fault.empty()) {
      std::printf("monkey seed %u FAILED %s\nreplay: saltmere --replay %s --headless\n", seed,
                  fault.c_str(), path.c_str());
      return 1;
    }
    std::filesystem::remove(path);
  }
  const double seconds = elapsed();
  std::printf("monkey: %d sessions (seeds %u..%u), %lld updates (%.0f a second), %d games, "
              "highest level %d, %d files written and read back, %.0f s\n",
              sessions, o.seed, o.seed + static_cast<uint32_t>(sessions) - 1, figures.updates,
              figures.updates / seconds, figures.games, figures.highestLevel, figures.filesWritten,
              seconds);
  return 0;
}
