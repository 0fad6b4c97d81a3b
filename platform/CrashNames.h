#pragma once
#include <cstdint>

// The exception names of the crash report, by the codes its readers know them by, and the
// codes that Linux's fatal signals stand for. Async-signal-safe: tables and arithmetic only.
namespace Platform {

// The name of an exception code; null when the code is not in the table.
const char* ExceptionName(uint32_t code);

// The exception code for a fatal signal and its si_code; `stackOverflow` marks a SIGSEGV in the
// stack's guard area. False (code untouched) for signals with no code, such as SIGABRT.
bool ExceptionCodeForSignal(int signal, int signalCode, bool stackOverflow, uint32_t& code);

// The signal's own name ("SIGABRT"); "signal" for one this table does not know.
const char* SignalName(int signal);

}  // namespace Platform
