#pragma once
#include <map>
#include <string>
#include <vector>

// A program started without a shell, for driving the real window from a test.
class ChildProcess {
 public:
  // Starts argv[0] (looked up in PATH) with the extra environment variables; the output goes to
  // a pipe read by Wait when `captureOutput`, else to this process's standard error.
  ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
               bool captureOutput);
  ~ChildProcess();  // ends the child if it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return mPid > 0; }
  // Waits up to timeoutMs for the exit; false (child killed) on timeout. exitCode is -1 when
  // the child did not exit normally.
  bool Wait(int timeoutMs, int* exitCode = nullptr);
  bool Running();
  const std::string& Output() const { return mOutput; }

 private:
  void Drain();
  int mPid = -1;
  int mPipe = -1;
  std::string mOutput;
};

// Runs a program to its end (at most timeoutMs) and returns what it printed; "" on failure.
std::string RunAndCapture(const std::vector<std::string>& argv,
                          const std::map<std::string, std::string>& env, int timeoutMs);
bool OnPath(const std::string& program);
