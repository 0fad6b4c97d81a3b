#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "framework/graphics/Rect.h"

namespace Zestral {

class CursorWidget;
class Graphics;
class Image;
class MemoryImage;
class Widget;
class WidgetHost;

// The key-down table covers 0..254; other codes are passed on but not recorded.
constexpr int KEY_TABLE_SIZE = 255;

// Keeps one flat, ordered list of widgets (bottom first) and no nesting: draws only what is
// dirty, hit-tests the mouse, routes keys to the focus widget, enforces one base modal widget and
// can keep a software cursor on top. It never deletes a widget.
class WidgetManager {
 public:
  // host may be null (tests): cursor and clipboard requests are then dropped.
  explicit WidgetManager(WidgetHost* host);
  ~WidgetManager();
  WidgetManager(const WidgetManager&) = delete;
  WidgetManager& operator=(const WidgetManager&) = delete;

  void AddWidget(Widget* widget);
  void RemoveWidget(Widget* widget);
  bool HasWidget(Widget* widget) const;
  // Drops every reference the manager holds to the widget (over, last-down, focus, base modal).
  void DisableWidget(Widget* widget);

  void SetFocus(Widget* widget);
  void GotFocus();   // the application gained focus
  void LostFocus();  // the application lost focus
  void PushModalLayer(Widget* widget);

  void BringToFront(Widget* widget);
  void SendToBack(Widget* widget);
  void PutInFront(Widget* widget, Widget* other);

  void MarkDirty(Widget* widget);
  void MarkDirtyCovering(Widget* widget);
  void MarkAllDirty();

  void Resize(int width, int height);
  // Null hides the software cursor; an image shows it under the mouse. Not owned.
  void SetCursorImage(Image* image);
  // The image that DrawScreen draws into; not owned. The application sets it whenever the
  // display is re-created.
  void SetImage(Image* image);

  // One fixed step: Update on every widget once; true if anything became dirty.
  bool UpdateFrame();
  // Draws the dirty widgets; true if anything was drawn.
  bool DrawScreen();
  // What DrawScreen has drawn on the screen image since the last call (a bounding rectangle):
  // the rest of the screen is as it was.
  Rect TakeDrawnArea();

  void MouseMove(int x, int y);
  void MouseDrag(int x, int y);
  void MouseDown(int x, int y, int clickCount);
  void MouseUp(int x, int y, int clickCount);
  void MouseExit(int x, int y);
  void MousePosition(int x, int y);
  void RefreshMouseOver();
  void KeyDown(int key);
  void KeyUp(int key);
  void KeyChar(char c);
  bool IsKeyDown(int key) const;
  // Down now, or pressed and released since the last update ended: what a widget that polls keys
  // in its update should read, so a quick tap (or a stalled frame) is not lost. Modifier checks
  // during event handling read IsKeyDown, the state now.
  bool IsKeyDownOrTapped(int key) const;

  Widget* GetWidgetAt(int x, int y);

  int mUpdateCnt = 0;
  WidgetHost* mApp;
  Image* mImage = nullptr;
  std::unique_ptr<MemoryImage> mOverlayImage;  // the layers below the overlay, made on first need
  int mWidth = 0, mHeight = 0;
  std::unique_ptr<CursorWidget> mCursorWidget;
  bool mCursorWidgetShown = false;
  std::list<Widget*> mWidgets;
  int mWidgetCount = 0;
  bool mHasFocus = true;
  Widget* mFocusWidget = nullptr;
  Widget* mLastDownWidget = nullptr;
  Widget* mOverWidget = nullptr;
  Widget* mBaseModalWidget = nullptr;
  bool mMouseIn = false;  // the mouse has moved inside the window since it last left
  int mLastMouseX = 0, mLastMouseY = 0;
  std::list<Widget*>::iterator mUpdateIterator = mWidgets.end();
  bool mUpdateIteratorModified = false;
  bool mKeyDown[KEY_TABLE_SIZE] = {};
  // Keys pressed and released since the last update: see IsKeyDownOrTapped.
  bool mKeyTapped[KEY_TABLE_SIZE] = {};
  std::vector<int> mTappedKeys;
  Widget* mPopupWidget = nullptr;  // removed when a click falls outside it
  Widget* mCtrlTabWidget = nullptr;  // the one receiver of Ctrl+Tab; none by default
  uint32_t mLastDownTick = 0;
  int mDownButtonSign = 1;  // 1 left, -1 right
  bool mDirtySeen = false;  // something became dirty during the current step
  bool mHadOverlay = false;  // an overlay layer was present at the last draw
  Rect mDrawnArea;  // on the screen image, since TakeDrawnArea

 private:
  std::list<Widget*>::iterator Find(Widget* widget);
  void ReleaseTappedKeys();
  bool IsBelow(Widget* widget, Widget* other) const;
  // Before the widget at `it` leaves its place, the update pass moves on to the next one.
  void StepUpdateIteratorPast(std::list<Widget*>::iterator it);
  void MoveInList(std::list<Widget*>::iterator it, std::list<Widget*>::iterator position);
  void Restacked(Widget* widget);
  void KeepCursorOnTop();
  void MoveCursorWidget();  // hot spot under the mouse
  void MakeOverlayImage();
  // The widgets below the overlay layer: into the screen, or into the layer's cache when there is
  // one. Returns how many were drawn.
  int DrawBelowOverlay(std::list<Widget*>::iterator overlayStart, bool hasOverlay, bool anyDirty);
  // The cached picture, then every visible widget of the layer, onto the screen.
  int DrawOverlayLayer(std::list<Widget*>::iterator overlayStart);
  // Clipped to the widget and translated to its corner; clears its dirty flag.
  void DrawWidget(Graphics& target, Widget* widget);
};

}  // namespace Zestral
