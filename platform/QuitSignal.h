#pragma once

// SIGINT and SIGTERM as a polite request to close, in place of killing the process: the handler
// only raises a flag, and the application's main loop closes the game as the window's close
// button does (so a game in progress is saved first).
namespace Platform {

void InstallQuitSignalHandlers();
// True once per signal received since the last call.
bool TakeQuitSignal();

}  // namespace Platform
