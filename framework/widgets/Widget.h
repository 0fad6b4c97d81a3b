#pragma once
#include <string>
#include <vector>

#include "framework/graphics/Color.h"
#include "framework/graphics/Rect.h"

namespace Zestral {

class Graphics;
class Image;
class WidgetManager;

// A rectangle on the flat widget list: it draws itself, updates once per fixed step and receives
// mouse and keyboard events from its WidgetManager. Coordinates are absolute screen pixels.
// Fields are public: subclasses and the manager work with them directly.
class Widget {
 public:
  Widget() = default;
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  virtual ~Widget();

  virtual void AttachedToManager(WidgetManager* manager);
  virtual void DetachedFromManager(WidgetManager* manager);
  virtual void OrderChanged() {}
  virtual void SetVisible(bool visible);
  virtual void SetColors(const int colors[][4], int count);
  virtual void SetColors(const int colors[][3], int count);
  virtual void SetColor(int index, const Color& color);
  virtual Color& GetColor(int index);
  virtual void SetOverlay(bool overlay);
  virtual void SetDisabled(bool disabled);
  virtual void SetHandCursor(bool hand);
  virtual void Resize(const Rect& rect);
  virtual void Resize(int x, int y, int width, int height);
  virtual void Move(int x, int y);
  virtual bool AcceptsFocus() { return false; }
  // `g` is clipped to the widget and translated so that (0, 0) is its top-left corner.
  virtual void Draw(Graphics* g);
  virtual void Update();
  virtual void GotFocus();
  virtual void LostFocus();
  virtual void KeyChar(char c);
  virtual void KeyDown(int key);
  virtual void KeyUp(int key);
  virtual void MouseEnter();
  virtual void MouseLeave();
  // Mouse coordinates are relative to the widget. clickCount: 1 left, 2 left double,
  // -1 right, -2 right double.
  virtual void MouseMove(int x, int y);
  virtual void MouseDown(int x, int y, int clickCount);
  virtual void MouseUp(int x, int y, int clickCount);
  virtual void MouseUp(int x, int y);
  virtual void MouseDrag(int x, int y);

  // Text helpers; y is a baseline.
  virtual void DrawCenteredLine(Graphics* g, int y, const std::string& text, const Color& color,
                                const Color& shadowColor);
  virtual void DrawCenteredLine(Graphics* g, int y, const std::string& text);
  // justification: -1 left, 0 centred in width, 1 right. "^RRGGBBx" switches colour, "^^" is a
  // literal '^'. Returns the width in pixels; with draw false it only measures.
  virtual int DrawColoredText(Graphics* g, const std::string& text, int x, int y, int width,
                              int justification, bool draw = true);
  // lineSpacing -1 uses the font's. Returns the height the text occupies.
  virtual int DrawWrappedText(Graphics* g, const Rect& rect, const std::string& text,
                              int lineSpacing = -1, int justification = -1);
  virtual int WrappedTextHeight(Graphics* g, int width, const std::string& text,
                                int lineSpacing = -1);
  virtual int CountDigits(int n);
  // `strip` holds ten equal cells "0" to "9".
  virtual void DrawDigitStrip(Graphics* g, int number, int x, int y, Image* strip, int spacing);

  virtual bool Contains(int x, int y);
  virtual Rect GetInsetRect();
  virtual Rect GetRect();
  virtual bool Intersects(Widget* other);
  virtual void MarkDirtyCovering();
  virtual void MarkDirty();

  int mUpdateStamp = 0;  // the manager's update counter at this widget's last update
  int mX = 0, mY = 0, mWidth = 0, mHeight = 0;
  bool mDirty = true;
  bool mVisible = true;
  bool mMouseVisible = true;
  bool mOverlay = false;  // on the top layer, redrawn every draw over a cached picture
  bool mDisabled = false;
  bool mHasFocus = false;
  bool mIsDown = false;
  bool mIsOver = false;
  bool mTranslucent = false;
  bool mHasTransparencies = false;
  WidgetManager* mWidgetManager = nullptr;
  std::vector<Color> mColors;
  Insets mInsets;
  bool mShowFinger = false;
  int mUpdateCount = 0;
  Widget* mTabPrev = nullptr;
  Widget* mTabNext = nullptr;
};

}  // namespace Zestral
