/*
 * Turns a crash's signal facts into names for the report. ExceptionCodeForSignal maps a signal and
 * its si_code to a numeric exception code, ExceptionName names that code, and SignalName names the
 * signal. All three scan fixed tables in order and take the first match, so specific rows must
 * precede catch-all ones.
 */
#include "platform/CrashNames.h"

#include <csignal>

namespace Platform {

namespace {

struct NamedCode {
  uint32_t code;
  const char* name;
};

// Searched in order; the first match wins.
constexpr NamedCode kExceptionNames[] = {
    {0x40000005, "Segment Notification"},
    {0x80000003, "Breakpoint"},
    {0x80000004, "Single step"},
    {0x0, "Wait 0"},
    {0x80, "Abandoned Wait 0"},
    {0xC0, "User APC"},
    {0x102, "Timeout"},
    {0x103, "Pending"},
    {0x80000001, "Guard Page Violation"},
    {0x80000002, "Data Type Misalignment"},
    {0xC0000005, "Access Violation"},
    {0xC0000006, "In Page Error"},
    {0xC0000017, "No Memory"},
    {0xC000001D, "Illegal Instruction"},
    {0xC0000025, "Noncontinuable Exception"},
    {0xC0000026, "Invalid Disposition"},
    {0xC000008C, "Array Bounds Exceeded"},
    {0xC000008D, "Float Denormal Operand"},
    {0xC000008E, "Divide by Zero"},
    {0xC000008F, "Float Inexact Result"},
    {0xC0000090, "Float Invalid Operation"},
    {0xC0000091, "Float Overflow"},
    {0xC0000092, "Float Stack Check"},
    {0xC0000093, "Float Underflow"},
    {0xC0000094, "Integer Divide by Zero"},
    {0xC0000095, "Integer Overflow"},
    {0xC0000096, "Privileged Instruction"},
    {0xC00000FD, "Stack Overflow"},
    {0xC000013A, "Ctrl+C Exit"},
};

// Named here because the stack-overflow shortcut and the SIGSEGV row use these codes directly.
constexpr uint32_t ACCESS_VIOLATION = 0xC0000005;
constexpr uint32_t STACK_OVERFLOW = 0xC00000FD;

// Signal and si_code (0 for any) to exception code; the first match wins.
struct SignalCode {
  int signal;
  int signalCode;
  uint32_t code;
};

// Within each signal, rows with a specific si_code come before its catch-all 0 row; SIGFPE with
// FPE_FLTDIV therefore hits its own row, not the final SIGFPE row. SIGABRT has no row.
constexpr SignalCode kSignalCodes[] = {
    {SIGSEGV, 0, ACCESS_VIOLATION},
    {SIGBUS, BUS_ADRALN, 0x80000002},  // Data Type Misalignment
    {SIGBUS, 0, 0xC0000006},           // In Page Error: a mapped file shorter than its mapping
    {SIGFPE, FPE_INTDIV, 0xC0000094},
    {SIGFPE, FPE_INTOVF, 0xC0000095},
    {SIGFPE, FPE_FLTDIV, 0xC000008E},
    {SIGFPE, FPE_FLTOVF, 0xC0000091},
    {SIGFPE, FPE_FLTUND, 0xC0000093},
    {SIGFPE, FPE_FLTRES, 0xC000008F},
    {SIGFPE, FPE_FLTINV, 0xC0000090},
    {SIGFPE, FPE_FLTSUB, 0xC000008C},  // subscript out of range
    {SIGFPE, 0, 0xC0000094},
    {SIGILL, ILL_PRVOPC, 0xC0000096},
    {SIGILL, ILL_PRVREG, 0xC0000096},
    {SIGILL, 0, 0xC000001D},
    {SIGTRAP, TRAP_TRACE, 0x80000004},
    {SIGTRAP, 0, 0x80000003},
};

struct SignalNameEntry {
  int signal;
  const char* name;
};

constexpr SignalNameEntry kSignalNames[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"},   {SIGFPE, "SIGFPE"},
    {SIGILL, "SIGILL"},   {SIGTRAP, "SIGTRAP"}, {SIGABRT, "SIGABRT"},
};

}  // namespace

// Returns null for a code not in the table; callers must check.
const char* ExceptionName(uint32_t code) {
  for (const NamedCode& entry : kExceptionNames)
    if (entry.code == code) return entry.name;
  return nullptr;
}

bool ExceptionCodeForSignal(int signal, int signalCode, bool stackOverflow, uint32_t& code) {
  // Whether the fault was a stack overflow is decided by the caller, and it overrides the SIGSEGV
  // row.
  if (signal == SIGSEGV && stackOverflow) {
    code = STACK_OVERFLOW;
    return true;
  }
  for (const SignalCode& entry : kSignalCodes) {
    // A row's signalCode of 0 matches any si_code: SIGBUS with BUS_ADRALN takes the first SIGBUS
    // row, and any other SIGBUS takes the next.
    if (entry.signal == signal && (entry.signalCode == 0 || entry.signalCode == signalCode)) {
      code = entry.code;
      return true;
    }
  }
  // Unmapped signals, SIGABRT among them, return false and leave code unchanged.
  return false;
}

const char* SignalName(int signal) {
  for (const SignalNameEntry& entry : kSignalNames)
    if (entry.signal == signal) return entry.name;
  // Unlisted signals get the generic "signal", never null.
  return "signal";
}

}  // namespace Platform
