#include "platform/CrashReport.h"

#include <execinfo.h>
#include <sys/utsname.h>
#include <ucontext.h>

#include <csignal>
#include <fstream>
#include <string>

#include "platform/CrashNames.h"
#include "platform/LibrarySymbols.h"
#include "platform/ProcessMaps.h"
#include "platform/ProgramSymbols.h"

namespace Platform {

namespace {

constexpr int MAX_FRAMES = 64;
constexpr int ADDRESS_DIGITS = 16;
// A fault this close to the stack pointer is the stack running into its guard area.
constexpr uintptr_t STACK_GUARD_REACH = 64 * 1024;

// Where the interrupted thread was: its instruction and stack pointers.
struct Interrupted {
  uintptr_t pc = 0;
  uintptr_t sp = 0;
};

Interrupted InterruptedAt(const void* context) {
  Interrupted r;
  if (!context) return r;
  const auto* uc = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
  r.pc = static_cast<uintptr_t>(uc->uc_mcontext.gregs[REG_RIP]);
  r.sp = static_cast<uintptr_t>(uc->uc_mcontext.gregs[REG_RSP]);
#elif defined(__aarch64__)
  r.pc = static_cast<uintptr_t>(uc->uc_mcontext.pc);
  r.sp = static_cast<uintptr_t>(uc->uc_mcontext.sp);
#endif
  return r;
}

bool IsStackOverflow(const CrashFacts& facts, uintptr_t sp) {
  if (facts.signal != SIGSEGV || sp == 0) return false;
  uintptr_t a = facts.faultAddress;
  return a + STACK_GUARD_REACH >= sp && a <= sp + STACK_GUARD_REACH;
}

void WriteModuleLines(FixedText& out, uintptr_t pc) {
  ModuleAddress m;
  if (!FindModule(pc, m)) {
    out.Add("Module: unknown\n");
    return;
  }
  out.Add("Module: ");
  out.Add(BaseName(m.path));
  out.Add("\nOffset: ");
  out.Hex(m.offset, ADDRESS_DIGITS);
  out.Add("\n");
}

void WriteFunction(FixedText& out, const char* name, uint64_t displacement) {
  out.Add(' ');
  out.Add(name);
  out.Add("+0x");
  out.Hex(displacement);
}

// "<pc> <module>+0x<offset> <function>+0x<displacement>". A return address is looked up one
// byte back, inside the call that it follows. Our own functions come demangled from the table
// made at install; a library's as it exports them.
void WriteFrame(FixedText& out, uintptr_t address, bool isReturnAddress,
                const ProgramSymbols* symbols) {
  out.Hex(address, ADDRESS_DIGITS);
  const uintptr_t back = isReturnAddress ? 1 : 0;
  ModuleAddress m;
  const bool inModule = FindModule(address, m);
  if (inModule) {
    out.Add(' ');
    out.Add(BaseName(m.path));
    out.Add("+0x");
    out.Hex(m.offset);
  }
  uintptr_t displacement = 0;
  uint64_t libraryDisplacement = 0;
  static char libraryName[256];  // one frame at a time, on whichever stack the handler runs
  if (const char* name = symbols ? symbols->Find(address - back, displacement) : nullptr)
    WriteFunction(out, name, displacement + back);
  else if (inModule && FindExportedFunction(m.path, m.offset - back, libraryName,
                                            sizeof libraryName, libraryDisplacement))
    WriteFunction(out, libraryName, libraryDisplacement + back);
  out.Add('\n');
}

void WriteStackTrace(FixedText& out, uintptr_t pc, const ProgramSymbols* symbols) {
  void* frames[MAX_FRAMES];
  const int count = backtrace(frames, MAX_FRAMES);
  if (count <= 0) {
    out.Add("Stack trace unavailable\n");
    return;
  }
  // The walk starts in the handler; the crash begins at the interrupted instruction.
  int first = 0;
  for (int i = 0; i < count; ++i)
    if (reinterpret_cast<uintptr_t>(frames[i]) == pc) {
      first = i;
      break;
    }
  for (int i = first; i < count; ++i)
    WriteFrame(out, reinterpret_cast<uintptr_t>(frames[i]), i != first || pc == 0, symbols);
}

#if defined(__x86_64__)
struct RegisterField {
  const char* name;
  int index;          // in the context's gregs
  const char* after;  // what follows the value
};

// The layout of the 32-bit report, widened: general registers, then the instruction and stack
// registers; the segment registers and the flags follow.
constexpr RegisterField kRegisters[] = {
    {"RAX", REG_RAX, " "}, {"RBX", REG_RBX, " "}, {"RCX", REG_RCX, " "}, {"RDX", REG_RDX, "\n"},
    {"RSI", REG_RSI, " "}, {"RDI", REG_RDI, "\n"},
    {"R8", REG_R8, " "},   {"R9", REG_R9, " "},   {"R10", REG_R10, " "}, {"R11", REG_R11, "\n"},
    {"R12", REG_R12, " "}, {"R13", REG_R13, " "}, {"R14", REG_R14, " "}, {"R15", REG_R15, "\n"},
    {"RIP", REG_RIP, " "}, {"RSP", REG_RSP, "  "}, {"RBP", REG_RBP, "\n"},
};

void WriteRegisters(FixedText& out, const void* context) {
  if (!context) return;
  const greg_t* g = static_cast<const ucontext_t*>(context)->uc_mcontext.gregs;
  for (const RegisterField& r : kRegisters) {
    out.Add(r.name);
    out.Add(':');
    out.Hex(static_cast<uint64_t>(g[r.index]), ADDRESS_DIGITS);
    out.Add(r.after);
  }
  // CS, GS and FS share one word, 16 bits each from the bottom.
  const uint64_t segments = static_cast<uint64_t>(g[REG_CSGSFS]);
  out.Add("CS:");
  out.Hex(segments & 0xFFFF, 4);
  out.Add(" FS:");
  out.Hex((segments >> 32) & 0xFFFF, 4);
  out.Add(" GS:");
  out.Hex((segments >> 16) & 0xFFFF, 4);
  out.Add("\nFlags:");
  out.Hex(static_cast<uint64_t>(g[REG_EFL]), 8);
  out.Add("\n");
}
#else
void WriteRegisters(FixedText& out, const void*) {
  out.Add("Registers are not recorded on this processor\n");
}
#endif

std::string OsReleaseName() {
  std::ifstream in("/etc/os-release");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
    std::string value = line.substr(12);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
      value = value.substr(1, value.size() - 2);
    return value;
  }
  return "unknown";
}

void WriteExceptionLine(FixedText& out, const CrashFacts& facts, uintptr_t pc, uintptr_t sp) {
  uint32_t code = 0;
  const char* name = nullptr;
  if (ExceptionCodeForSignal(facts.signal, facts.signalCode, IsStackOverflow(facts, sp), code))
    name = ExceptionName(code);
  if (name) {
    out.Add("Exception: ");
    out.Add(name);
    out.Add(" (code 0x");
    out.LowerHex(code);
  } else {
    // No code of the table: an abort, or a C++ exception that nothing caught.
    out.Add("Unknown exception: ");
    out.Add(facts.description[0] ? facts.description : SignalName(facts.signal));
    if (!facts.description[0] && facts.signal == SIGABRT) out.Add(", abort()");
    out.Add(" (code 0x");
    out.LowerHex(static_cast<uint64_t>(facts.signal));
  }
  out.Add(") at address ");
  out.Hex(pc, ADDRESS_DIGITS);
  out.Add(" in thread ");
  out.Hex(static_cast<uint64_t>(facts.thread));
  out.Add("\n");
  if (facts.signal == SIGSEGV || facts.signal == SIGBUS) {
    out.Add("Fault Address: ");
    out.Hex(facts.faultAddress, ADDRESS_DIGITS);
    out.Add("\n");
  }
}

}  // namespace

void WriteCrashHead(FixedText& out, const CrashFacts& facts) {
  const Interrupted r = InterruptedAt(facts.context);
  WriteExceptionLine(out, facts, r.pc, r.sp);
  WriteModuleLines(out, r.pc);
  out.Add("\n");
  WriteStackTrace(out, r.pc, facts.symbols);
  WriteRegisters(out, facts.context);
}

void AppendSystemLines(FixedText& out) {
  utsname u;
  out.Add("Linux Ver: ");
  if (uname(&u) == 0) {
    const char* parts[] = {u.release, " ", u.version, " ", u.machine};
    for (const char* part : parts) out.Add(part);
  }
  out.Add("\nDistribution: ");
  out.Add(OsReleaseName().c_str());
  out.Add("\n");
}

}  // namespace Platform
