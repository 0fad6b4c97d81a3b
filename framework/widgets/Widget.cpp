/*
 * Base widget behaviour: geometry, colour, visibility and state setters that each ask for a
 * repaint, and default input handlers that track hover, press and focus flags. Repaints go through
 * the manager while attached, so overlapping widgets are marked too; a detached widget only sets
 * its own flag. Changes that can alter what lies under the mouse ask the manager to refresh hover.
 */
#include "framework/widgets/Widget.h"

#include "framework/widgets/CursorKind.h"
#include "framework/widgets/WidgetHost.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/VirtualKeys.h"

namespace Zestral {

Widget::~Widget() = default;

void Widget::AttachedToManager(WidgetManager* manager) { mWidgetManager = manager; }

void Widget::DetachedFromManager(WidgetManager*) { mWidgetManager = nullptr; }

void Widget::SetVisible(bool visible) {
  if (mVisible == visible) return;
  mVisible = visible;
  // Showing repaints the widget itself. Hiding must repaint what it covered, so the covering form
  // is used.
  if (visible)
    MarkDirty();
  else
    MarkDirtyCovering();
  // The widget under the mouse may have changed.
  if (mWidgetManager) mWidgetManager->RefreshMouseOver();
}

void Widget::SetColors(const int colors[][4], int count) {
  mColors.clear();
  for (int i = 0; i < count; ++i)
    mColors.emplace_back(colors[i][0], colors[i][1], colors[i][2], colors[i][3]);
  MarkDirty();
}

void Widget::SetColors(const int colors[][3], int count) {
  mColors.clear();
  for (int i = 0; i < count; ++i) mColors.emplace_back(colors[i][0], colors[i][1], colors[i][2]);
  MarkDirty();
}

void Widget::SetColor(int index, const Color& color) {
  // A negative index is ignored here, while GetColor maps it to slot 0.
  if (index < 0) return;
  GetColor(index) = color;
  MarkDirty();
}

Color& Widget::GetColor(int index) {
  // A negative index has no slot; it reads (and writes) the first one rather than out of bounds.
  size_t slot = index < 0 ? 0 : static_cast<size_t>(index);
  // The list grows with default colours, so any index can be written.
  if (mColors.size() <= slot) mColors.resize(slot + 1);
  return mColors[slot];
}

void Widget::SetOverlay(bool overlay) {
  if (mOverlay == overlay) return;
  // The flag is set only after the covering repaint, because the manager's covering mark stops
  // early for overlay widgets. When turning off, the flag is cleared first so that MarkDirty
  // spreads to overlapping widgets.
  if (overlay) {
    MarkDirtyCovering();
    mOverlay = true;
  } else {
    mOverlay = false;
    MarkDirty();
  }
}

void Widget::SetDisabled(bool disabled) {
  // On disable, the manager first drops hover, press and focus, calling the matching leave,
  // release and focus-loss handlers.
  if (disabled && mWidgetManager) mWidgetManager->DisableWidget(this);
  bool wasDisabled = mDisabled;
  mDisabled = disabled;
  MarkDirty();
  // When re-enabled under the pointer, hover is refreshed so the widget can get MouseEnter.
  if (wasDisabled && !disabled && mWidgetManager &&
      Contains(mWidgetManager->mLastMouseX, mWidgetManager->mLastMouseY))
    mWidgetManager->RefreshMouseOver();
}

void Widget::SetHandCursor(bool hand) {
  if (mWidgetManager && mWidgetManager->mApp)
    mWidgetManager->mApp->SetCursor(hand ? CURSOR_HAND : CURSOR_POINTER);
}

void Widget::Resize(const Rect& rect) { Resize(rect.mX, rect.mY, rect.mWidth, rect.mHeight); }

void Widget::Resize(int x, int y, int width, int height) {
  // An unchanged rectangle costs no repaint.
  if (x == mX && y == mY && width == mWidth && height == mHeight) return;
  // The area it leaves is repainted before the fields change.
  MarkDirtyCovering();
  mX = x;
  mY = y;
  mWidth = width;
  mHeight = height;
  // Marking the old area left this widget dirty; without clearing it the widgets above the new
  // area would not be told, and this one would draw over them.
  mDirty = false;
  MarkDirty();
  if (mWidgetManager) mWidgetManager->RefreshMouseOver();
}

// A move is a resize that keeps the size.
void Widget::Move(int x, int y) { Resize(x, y, mWidth, mHeight); }

void Widget::Draw(Graphics*) {}

void Widget::Update() { ++mUpdateCount; }

void Widget::GotFocus() { mHasFocus = true; }

void Widget::LostFocus() { mHasFocus = false; }

void Widget::KeyChar(char) {}

void Widget::KeyDown(int key) {
  if (key != Platform::VK_TAB || !mWidgetManager) return;
  // Shift+Tab goes to mTabPrev, Tab to mTabNext; a null link leaves focus alone.
  Widget* target = mWidgetManager->IsKeyDown(Platform::VK_SHIFT) ? mTabPrev : mTabNext;
  if (target) mWidgetManager->SetFocus(target);
}

void Widget::KeyUp(int) {}

void Widget::MouseEnter() {
  mIsOver = true;
  // Only widgets that set mShowFinger change the cursor.
  if (mShowFinger) SetHandCursor(true);
}

void Widget::MouseLeave() {
  mIsOver = false;
  if (mShowFinger) SetHandCursor(false);
}

void Widget::MouseMove(int, int) {}

void Widget::MouseDown(int, int, int) { mIsDown = true; }

// The clicked form forwards to the two-argument form, which subclasses override.
void Widget::MouseUp(int x, int y, int) { MouseUp(x, y); }

void Widget::MouseUp(int, int) { mIsDown = false; }

void Widget::MouseDrag(int, int) {}

int Widget::CountDigits(int n) {
  int digits = 1;
  // Counting on the unsigned magnitude keeps INT_MIN finite; a sign is not a digit.
  for (unsigned v = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n); v >= 10;
       v /= 10)
    ++digits;
  // For example, -1234 gives 4 and 0 gives 1.
  return digits;
}

// Takes absolute coordinates, unlike the mouse handlers.
bool Widget::Contains(int x, int y) { return GetRect().Contains(x, y); }

Rect Widget::GetInsetRect() {
  // The insets shrink the rectangle; the manager hit-tests against this one.
  return Rect(mX + mInsets.mLeft, mY + mInsets.mTop, mWidth - mInsets.mLeft - mInsets.mRight,
              mHeight - mInsets.mTop - mInsets.mBottom);
}

Rect Widget::GetRect() { return Rect(mX, mY, mWidth, mHeight); }

bool Widget::Intersects(Widget* other) { return other && GetRect().Intersects(other->GetRect()); }

// Detached, only the widget's own flag is set.
void Widget::MarkDirtyCovering() {
  if (mWidgetManager)
    mWidgetManager->MarkDirtyCovering(this);
  else
    mDirty = true;
}

void Widget::MarkDirty() {
  if (mWidgetManager)
    mWidgetManager->MarkDirty(this);
  else
    mDirty = true;
}

}  // namespace Zestral
