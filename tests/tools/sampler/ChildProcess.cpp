/*
 * Starts a program with posix_spawnp, giving it this process's environment with the caller's
 * variables laid over it, and either captures its standard output through a non-blocking pipe or
 * sends that output to standard error. Wait polls waitpid every 20 ms, draining the pipe into
 * mOutput on each pass so the child can keep writing, and kills the child once the deadline
 * passes. Running reaps a finished child and clears mPid, which Started, Wait and the destructor
 * all check. RunAndCapture and OnPath are small helpers built on the same calls.
 */
#include "tests/tools/sampler/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

extern char** environ;

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::map<std::string, std::string>& env, bool captureOutput) {
  std::map<std::string, std::string> merged;
  // Inherited variables go into a map first so that an entry in env replaces one of the same name;
  // an entry without '=' is dropped.
  for (char** e = environ; *e; ++e) {
    std::string entry(*e);
    size_t eq = entry.find('=');
    if (eq != std::string::npos) merged[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  for (auto& [k, v] : env) merged[k] = v;
  std::vector<std::string> envStrings;
  for (auto& [k, v] : merged) envStrings.push_back(k + "=" + v);
  std::vector<char*> envp, args;
  for (auto& s : envStrings) envp.push_back(s.data());
  envp.push_back(nullptr);
  // posix_spawnp takes non-const char*, so the argument strings are copied; envStrings and argCopy
  // must outlive the spawn call, since args and envp point into them.
  std::vector<std::string> argCopy = argv;
  for (auto& s : argCopy) args.push_back(s.data());
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int fds[2] = {-1, -1};
  // If pipe fails even though output was asked for, the else branch runs and the output goes to
  // standard error instead.
  if (captureOutput && pipe(fds) == 0) {
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
  } else {
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
  }
  pid_t pid;
  // On a failed spawn mPid stays -1, so Started is false and Wait returns true at once.
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) == 0) mPid = pid;
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its copy of the write end, so reads reach end of file once the child and its
  // descendants close theirs.
  if (fds[1] >= 0) close(fds[1]);
  mPipe = fds[0];
  if (mPipe >= 0) fcntl(mPipe, F_SETFL, O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
  if (Running()) {
    // Asked first, so that a server removes its lock and socket; forced if it will not go.
    kill(mPid, SIGTERM);
    Wait(3000);
  }
  if (mPipe >= 0) close(mPipe);
}

void ChildProcess::Drain() {
  if (mPipe < 0) return;
  char buffer[4096];
  ssize_t n;
  while ((n = read(mPipe, buffer, sizeof buffer)) > 0) mOutput.append(buffer, n);
}

bool ChildProcess::Running() {
  if (mPid <= 0) return false;
  int status;
  // Both an exit (r == mPid) and an error (r == -1) count as not running; the reaped status is
  // discarded.
  pid_t r = waitpid(mPid, &status, WNOHANG);
  if (r == 0) return true;
  mPid = -1;
  return false;
}

bool ChildProcess::Wait(int timeoutMs, int* exitCode) {
  if (exitCode) *exitCode = -1;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (mPid > 0) {
    Drain();
    int status;
    pid_t r = waitpid(mPid, &status, WNOHANG);
    if (r == mPid) {
      mPid = -1;
      // A second read after reaping collects what the child wrote just before it exited.
      Drain();
      if (exitCode && WIFEXITED(status)) *exitCode = WEXITSTATUS(status);
      return true;
    }
    // On timeout the child is killed and reaped with a blocking waitpid, and exitCode stays -1.
    if (std::chrono::steady_clock::now() > deadline) {
      kill(mPid, SIGKILL);
      waitpid(mPid, nullptr, 0);
      mPid = -1;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::string RunAndCapture(const std::vector<std::string>& argv,
                          const std::map<std::string, std::string>& env, int timeoutMs) {
  ChildProcess child(argv, env, true);
  // A run that timed out returns "" even if some output had already been collected.
  if (!child.Started() || !child.Wait(timeoutMs)) return "";
  return child.Output();
}

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string dirs(path);
  size_t start = 0;
  // The "<=" also checks the entry after the last colon; for "/usr/bin:/bin" the entries are 0..8
  // and 9..13, then start becomes 14 and the loop ends.
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / program;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}
