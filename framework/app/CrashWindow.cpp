/*
 * Shows a crash report in a small window built on the application framework. Init paints a
 * background with the message, adds a focused scrolling report view and an Exit button, then puts
 * the report on the clipboard. Pressing Exit, or Return or Escape in the report view, sets the
 * close request that the main loop acts on. RunCrashWindow calls Init, Start and Shutdown in that
 * order, and returns false when Init fails so the caller can fall back.
 */
#include "framework/app/CrashWindow.h"

#include "framework/font/SysFont.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/TextView.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/VirtualKeys.h"
#include "platform/Window.h"

namespace Zestral {

namespace {

const Color kButtonFace(240, 240, 240);
constexpr Rect kMessageRect{8, 8, 384, 70};
constexpr Rect kReportRect{8, 78, 384, 182};
constexpr Rect kExitRect{8, 268, 384, 24};

// The window's face and the message on it.
class CrashBackground : public Widget {
 public:
  explicit CrashBackground(Font* font) : mFont(font) {}
  void Draw(Graphics* g) override {
    g->SetColor(kButtonFace);
    g->FillRect(0, 0, mWidth, mHeight);
    if (!mFont) return;
    g->SetFont(mFont);
    g->SetColor(Color(0, 0, 0));
    DrawWrappedText(g, kMessageRect, CrashWindowApp::kMessage);
  }

 private:
  Font* mFont;
};

// The report; Return and Escape press "Exit", as in a window whose default button it is.
class ReportView : public TextView {
 public:
  ReportView(Font* font, ButtonListener* listener) : TextView(font), mListener(listener) {}
  void KeyDown(int key) override {
    if (key == Platform::VK_RETURN || key == Platform::VK_ESCAPE)
      mListener->ButtonClicked(CrashWindowApp::EXIT_BUTTON_ID);
    else
      TextView::KeyDown(key);
  }

 private:
  ButtonListener* mListener;
};

// A font that failed to load becomes null, so the widgets get no font at all, and the background
// then draws only its face.
std::unique_ptr<Font> ValidFont(std::unique_ptr<SysFont> font) {
  if (!font->IsValid()) return nullptr;
  return font;
}

}  // namespace

CrashWindowApp::CrashWindowApp(const std::string& report) : mReport(report) {
  mTitle = "Fatal Error!";
  mWidth = 400;
  mHeight = 300;
}

CrashWindowApp::~CrashWindowApp() {
  Shutdown();
  // Each widget is taken off the manager before its owning pointer frees it. Each is checked
  // first, since Init may have stopped before making it.
  if (mWidgetManager)
    for (Widget* w : {static_cast<Widget*>(mExitButton.get()),
                      static_cast<Widget*>(mReportView.get()), mBackground.get()})
      if (w) mWidgetManager->RemoveWidget(w);
}

void CrashWindowApp::Init() {
  ZestralApp::Init();
  // A failed base Init, or one that made no window, leaves nothing to show, and Failed then tells
  // RunCrashWindow to fall back.
  if (mFailed || !mWindow) {
    mFailed = true;
    return;
  }
  mMessageFont = ValidFont(std::make_unique<SysFont>("Arial", 9, true));
  mReportFont = ValidFont(std::make_unique<SysFont>("Courier New", 8));
  mBackground = std::make_unique<CrashBackground>(mMessageFont.get());
  mBackground->Resize(0, 0, mWidth, mHeight);
  mReportView = std::make_unique<ReportView>(mReportFont.get(), this);
  mReportView->Resize(kReportRect);
  mReportView->SetText(mReport);
  mExitButton = std::make_unique<ButtonWidget>(EXIT_BUTTON_ID, this);
  mExitButton->mLabel = "Exit";
  mExitButton->SetFont(mMessageFont.get());
  mExitButton->Resize(kExitRect);
  for (Widget* w : {mBackground.get(), static_cast<Widget*>(mReportView.get()),
                    static_cast<Widget*>(mExitButton.get())})
    mWidgetManager->AddWidget(w);
  mWidgetManager->SetFocus(mReportView.get());
  SetClipboard(mReport);
}

void CrashWindowApp::Shutdown() {
  // Unlike the game's own shutdown, nothing is saved.
  if (mShutdown) return;
  mShutdown = true;
  if (mWindow) mWindow->Hide();
}

void CrashWindowApp::ButtonClicked(int id) {
  if (id == EXIT_BUTTON_ID) mCloseRequested = true;
}

bool RunCrashWindow(const std::string& report) {
  CrashWindowApp app(report);
  app.Init();
  if (app.Failed()) {
    app.Shutdown();
    return false;
  }
  app.Start();
  app.Shutdown();
  return true;
}

}  // namespace Zestral
