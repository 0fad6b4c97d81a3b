#pragma once
#include <memory>
#include <string>

#include "framework/app/ZestralApp.h"

namespace Zestral {

class ButtonWidget;
class Font;
class TextView;
class Widget;

// The window that shows a crash report: 400 x 300, titled "Fatal Error!", a short message, the
// report in a scrolling box and an "Exit" button (Return and Escape press it too). The report is
// on the clipboard while the window is open. It leaves the game's settings alone.
class CrashWindowApp : public ZestralApp {
 public:
  explicit CrashWindowApp(const std::string& report);
  ~CrashWindowApp() override;

  void Init() override;
  void Shutdown() override;
  void ButtonClicked(int id) override;
  void LoadSettings() override {}
  void SaveSettings() override {}
  // A window that cannot be made is no reason for a message box: the caller falls back.
  void ShowFatalMessage(const std::string&) override {}
  bool Failed() const { return mFailed; }
  TextView* GetReportView() { return mReportView.get(); }

  static constexpr int EXIT_BUTTON_ID = 1;
  static constexpr const char* kMessage =
      "An unexpected error has occurred and the program has to close. The report below says "
      "what happened; please copy it (it is on the clipboard already, and saved as crash.txt) "
      "and send it by e-mail to support@quillfox.example.";

 protected:
  void Terminate(int) override { mFailed = true; }

 private:
  std::string mReport;
  bool mFailed = false;
  std::unique_ptr<Font> mMessageFont;
  std::unique_ptr<Font> mReportFont;
  std::unique_ptr<Widget> mBackground;
  std::unique_ptr<TextView> mReportView;
  std::unique_ptr<ButtonWidget> mExitButton;
};

// Shows the window until it is closed; false when no window could be made.
bool RunCrashWindow(const std::string& report);

}  // namespace Zestral
