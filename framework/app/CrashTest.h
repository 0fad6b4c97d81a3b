#pragma once
#include <string>

namespace Zestral {

// Crashing on purpose, to try the crash reporter ("--crash-test KIND"). Kinds: "segv" (a write
// through a null pointer), "fpe" (an integer divided by zero), "abort", "throw" (an exception
// nothing catches), "stack" (endless recursion).
bool IsCrashTestKind(const std::string& kind);
// Crashes now in the way named; returns only for an unknown kind.
void CrashNow(const std::string& kind);
// Crashes at the first update after loading has finished; false (nothing armed) for an unknown
// kind.
bool ArmCrashTest(const std::string& kind);
// Called by the main loop at that update.
void RunArmedCrashTest();

}  // namespace Zestral
