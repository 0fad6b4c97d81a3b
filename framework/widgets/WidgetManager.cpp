/*
 * Keeps the widgets in one list, bottom to top, and routes input. The topmost visible,
 * mouse-visible widget under the pointer is hovered; the pressed widget keeps mouse events until
 * release; keys go to the focus widget. Drawing is incremental: MarkDirty and MarkDirtyCovering
 * spread dirty flags to overlapping widgets so DrawScreen redraws only those, while the overlay
 * layer is composed over a cached picture of the rest. DisableWidget clears the references a
 * widget can hold here, and UpdateFrame's iterator is stepped past any widget removed or moved
 * during an update.
 */
#include "framework/widgets/WidgetManager.h"

#include <algorithm>
#include <utility>

#include "framework/graphics/DDImage.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/CursorWidget.h"
#include "framework/widgets/Widget.h"
#include "platform/Clock.h"
#include "platform/VirtualKeys.h"

namespace Zestral {

// The cursor widget is owned here, and listed only while a cursor image is set.
WidgetManager::WidgetManager(WidgetHost* app)
    : mApp(app), mCursorWidget(std::make_unique<CursorWidget>()) {}

// Widgets still listed may already be gone (their owners delete them first), so they are not
// touched here.
WidgetManager::~WidgetManager() = default;

std::list<Widget*>::iterator WidgetManager::Find(Widget* widget) {
  return std::find(mWidgets.begin(), mWidgets.end(), widget);
}

bool WidgetManager::HasWidget(Widget* widget) const {
  return std::find(mWidgets.begin(), mWidgets.end(), widget) != mWidgets.end();
}

// If the widget being updated is erased or moved, the loop's iterator moves to the next one first,
// and the flag stops UpdateFrame advancing a second time.
void WidgetManager::StepUpdateIteratorPast(std::list<Widget*>::iterator it) {
  if (it != mUpdateIterator) return;
  ++mUpdateIterator;
  mUpdateIteratorModified = true;
}

void WidgetManager::AddWidget(Widget* widget) {
  // Null and already-listed widgets are ignored.
  if (!widget || HasWidget(widget)) return;
  mWidgets.push_back(widget);
  ++mWidgetCount;
  widget->AttachedToManager(this);
  MarkDirty(widget);
  // The cursor widget stays above any widget added after it.
  if (mCursorWidgetShown && widget != mCursorWidget.get()) KeepCursorOnTop();
  RefreshMouseOver();
}

void WidgetManager::RemoveWidget(Widget* widget) {
  auto it = Find(widget);
  if (it == mWidgets.end()) return;
  // Done while still listed, since the covering mark finds its neighbours through the list.
  MarkDirtyCovering(widget);
  StepUpdateIteratorPast(it);
  mWidgets.erase(it);
  --mWidgetCount;
  // Hover, press and focus are released while the widget can still handle the calls.
  DisableWidget(widget);
  // The popup and Ctrl+Tab receiver are also references; a removed widget may be deleted soon.
  if (mPopupWidget == widget) mPopupWidget = nullptr;
  if (mCtrlTabWidget == widget) mCtrlTabWidget = nullptr;
  widget->DetachedFromManager(this);
}

void WidgetManager::DisableWidget(Widget* widget) {
  if (!widget) return;
  if (mOverWidget == widget) {
    mOverWidget = nullptr;
    widget->MouseLeave();
  }
  if (mLastDownWidget == widget) {
    mLastDownWidget = nullptr;
    // The widget gets a release at the last pointer position, relative to itself, with the sign of
    // the button that pressed it.
    widget->MouseUp(mLastMouseX - widget->mX, mLastMouseY - widget->mY, mDownButtonSign);
  }
  if (mFocusWidget == widget) {
    mFocusWidget = nullptr;
    widget->LostFocus();
  }
  if (mBaseModalWidget == widget) mBaseModalWidget = nullptr;
}

// The old focus widget loses focus even when the new one is null or not listed; focus is then left
// empty.
void WidgetManager::SetFocus(Widget* widget) {
  Widget* old = mFocusWidget;
  mFocusWidget = nullptr;
  if (old) old->LostFocus();
  if (!widget || !HasWidget(widget)) return;
  mFocusWidget = widget;
  // Without window focus, GotFocus reaches the widget later, through the manager's GotFocus.
  if (mHasFocus) widget->GotFocus();
}

void WidgetManager::GotFocus() {
  if (mHasFocus) return;
  mHasFocus = true;
  if (mFocusWidget) mFocusWidget->GotFocus();
}

void WidgetManager::LostFocus() {
  if (!mHasFocus) return;
  mHasFocus = false;
  if (mFocusWidget) mFocusWidget->LostFocus();
}

// True only when widget comes before other and other is listed. If other comes first, or widget is
// absent, the answer is false.
bool WidgetManager::IsBelow(Widget* widget, Widget* other) const {
  for (Widget* w : mWidgets) {
    if (w == other) return false;
    if (w == widget) return HasWidget(other);
  }
  return false;
}

// Widgets below the modal widget lose hover, press and focus; GetWidgetAt then stops at it.
void WidgetManager::PushModalLayer(Widget* widget) {
  mBaseModalWidget = widget;
  if (mOverWidget && IsBelow(mOverWidget, widget)) {
    Widget* w = mOverWidget;
    mOverWidget = nullptr;
    w->MouseLeave();
  }
  if (mLastDownWidget && IsBelow(mLastDownWidget, widget)) {
    Widget* w = mLastDownWidget;
    mLastDownWidget = nullptr;
    w->MouseUp(mLastMouseX - w->mX, mLastMouseY - w->mY, mDownButtonSign);
  }
  if (mFocusWidget && IsBelow(mFocusWidget, widget)) {
    Widget* w = mFocusWidget;
    mFocusWidget = nullptr;
    w->LostFocus();
  }
}

void WidgetManager::MoveInList(std::list<Widget*>::iterator it,
                               std::list<Widget*>::iterator position) {
  if (it == position) return;
  StepUpdateIteratorPast(it);
  // splice moves the node in place; iterators to it stay valid.
  mWidgets.splice(position, mWidgets, it);
}

void WidgetManager::Restacked(Widget* widget) {
  // Overlaps changed: the widget and whatever now lies above it show differently.
  widget->mDirty = false;
  // With the flag cleared, MarkDirty does not stop early and spreads to the widgets now above.
  MarkDirty(widget);
  widget->OrderChanged();
}

void WidgetManager::BringToFront(Widget* widget) {
  auto it = Find(widget);
  if (it == mWidgets.end()) return;
  MoveInList(it, mWidgets.end());
  // The cursor widget stays topmost; sending a widget to the back cannot pass it.
  if (mCursorWidgetShown && widget != mCursorWidget.get()) KeepCursorOnTop();
  Restacked(widget);
}

void WidgetManager::SendToBack(Widget* widget) {
  auto it = Find(widget);
  if (it == mWidgets.end()) return;
  MoveInList(it, mWidgets.begin());
  Restacked(widget);
}

void WidgetManager::PutInFront(Widget* widget, Widget* other) {
  auto it = Find(widget);
  if (it == mWidgets.end() || widget == other) return;
  auto below = Find(other);
  // Placed directly above other, or at the top when other is not listed.
  MoveInList(it, below == mWidgets.end() ? below : std::next(below));
  Restacked(widget);
}

void WidgetManager::KeepCursorOnTop() {
  auto it = Find(mCursorWidget.get());
  if (it != mWidgets.end()) MoveInList(it, mWidgets.end());
}

// An already-dirty widget ends the spread, which bounds the recursion. Overlay widgets spread
// nothing, because the overlay layer is redrawn whole. A widget with transparencies needs what
// lies beneath as well.
void WidgetManager::MarkDirty(Widget* widget) {
  mDirtySeen = true;
  if (widget->mDirty) return;
  widget->mDirty = true;
  if (widget->mOverlay) return;
  if (widget->mHasTransparencies) {
    MarkDirtyCovering(widget);
    return;
  }
  auto it = Find(widget);
  if (it == mWidgets.end()) return;
  for (++it; it != mWidgets.end(); ++it)
    if ((*it)->mVisible && (*it)->Intersects(widget)) MarkDirty(*it);
}

// Unlike MarkDirty, the widget is flagged even if already dirty. The walk goes down from it until
// an opaque visible widget containing it is found, then marks every visible widget above that
// overlaps it.
void WidgetManager::MarkDirtyCovering(Widget* widget) {
  mDirtySeen = true;
  widget->mDirty = true;
  if (widget->mOverlay) return;
  auto self = Find(widget);
  if (self == mWidgets.end()) return;
  // Inclusive corners, for the containment test below.
  int right = widget->mX + widget->mWidth - 1, bottom = widget->mY + widget->mHeight - 1;
  for (auto it = self; it != mWidgets.begin();) {
    Widget* below = *--it;
    if (!below->mVisible) continue;
    if (!below->mTranslucent && !below->mHasTransparencies &&
        below->Contains(widget->mX, widget->mY) && below->Contains(right, bottom)) {
      below->MarkDirty();  // opaque and covering: nothing further down shows through
      break;
    }
    if (below->Intersects(widget)) MarkDirty(below);
  }
  for (auto it = std::next(self); it != mWidgets.end(); ++it)
    if ((*it)->mVisible && (*it)->Intersects(widget)) MarkDirty(*it);
}

void WidgetManager::MarkAllDirty() {
  mDirtySeen = true;
  // Every widget is flagged, so nothing needs spreading.
  for (Widget* w : mWidgets) w->mDirty = true;
}

void WidgetManager::Resize(int width, int height) {
  if (width == mWidth && height == mHeight) return;
  mWidth = width;
  mHeight = height;
  // The overlay cache matches the old size; dropping it makes the next draw recreate it and redraw
  // everything below.
  mOverlayImage.reset();
}

void WidgetManager::SetImage(Image* image) {
  if (image == mImage) return;
  mImage = image;
  mOverlayImage.reset();  // made again for the new screen
}

void WidgetManager::SetCursorImage(Image* image) {
  bool show = image != nullptr;
  if (show != mCursorWidgetShown) {
    if (show) {
      AddWidget(mCursorWidget.get());
      mCursorWidgetShown = true;
    } else {
      mCursorWidgetShown = false;
      RemoveWidget(mCursorWidget.get());
    }
  }
  mCursorWidget->SetImage(image);
  MoveCursorWidget();
}

void WidgetManager::MoveCursorWidget() {
  if (!mCursorWidgetShown) return;
  // The hot spot of the image lands on the pointer.
  mCursorWidget->Move(mLastMouseX - mCursorWidget->GetHotSpotX(),
                      mLastMouseY - mCursorWidget->GetHotSpotY());
}

bool WidgetManager::UpdateFrame() {
  mDirtySeen = false;
  ++mUpdateCnt;
  for (mUpdateIterator = mWidgets.begin(); mUpdateIterator != mWidgets.end();) {
    Widget* w = *mUpdateIterator;
    mUpdateIteratorModified = false;
    // The stamp keeps a widget moved back ahead of the iterator from updating twice in one frame.
    if (w->mUpdateStamp != mUpdateCnt) {
      w->mUpdateStamp = mUpdateCnt;
      w->Update();
    }
    // A removal or move during the update has already stepped the iterator on.
    if (!mUpdateIteratorModified) ++mUpdateIterator;
  }
  // Taps are cleared only after the update, so IsKeyDownOrTapped reports them for one frame.
  ReleaseTappedKeys();
  // True if anything was marked dirty during the frame.
  return mDirtySeen;
}

void WidgetManager::MakeOverlayImage() {
  // The cache takes the screen's kind, so that what draws only on display images (system-font
  // text) still shows beneath the overlay.
  auto* screen = dynamic_cast<DDImage*>(mImage);
  if (screen)
    mOverlayImage = std::make_unique<DDImage>(screen->GetDDInterface());
  else
    mOverlayImage = std::make_unique<MemoryImage>();
  // Sized to the manager, not to the screen image.
  mOverlayImage->Create(mWidth, mHeight);
}

// Returns the area drawn since the last call and resets it to empty.
Rect WidgetManager::TakeDrawnArea() { return std::exchange(mDrawnArea, Rect()); }

void WidgetManager::DrawWidget(Graphics& target, Widget* widget) {
  // Into the screen image, or into the overlay cache, which reaches the screen whole.
  mDrawnArea = mDrawnArea.Union(Rect(widget->mX, widget->mY, widget->mWidth, widget->mHeight));
  Graphics g(target);
  g.ClipRect(widget->mX, widget->mY, widget->mWidth, widget->mHeight);
  g.Translate(widget->mX, widget->mY);
  widget->Draw(&g);
  // Drawn widgets are clean again; later marks start a fresh spread.
  widget->mDirty = false;
}

// The overlay layer starts at the first visible overlay widget; everything from there up is
// redrawn on every draw over a cached picture of what lies below.
bool WidgetManager::DrawScreen() {
  // Without a screen image nothing is drawn, and dirty flags are kept.
  if (!mImage) return false;
  // From the first visible overlay widget up, every widget, overlay or not, belongs to the overlay
  // layer.
  auto overlayStart = std::find_if(mWidgets.begin(), mWidgets.end(),
                                   [](Widget* w) { return w->mVisible && w->mOverlay; });
  bool hasOverlay = overlayStart != mWidgets.end();
  bool anyDirty = false, overlayDirty = false;
  for (Widget* w : mWidgets) {
    anyDirty |= w->mDirty;
    overlayDirty |= w->mDirty && w->mOverlay;
  }
  // One lock of a display screen for the whole draw, instead of one per widget.
  auto* screen = dynamic_cast<DDImage*>(mImage);
  // Unlocked below only if this lock succeeded.
  bool locked = screen && screen->LockSurface();
  int drawn = DrawBelowOverlay(overlayStart, hasOverlay, anyDirty);
  // The overlay layer is drawn when anything is dirty, when the layer below redrew, or when the
  // overlay first appears.
  if (hasOverlay && (anyDirty || drawn > 0 || overlayDirty || !mHadOverlay))
    drawn += DrawOverlayLayer(overlayStart);
  if (locked) screen->UnlockSurface();
  mHadOverlay = hasOverlay;
  // Copying the cache counts as a draw, so a drawn overlay always reports true.
  return drawn > 0;
}

int WidgetManager::DrawBelowOverlay(std::list<Widget*>::iterator overlayStart, bool hasOverlay,
                                    bool anyDirty) {
  bool freshCache = hasOverlay && !mOverlayImage;
  // Gaining or losing the overlay changes the draw target, so everything below it is redrawn
  // there.
  bool drawAll = hasOverlay != mHadOverlay || freshCache;
  if (!anyDirty && !drawAll) return 0;
  if (freshCache) MakeOverlayImage();
  // With an overlay, the lower layer draws into the cache rather than the screen.
  Graphics target(hasOverlay ? mOverlayImage.get() : mImage);
  int drawn = 0;
  for (auto it = mWidgets.begin(); it != overlayStart; ++it) {
    Widget* w = *it;
    if (!w->mDirty && !drawAll) continue;
    if (!w->mVisible) {
      // Left dirty, a hidden widget would stop a later MarkDirty from spreading.
      w->mDirty = false;
      continue;
    }
    DrawWidget(target, w);
    ++drawn;
  }
  return drawn;
}

int WidgetManager::DrawOverlayLayer(std::list<Widget*>::iterator overlayStart) {
  // The cache is copied over the full screen, so all of it counts as drawn.
  mDrawnArea = mDrawnArea.Union(Rect(0, 0, mImage->GetWidth(), mImage->GetHeight()));
  Graphics target(mImage);
  target.DrawImage(mOverlayImage.get(), 0, 0);
  int drawn = 1;
  for (auto it = overlayStart; it != mWidgets.end(); ++it) {
    if (!(*it)->mVisible) continue;
    DrawWidget(target, *it);
    ++drawn;
  }
  return drawn;
}

// Searches top to bottom, against the inset rectangle. The search stops after the base modal
// widget, so widgets below it cannot be hit.
Widget* WidgetManager::GetWidgetAt(int x, int y) {
  for (auto it = mWidgets.rbegin(); it != mWidgets.rend(); ++it) {
    Widget* w = *it;
    if (w->mVisible && w->mMouseVisible && w->GetInsetRect().Contains(x, y))
      return w->mDisabled ? nullptr : w;  // a disabled widget still hides what is beneath
    if (w == mBaseModalWidget) break;
  }
  return nullptr;
}

void WidgetManager::MousePosition(int x, int y) {
  // A pointer at the same place still refreshes hover, but sends no MouseMove to the same widget.
  bool moved = x != mLastMouseX || y != mLastMouseY;
  mLastMouseX = x;
  mLastMouseY = y;
  Widget* w = GetWidgetAt(x, y);
  if (w != mOverWidget) {
    Widget* old = mOverWidget;
    // Cleared before MouseLeave, so a nested call sees no hovered widget.
    mOverWidget = nullptr;
    if (old) old->MouseLeave();
    mOverWidget = w;
    if (w) {
      w->MouseEnter();
      // A newly entered widget also gets the position, relative to itself.
      w->MouseMove(x - w->mX, y - w->mY);
    }
  } else if (w && moved) {
    w->MouseMove(x - w->mX, y - w->mY);
  }
  if (moved) MoveCursorWidget();
}

void WidgetManager::RefreshMouseOver() {
  // Ignored while the pointer is outside the window.
  if (mMouseIn) MousePosition(mLastMouseX, mLastMouseY);
}

void WidgetManager::MouseMove(int x, int y) {
  mMouseIn = true;
  MousePosition(x, y);
}

void WidgetManager::MouseDown(int x, int y, int clickCount) {
  mLastDownTick = Platform::TickCount();
  MousePosition(x, y);
  // A press outside the popup removes it from the list before hit testing, so the press reaches
  // what lies beneath.
  if (mPopupWidget && !mPopupWidget->Contains(x, y)) {
    Widget* popup = mPopupWidget;
    mPopupWidget = nullptr;
    RemoveWidget(popup);
  }
  Widget* w = GetWidgetAt(x, y);
  // A press on another widget first releases the previous one.
  if (mLastDownWidget && mLastDownWidget != w) {
    Widget* old = mLastDownWidget;
    mLastDownWidget = nullptr;
    old->MouseUp(x - old->mX, y - old->mY, mDownButtonSign);
  }
  // The sign matches clickCount: negative is the right button.
  mDownButtonSign = clickCount >= 0 ? 1 : -1;
  mLastDownWidget = w;
  if (!w) return;
  // Focus moves before the widget sees the press.
  if (w->AcceptsFocus()) SetFocus(w);
  w->MouseDown(x - w->mX, y - w->mY, clickCount);
}

void WidgetManager::MouseUp(int x, int y, int clickCount) {
  // The release goes to the pressed widget wherever the pointer is; hover is updated afterwards.
  if (Widget* w = mLastDownWidget) {
    mLastDownWidget = nullptr;
    w->MouseUp(x - w->mX, y - w->mY, clickCount);
  }
  MousePosition(x, y);
}

void WidgetManager::MouseDrag(int x, int y) {
  mMouseIn = true;
  bool moved = x != mLastMouseX || y != mLastMouseY;
  mLastMouseX = x;
  mLastMouseY = y;
  // During a drag only the pressed widget can be hovered.
  if (mOverWidget && mOverWidget != mLastDownWidget) {
    Widget* old = mOverWidget;
    mOverWidget = nullptr;
    old->MouseLeave();
  }
  if (Widget* w = mLastDownWidget) {
    w->MouseDrag(x - w->mX, y - w->mY);
    // The drag may have removed or disabled it.
    if (mLastDownWidget == w) {
      // Contains takes absolute coordinates.
      bool inside = w->Contains(x, y);
      if (!inside && mOverWidget == w) {
        mOverWidget = nullptr;
        w->MouseLeave();
      } else if (inside && !mOverWidget) {
        mOverWidget = w;
        w->MouseEnter();
      }
    }
  }
  if (moved) MoveCursorWidget();
}

void WidgetManager::MouseExit(int, int) {
  mMouseIn = false;
  if (Widget* w = mOverWidget) {
    mOverWidget = nullptr;
    w->MouseLeave();
  }
}

void WidgetManager::ReleaseTappedKeys() {
  // Runs after the update pass, so a tap lasts exactly one frame.
  for (int key : mTappedKeys) mKeyTapped[key] = false;
  mTappedKeys.clear();
}

bool WidgetManager::IsKeyDownOrTapped(int key) const {
  return IsKeyDown(key) || (key >= 0 && key < KEY_TABLE_SIZE && mKeyTapped[key]);
}

bool WidgetManager::IsKeyDown(int key) const {
  return key >= 0 && key < KEY_TABLE_SIZE && mKeyDown[key];
}

void WidgetManager::KeyDown(int key) {
  if (key >= 0 && key < KEY_TABLE_SIZE) {
    mKeyDown[key] = true;
    mTappedKeys.push_back(key);  // a release before the next update counts as a tap
  }
  if (mFocusWidget) mFocusWidget->KeyDown(key);
}

void WidgetManager::KeyUp(int key) {
  if (key >= 0 && key < KEY_TABLE_SIZE) {
    mKeyDown[key] = false;
    // Released before the next update, the key is marked tapped.
    if (std::find(mTappedKeys.begin(), mTappedKeys.end(), key) != mTappedKeys.end())
      mKeyTapped[key] = true;
  }
  // A Ctrl+Tab release is withheld from the focus widget, matching KeyChar, which sends the tab to
  // mCtrlTabWidget.
  if (key == Platform::VK_TAB && IsKeyDown(Platform::VK_CONTROL)) return;
  if (mFocusWidget) mFocusWidget->KeyUp(key);
}

void WidgetManager::KeyChar(char c) {
  // Ctrl+Tab goes only to mCtrlTabWidget, even when that is null.
  if (c == '\t' && IsKeyDown(Platform::VK_CONTROL)) {
    if (mCtrlTabWidget) mCtrlTabWidget->KeyChar(c);
    return;
  }
  if (mFocusWidget) mFocusWidget->KeyChar(c);
}

}  // namespace Zestral
