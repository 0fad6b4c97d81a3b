// The crash reporter's parts in this process: names for signals, allocation-free text, this
// program's symbols and mappings, the scrolling report box and the crash window's own rules.
#include <gtest/gtest.h>

#include <csignal>

#include "framework/app/CrashWindow.h"
#include "framework/font/SysFont.h"
#include "framework/widgets/TextView.h"
#include "platform/Backend.h"
#include "platform/CrashNames.h"
#include "platform/FixedText.h"
#include "platform/ProcessMaps.h"
#include "platform/ProgramSymbols.h"
#include "platform/SettingsStore.h"
#include "platform/VirtualKeys.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/platform/TempDir.h"

// Kept out of line and outside the anonymous namespace, it has an address of its own and the plain
// symbol "SymbolProbeFunction(int)" that the lookup test expects.
[[gnu::noinline]] int SymbolProbeFunction(int x) { return x * 3 + 1; }

namespace {

// overflow separates a stack overflow from an ordinary access violation for the same SIGSEGV code.
struct SignalCase {
  int signal;
  int code;
  bool overflow;
  const char* name;  // null: no code in the table
};

TEST(CrashNames, SignalsMapToTheTableNames) {
  // SIGABRT with code 0 has no entry, so the lookup must report it as unknown and name nothing.
  const SignalCase cases[] = {
      {SIGSEGV, SEGV_MAPERR, false, "Access Violation"},
      {SIGSEGV, SEGV_ACCERR, true, "Stack Overflow"},
      {SIGFPE, FPE_INTDIV, false, "Integer Divide by Zero"},
      {SIGFPE, FPE_FLTDIV, false, "Divide by Zero"},
      {SIGFPE, FPE_FLTINV, false, "Float Invalid Operation"},
      {SIGILL, ILL_ILLOPC, false, "Illegal Instruction"},
      {SIGILL, ILL_PRVOPC, false, "Privileged Instruction"},
      {SIGTRAP, TRAP_BRKPT, false, "Breakpoint"},
      {SIGTRAP, TRAP_TRACE, false, "Single step"},
      {SIGBUS, BUS_ADRALN, false, "Data Type Misalignment"},
      {SIGBUS, BUS_ADRERR, false, "In Page Error"},
      {SIGABRT, 0, false, nullptr},
  };
  for (const SignalCase& c : cases) {
    uint32_t code = 0;
    const bool known = Platform::ExceptionCodeForSignal(c.signal, c.code, c.overflow, code);
    SCOPED_TRACE(c.name ? c.name : "abort");
    ASSERT_EQ(known, c.name != nullptr);
    if (c.name) {
      EXPECT_STREQ(Platform::ExceptionName(code), c.name);
    }
  }
  EXPECT_STREQ(Platform::ExceptionName(0xC0000005), "Access Violation");
  // Code 0 still has a name, so only a null result means the code is unknown.
  EXPECT_STREQ(Platform::ExceptionName(0x0), "Wait 0");
  EXPECT_EQ(Platform::ExceptionName(0x12345678), nullptr);
}

TEST(FixedText, FormatsNumbersAndDropsWhatDoesNotFit) {
  char buffer[64];
  Platform::FixedText t(buffer, sizeof buffer);
  // Hex with width 16 pads with zeros in upper case, LowerHex prints without padding, and all-ones
  // fills 16 digits. The 44 characters fit the 64-byte buffer.
  t.Hex(0xBEEF, 16);
  t.Add(' ');
  t.LowerHex(0xC0000005);
  t.Add(' ');
  t.Dec(0);
  t.Add(' ');
  t.Hex(0xFFFFFFFFFFFFFFFFull);
  EXPECT_EQ(std::string(t.Data(), t.Length()), "000000000000BEEF c0000005 0 FFFFFFFFFFFFFFFF");
  char small[4];
  Platform::FixedText s(small, sizeof small);
  // Only the four bytes that fit are kept, with no room for a terminator, so the text is read
  // through Data and Length.
  s.Add("abcdef");
  EXPECT_EQ(std::string(s.Data(), s.Length()), "abcd");
}

TEST(ProgramSymbols, NamesThisProgramsFunctionsAndItsModule) {
  Platform::ProgramSymbols symbols;
  ASSERT_TRUE(symbols.Load());
  const auto address = reinterpret_cast<uintptr_t>(&SymbolProbeFunction);
  uintptr_t displacement = 99;
  // Asking two bytes into the function names it with displacement 2. The starting 99 shows that
  // the displacement is overwritten.
  const char* name = symbols.Find(address + 2, displacement);
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name, "SymbolProbeFunction(int)");
  EXPECT_EQ(displacement, 2u);
  EXPECT_EQ(symbols.Find(0, displacement), nullptr);

  Platform::ModuleAddress module;
  ASSERT_TRUE(Platform::FindModule(address, module));
  EXPECT_STREQ(Platform::BaseName(module.path), "crash_tests");
  int onStack = 0;
  // An address on the stack lies in no module, so the lookup fails.
  EXPECT_FALSE(Platform::FindModule(reinterpret_cast<uintptr_t>(&onStack), module));
}

class HeadlessWidgets : public ::testing::Test {
 protected:
  void SetUp() override {
    // SelectBackend returns the base type, and the cast reaches the headless backend's clipboard.
    backend = static_cast<Platform::HeadlessBackend*>(
        &Platform::SelectBackend(Platform::BackendKind::HEADLESS));
  }
  TempDir dir;  // the user and config folders
  Platform::HeadlessBackend* backend = nullptr;
};

TEST_F(HeadlessWidgets, TextViewWrapsLongLinesAndScrollsWithinTheText) {
  Zestral::SysFont font("Courier New", 8);
  ASSERT_TRUE(font.IsValid());
  Zestral::TextView view(&font);
  // The view is 200 by 100, so x = 195 falls on the scroll bar at its right edge.
  view.Resize(0, 0, 200, 100);
  std::string text;
  for (int i = 0; i < 30; ++i) text += "line " + std::to_string(i) + "\n";
  text += std::string(100, 'x') + " tail";
  view.SetText(text);
  const int count = view.LineCount();
  EXPECT_GT(count, 32);  // 30 short lines, the long one wrapped, the last line
  EXPECT_GT(view.VisibleLines(), 3);
  view.ScrollTo(-5);
  EXPECT_EQ(view.FirstLine(), 0);
  view.KeyDown(Platform::VK_END);
  // End shows the last full page, so the first line is count minus the visible lines.
  EXPECT_EQ(view.FirstLine(), count - view.VisibleLines());
  view.ScrollTo(1000);
  EXPECT_EQ(view.FirstLine(), count - view.VisibleLines());
  view.KeyDown(Platform::VK_HOME);
  view.KeyDown(Platform::VK_NEXT);
  // Page down moves by one less than a page, so one line stays in view, and Up then steps back one
  // line.
  EXPECT_EQ(view.FirstLine(), view.VisibleLines() - 1);
  view.KeyDown(Platform::VK_UP);
  EXPECT_EQ(view.FirstLine(), view.VisibleLines() - 2);
  // The scroll bar: its down arrow, then a click in the track below the thumb pages on.
  view.KeyDown(Platform::VK_HOME);
  // Near the bottom of the 100-pixel view is the down arrow, which scrolls one line.
  view.MouseDown(195, 95, 1);
  view.MouseUp(195, 95);
  EXPECT_EQ(view.FirstLine(), 1);
  view.MouseDown(195, 70, 1);
  view.MouseUp(195, 70);
  EXPECT_EQ(view.FirstLine(), view.VisibleLines());
  // Dragging the thumb to the bottom shows the end.
  view.KeyDown(Platform::VK_HOME);
  // y = 20 grabs the thumb at the top, and dragging to 200, far below the view, clamps at the end.
  view.MouseDown(195, 20, 1);
  view.MouseDrag(195, 200);
  view.MouseUp(195, 200);
  EXPECT_EQ(view.FirstLine(), count - view.VisibleLines());
}

TEST_F(HeadlessWidgets, CrashWindowHoldsTheReportOnTheClipboardAndLeavesSettingsAlone) {
  const std::string report = "Exception: Access Violation (code 0xc0000005)\nModule: x\n";
  {
    // Scoped so the app is destroyed before the settings file is checked.
    Zestral::CrashWindowApp app(report);
    app.Init();
    ASSERT_FALSE(app.Failed());
    // Init has already put the whole report on the clipboard.
    EXPECT_EQ(backend->GetClipboardText(), report);
    EXPECT_GT(app.GetReportView()->LineCount(), 1);
    app.ButtonClicked(Zestral::CrashWindowApp::EXIT_BUTTON_ID);
    // Start returns because Exit requested the shutdown before the loop began.
    app.Start();  // ends at the next frame
    EXPECT_TRUE(app.mShutdown);
  }
  EXPECT_FALSE(std::filesystem::exists(Platform::SettingsStore::FilePath()))
      << "the crash window wrote the game's settings";
}

}  // namespace
