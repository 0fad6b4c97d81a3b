/*
 * A window with no system window behind it. It remembers its title, visibility and capture for
 * tests, and asks its backend for the pointer position and minimized state.
 */
#pragma once
#include "platform/Window.h"

namespace Platform {

class HeadlessBackend;

class HeadlessWindow : public Window {
 public:
  explicit HeadlessWindow(HeadlessBackend& backend) : mBackend(backend) {}

  void Show() override { mShown = true; }
  void Hide() override { mShown = false; }
  void Raise() override {}
  void SetTitle(const std::string& title) override { mTitle = title; }
  // Both queries are answered from the backend.
  bool IsMinimized() const override;
  bool CursorPosition(int& x, int& y) const override;
  void CaptureMouse(bool capture) override { mCaptured = capture; }

  bool Shown() const { return mShown; }
  bool Captured() const { return mCaptured; }
  const std::string& Title() const { return mTitle; }

 private:
  HeadlessBackend& mBackend;
  bool mShown = false;
  bool mCaptured = false;
  std::string mTitle;
};

}  // namespace Platform
