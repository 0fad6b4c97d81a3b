#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/ZestralApp.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/CheckboxListener.h"
#include "framework/widgets/EditListener.h"
#include "framework/widgets/SliderListener.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Backend.h"
#include "platform/VirtualKeys.h"
#include "platform/headless/HeadlessBackend.h"

namespace Zestral::testing {

using Log = std::vector<std::string>;

// The application as a dialog's answers reach it.
class ListeningApp : public ZestralApp {
 public:
  using ZestralApp::ButtonPressed;
  void ButtonPressed(int id) override { log.push_back("app pressed " + std::to_string(id)); }
  void ButtonClicked(int id) override {
    log.push_back("app clicked " + std::to_string(id));
    if (closeOnClick) CloseDialog(id % 1000);
  }
  void ButtonHeldTick(int id) override { log.push_back("app held " + std::to_string(id)); }
  Log log;
  bool closeOnClick = false;  // answers a dialog's button by closing the dialog (ids below 1000)
};

// Every control's listener at once, writing what it hears into one log; the Accept answers can
// be switched off.
class Listener : public ButtonListener,
                 public CheckboxListener,
                 public SliderListener,
                 public EditListener {
 public:
  void ButtonPressed(int id, int clickCount) override {
    log.push_back("pressed " + std::to_string(id) + " " + std::to_string(clickCount));
  }
  void ButtonClicked(int id) override { log.push_back("clicked " + std::to_string(id)); }
  void ButtonHeldTick(int id) override { log.push_back("held " + std::to_string(id)); }
  void CheckboxToggled(int id, bool checked) override {
    log.push_back("toggled " + std::to_string(id) + (checked ? " on" : " off"));
  }
  void SliderMoved(int id, double value) override {
    log.push_back("slider " + std::to_string(id) + " " + std::to_string(value));
  }
  void EditTextEntered(int id, const std::string& text) override {
    log.push_back("entered " + std::to_string(id) + " " + text);
  }
  bool AcceptKey(int, int key) override {
    keysOffered.push_back(key);
    return acceptKeys;
  }
  bool AcceptChar(int, char) override { return acceptChars; }
  bool AcceptText(int, const std::string& text) override {
    return refusedText.empty() || text.find(refusedText) == std::string::npos;
  }
  Log Take() {
    Log taken;
    taken.swap(log);
    return taken;
  }

  Log log;
  std::vector<int> keysOffered;
  bool acceptKeys = true;
  bool acceptChars = true;
  std::string refusedText;  // texts containing this are refused
};

// A headless application with its widget manager and display, private user and config folders,
// and events injected straight into the manager as the main loop would deliver them.
class ControlsTest : public ::testing::Test {
 public:  // case tables reach the helpers through the fixture
  ControlsTest() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "saltmere-controls-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary folder";
    dir = pattern;
    setenv("SALTMERE_USER_DIR", (dir + "/user").c_str(), 1);
    setenv("SALTMERE_CONFIG_DIR", (dir + "/config").c_str(), 1);
    Platform::SelectBackend(Platform::BackendKind::HEADLESS);
    headless = Platform::GetHeadlessBackend();
    app = std::make_unique<ListeningApp>();
    app->Init();
    manager = app->mWidgetManager;
  }
  ~ControlsTest() override {
    for (auto& w : owned) manager->RemoveWidget(w.get());
    owned.clear();
    app.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Owned by the test, added to the manager, and taken off again before the application goes.
  template <class W>
  W* Add(W* widget, Rect rect) {
    owned.emplace_back(widget);
    widget->Resize(rect);
    manager->AddWidget(widget);
    return widget;
  }

  void Move(int x, int y) { manager->MouseMove(x, y); }
  void Press(int x, int y, int clickCount = 1) {
    manager->MouseMove(x, y);
    manager->MouseDown(x, y, clickCount);
  }
  void Drag(int x, int y) { manager->MouseDrag(x, y); }
  void Release(int x, int y, int clickCount = 1) { manager->MouseUp(x, y, clickCount); }
  void Click(int x, int y, int clickCount = 1) {
    Press(x, y, clickCount);
    Release(x, y, clickCount < 0 ? -1 : 1);
  }
  void Key(int key) {
    manager->KeyDown(key);
    manager->KeyUp(key);
  }
  void Type(const std::string& text) {
    for (char c : text) manager->KeyChar(c);
  }
  void Updates(int n) {
    for (int i = 0; i < n; ++i) manager->UpdateFrame();
  }
  int Cursor() const { return app->mCursorNum; }

  std::string dir;
  Platform::HeadlessBackend* headless = nullptr;
  std::unique_ptr<ListeningApp> app;
  WidgetManager* manager = nullptr;
  std::vector<std::unique_ptr<Widget>> owned;
  Listener listener;
};

// An opaque image of one colour.
inline std::unique_ptr<MemoryImage> SolidImage(int width, int height, const Color& color) {
  auto image = std::make_unique<MemoryImage>();
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, color.ToInt());
  image->SetBits(pixels.data(), width, height);
  return image;
}

// What a widget draws over an opaque black canvas of its size, its top-left corner at (0, 0).
inline std::unique_ptr<MemoryImage> DrawnAlone(Widget& widget) {
  auto image = SolidImage(widget.mWidth, widget.mHeight, Color::Black);
  Graphics g(image.get());
  widget.Draw(&g);
  return image;
}

// An image of three cells across and `rows` down, each cell filled with its own colour, so that
// where each cell lands can be seen.
inline std::unique_ptr<MemoryImage> CellImage(int cell, int columns, int rows) {
  auto image = std::make_unique<MemoryImage>();
  std::vector<uint32_t> pixels(static_cast<size_t>(cell) * columns * cell * rows);
  const int width = cell * columns;
  for (int y = 0; y < cell * rows; ++y)
    for (int x = 0; x < width; ++x) {
      const int index = (y / cell) * columns + x / cell;
      pixels[static_cast<size_t>(y) * width + x] =
          Color(40 + 25 * index, 200 - 20 * index, 60 + 15 * index).ToInt();
    }
  image->SetBits(pixels.data(), width, cell * rows);
  return image;
}

}  // namespace Zestral::testing
