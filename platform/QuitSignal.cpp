/*
 * Turns SIGINT and SIGTERM into a flag that the handler only sets and TakeQuitSignal reads and
 * clears in one exchange, so several signals before one poll count once.
 */
#include "platform/QuitSignal.h"

#include <signal.h>

#include <atomic>

namespace Platform {

namespace {

std::atomic<bool> gQuitRaised{false};

void OnQuitSignal(int) { gQuitRaised.store(true); }

}  // namespace

void InstallQuitSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART resumes interrupted system calls instead of failing them with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool TakeQuitSignal() { return gQuitRaised.exchange(false); }

}  // namespace Platform
