/*
 * Records widget callbacks for tests. Each input, focus and update call appends one entry to a log
 * owned by the caller, and most calls first go to the Widget base so its own handling still runs.
 * KeyChar, KeyUp, MouseMove and MouseDrag are logged without calling the base. Draw only counts
 * its calls in mDrawCount, and AcceptsFocus answers mWantsFocus, so tests can steer focus and
 * count redraws.
 */
#pragma once
#include <string>
#include <vector>

#include "framework/widgets/Widget.h"

namespace Zestral::testing {

// A widget that writes every event it receives into a shared log as "name:event args".
class RecordingWidget : public Widget {
 public:
  // Copies the rectangle straight into the base class's position and size fields.
  RecordingWidget(std::string name, std::vector<std::string>* log, Rect rect = Rect(0, 0, 10, 10))
      : mName(std::move(name)), mLog(log) {
    mX = rect.mX;
    mY = rect.mY;
    mWidth = rect.mWidth;
    mHeight = rect.mHeight;
  }

  bool AcceptsFocus() override { return mWantsFocus; }
  void Draw(Graphics*) override {
    ++mDrawCount;
  }
  void Update() override {
    Widget::Update();
    Log("update");
  }
  void GotFocus() override {
    Widget::GotFocus();
    Log("gotfocus");
  }
  void LostFocus() override {
    Widget::LostFocus();
    Log("lostfocus");
  }
  void KeyChar(char c) override { Log("char " + std::to_string(static_cast<int>(c))); }
  void KeyDown(int key) override {
    Widget::KeyDown(key);
    Log("keydown " + std::to_string(key));
  }
  void KeyUp(int key) override { Log("keyup " + std::to_string(key)); }
  void MouseEnter() override {
    Widget::MouseEnter();
    Log("enter");
  }
  void MouseLeave() override {
    Widget::MouseLeave();
    Log("leave");
  }
  void MouseMove(int x, int y) override { Log("move " + Pos(x, y)); }
  void MouseDown(int x, int y, int count) override {
    Widget::MouseDown(x, y, count);
    Log("down " + Pos(x, y) + " " + std::to_string(count));
  }
  void MouseUp(int x, int y, int count) override {
    Widget::MouseUp(x, y, count);
    Log("up " + Pos(x, y) + " " + std::to_string(count));
  }
  void MouseDrag(int x, int y) override { Log("drag " + Pos(x, y)); }

  // A null log turns logging off, which the draw tests rely on.
  void Log(const std::string& what) {
    if (mLog) mLog->push_back(mName + ":" + what);
  }

  std::string mName;
  // Not owned, so the log must outlive the widget.
  std::vector<std::string>* mLog;
  bool mWantsFocus = false;
  int mDrawCount = 0;

 private:
  static std::string Pos(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
};

}  // namespace Zestral::testing
