#pragma once
#include <cstdint>

#include "platform/FixedText.h"

namespace Platform {

class ProgramSymbols;

// What the crash handler knows about a crash.
struct CrashFacts {
  int signal = 0;
  int signalCode = 0;          // siginfo's si_code
  uintptr_t faultAddress = 0;  // siginfo's si_addr: the memory touched, for SIGSEGV and SIGBUS
  const void* context = nullptr;  // the ucontext_t of the interrupted thread
  long thread = 0;
  const char* description = "";  // names an escaped C++ exception; "" otherwise
  const ProgramSymbols* symbols = nullptr;
};

// The report's head: the exception line, the module and offset, the stack trace and the
// registers. Async-signal-safe (the stack walk's unwinder must have been used once before).
void WriteCrashHead(FixedText& out, const CrashFacts& facts);

// "Linux Ver: ..." and "Distribution: ..." lines, gathered in advance (allocates).
void AppendSystemLines(FixedText& out);

}  // namespace Platform
