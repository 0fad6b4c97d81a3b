// The program: reads its options, then runs the game (Init, Start, Shutdown).
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/JournalPlayer.h"
#include "framework/app/CrashReporter.h"
#include "framework/app/CrashTest.h"
#include "platform/Backend.h"
#include "platform/FreeMemory.h"
#include "platform/QuitSignal.h"

namespace {

constexpr int kUsageError = 2;

// Prints the message on stderr after the program's name and returns 2, the exit status for bad
// options.
int Fail(const std::string& message) {
  std::fprintf(stderr, "saltmere: %s\n", message.c_str());
  return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
  using Saltmere::CommandLine;
  CommandLine options;
  std::string error;
  if (!options.Parse(std::vector<std::string>(argv + 1, argv + argc), error))
    return Fail(error + " (see --help)");
  // Help and version exit before the conflicting-option checks below, so they work alongside any
  // other options.
  if (options.Has("--help")) {
    std::fputs(CommandLine::Usage("saltmere").c_str(), stdout);
    return 0;
  }
  if (options.Has("--crash-report"))
    return Zestral::ShowCrashReport(options.Value("--crash-report"));
  // An unknown crash kind fails here; a known one lets startup carry on.
  if (options.Has("--crash-test") && !Zestral::ArmCrashTest(options.Value("--crash-test")))
    return Fail("--crash-test takes segv, fpe, abort, throw or stack");
  if (options.Has("--version")) {
    std::printf("Saltmere %s\n", SALTMERE_VERSION);
    return 0;
  }
  if (options.Has("--windowed") && options.Has("--fullscreen"))
    return Fail("--windowed and --fullscreen exclude each other");
  if (options.Has("--headless") && !options.Has("--replay"))
    return Fail("--headless needs --replay FILE: there is no one to play");
  if (options.Has("--record") && options.Has("--replay"))
    return Fail("--record and --replay exclude each other");

  // The journal is read before the backend, memory pool and signal setup, so a missing or
  // malformed file ends the run with status 2 before any of it happens.
  std::unique_ptr<Saltmere::JournalPlayer> player;
  if (options.Has("--replay")) {
    player = std::make_unique<Saltmere::JournalPlayer>();
    if (!player->Load(options.Value("--replay"), error)) return Fail(error);
  }
  if (options.Has("--headless")) Platform::SelectBackend(Platform::BackendKind::HEADLESS);
  Platform::UseOneMemoryPool();
  Platform::InstallQuitSignalHandlers();

  Zestral::CrashReporter crashReporter;  // before the application, gone after it
  Saltmere::GameApp app;
  // True selects windowed. Without either option the call is not made at all.
  if (options.Has("--windowed") || options.Has("--fullscreen"))
    app.OverrideScreenMode(options.Has("--windowed"));
  if (options.Has("--record") && !app.RecordJournal(options.Value("--record"), error))
    return Fail(error);
  // The player is set only when --replay was given and its file loaded; ownership passes to the
  // application before Init, Start and Shutdown run.
  if (player) app.ReplayJournal(std::move(player));
  app.Init();
  app.Start();
  app.Shutdown();
  return 0;
}
