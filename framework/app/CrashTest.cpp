#include "framework/app/CrashTest.h"

#include <cstdlib>
#include <stdexcept>

namespace Zestral {

namespace {

// Each crash in its own function that is never inlined, so that a report can be checked for it
// by name. The sanitizers would report these themselves; the crash reporter must see them.
#define CRASH_FUNCTION __attribute__((noinline, no_sanitize("undefined", "address")))

volatile int gZero = 0;
volatile int gDividend = 7;  // unknown to the compiler, which would otherwise skip dividing
volatile int* volatile gNull = nullptr;
volatile bool gDeeper = true;

CRASH_FUNCTION void CrashBySegv() { *gNull = 1; }

CRASH_FUNCTION void CrashByDivision() {
  volatile int result = gDividend / gZero;
  (void)result;
}

CRASH_FUNCTION void CrashByAbort() { std::abort(); }

CRASH_FUNCTION void CrashByThrow() { throw std::runtime_error("crash test"); }

// The addition after the call keeps it from becoming a loop.
CRASH_FUNCTION int CrashByRecursion(int depth) {
  volatile char frame[512];
  frame[depth % sizeof frame] = static_cast<char>(depth);
  return (gDeeper ? CrashByRecursion(depth + 1) : 0) + frame[0];
}

void CrashByStackOverflow() { CrashByRecursion(0); }

struct CrashKind {
  const char* name;
  void (*crash)();
};

constexpr CrashKind kCrashKinds[] = {
    {"segv", &CrashBySegv},   {"fpe", &CrashByDivision},         {"abort", &CrashByAbort},
    {"throw", &CrashByThrow}, {"stack", &CrashByStackOverflow},
};

const CrashKind* FindKind(const std::string& name) {
  for (const CrashKind& kind : kCrashKinds)
    if (name == kind.name) return &kind;
  return nullptr;
}

const CrashKind* gArmed = nullptr;

}  // namespace

bool IsCrashTestKind(const std::string& kind) { return FindKind(kind) != nullptr; }

void CrashNow(const std::string& kind) {
  if (const CrashKind* k = FindKind(kind)) k->crash();
}

bool ArmCrashTest(const std::string& kind) {
  gArmed = FindKind(kind);
  return gArmed != nullptr;
}

void RunArmedCrashTest() {
  if (const CrashKind* k = gArmed) {
    gArmed = nullptr;
    k->crash();
  }
}

}  // namespace Zestral
