// Keyboard editing of the edit field: one key or character at a time, then limits, listener and
// undo bookkeeping.
#include <algorithm>

#include "framework/widgets/EditWidget.h"
#include "framework/widgets/WidgetHost.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/VirtualKeys.h"

namespace Zestral {

namespace {

// Ctrl+letter chords reach KeyChar as these control codes; ApplyChar matches them before its
// printable-range test, which would otherwise drop them.
constexpr char CTRL_C = 3;
constexpr char CTRL_V = 22;
constexpr char CTRL_X = 24;
constexpr char CTRL_Z = 26;

}  // namespace

// Handles one event: a virtual key when key is non-zero, else the character c. The text, caret and
// anchor from before the edit are kept so that Settle can roll back a refused change or record
// them as the undo point.
void EditWidget::ProcessKey(int key, char c) {
  // A lone Shift or Ctrl press changes nothing. Without this return, a Ctrl press would fall
  // through with Shift up and clear the selection.
  if (key == Platform::VK_SHIFT || key == Platform::VK_CONTROL) return;
  const bool shift = KeyHeld(Platform::VK_SHIFT);
  const bool ctrl = KeyHeld(Platform::VK_CONTROL);
  // Shift sets the selection anchor at the caret before the move, so the movement extends a
  // selection from there. An anchor that already exists is kept.
  if (shift && mHilitePos == -1) mHilitePos = mCursorPos;
  const std::string oldText = mString;
  const int oldCursor = mCursorPos, oldHilite = mHilitePos;

  // key 0 marks a character event.
  const EditKind kind = key != 0 ? ApplyKey(key, shift, ctrl) : ApplyChar(c);

  // The limits can shorten the string below the caret, so the caret is clamped back into [0,
  // length] afterwards.
  ApplyLimits();
  const int length = static_cast<int>(mString.size());
  mCursorPos = std::clamp(mCursorPos, 0, length);
  // Only the upper bound applies, since -1 must stay -1 (no anchor).
  mHilitePos = std::min(mHilitePos, length);
  if (mCursorPos != oldCursor) RestartBlink();
  ScrollToCaret(true);
  // Without Shift no selection survives the event. This happens before Settle, so an accepted edit
  // is left with no anchor.
  if (!shift) mHilitePos = -1;
  Settle(kind, oldText, oldCursor, oldHilite);
  MarkDirty();
}

// False while the widget is not attached to a manager, so keyboard state then reads as no
// modifiers held.
bool EditWidget::KeyHeld(int key) { return mWidgetManager && mWidgetManager->IsKeyDown(key); }

// Only the erase keys report an edit. Movement returns NONE, and Settle then ends a typing run if
// the caret moved.
EditWidget::EditKind EditWidget::ApplyKey(int key, bool shift, bool ctrl) {
  switch (key) {
    case Platform::VK_LEFT:
      MoveLeft(shift, ctrl);
      break;
    case Platform::VK_RIGHT:
      MoveRight(shift, ctrl);
      break;
    case Platform::VK_BACK:
      return Erase(false);
    case Platform::VK_DELETE:
      return Erase(true);
    case Platform::VK_HOME:
      mCursorPos = 0;
      break;
    case Platform::VK_END:
      mCursorPos = static_cast<int>(mString.size());
      break;
    case Platform::VK_RETURN:
      // Enter only notifies the listener with the current text; the text itself is unchanged.
      if (mEditListener) mEditListener->EditTextEntered(mId, mString);
      break;
    default:
      break;
  }
  return EditKind::NONE;
}

EditWidget::EditKind EditWidget::ApplyChar(char c) {
  switch (c) {
    case CTRL_C:
      CopySelection();
      // Copying leaves the text unchanged, so no undo point is needed.
      return EditKind::NONE;
    case CTRL_X:
      CopySelection();
      DeleteSelection();
      return EditKind::BLOCK;
    case CTRL_V:
      Paste();
      return EditKind::BLOCK;
    case CTRL_Z:
      SwapWithUndo();
      // UNDO tells Settle not to overwrite the swapped undo state.
      return EditKind::UNDO;
    default:
      break;
  }
  // Drops the remaining control codes, anything outside printable ASCII, and characters the edit
  // font gives no width.
  if (c < 32 || c > 126 || EditFont()->CharWidth(c) <= 0) return EditKind::NONE;
  // Decided before ReplaceSelection clears the anchor. Typing over a selection counts as a block
  // edit, so it always records an undo point.
  const EditKind kind = HasSelection() ? EditKind::BLOCK : EditKind::SINGLE;
  ReplaceSelection(std::string(1, c));
  return kind;
}

// With Ctrl, it first skips the non-word characters to the left, then the word, and stops at the
// start of that word.
void EditWidget::MoveLeft(bool shift, bool ctrl) {
  if (ctrl) {
    while (mCursorPos > 0 && !IsWordChar(mString[mCursorPos - 1])) --mCursorPos;
    while (mCursorPos > 0 && IsWordChar(mString[mCursorPos - 1])) --mCursorPos;
  } else if (!shift && HasSelection()) {
    // An unshifted Left collapses a selection to its left end instead of moving past it.
    mCursorPos = std::min(mCursorPos, mHilitePos);
  } else {
    // Can reach -1; ProcessKey clamps the caret afterwards.
    --mCursorPos;
  }
}

void EditWidget::MoveRight(bool shift, bool ctrl) {
  const int length = static_cast<int>(mString.size());
  if (ctrl) {
    while (mCursorPos < length && !IsWordChar(mString[mCursorPos])) ++mCursorPos;
    while (mCursorPos < length && IsWordChar(mString[mCursorPos])) ++mCursorPos;
  } else if (!shift && HasSelection()) {
    // An unshifted Right collapses a selection to its right end.
    mCursorPos = std::max(mCursorPos, mHilitePos);
  } else {
    // Can pass the end of the string; ProcessKey clamps the caret afterwards.
    ++mCursorPos;
  }
}

// A selection is deleted as a block, whichever direction is pressed. At either end of the string
// nothing is erased, but SINGLE is still returned, and Settle then sees unchanged text.
EditWidget::EditKind EditWidget::Erase(bool forward) {
  if (HasSelection()) {
    DeleteSelection();
    return EditKind::BLOCK;
  }
  if (forward && mCursorPos < static_cast<int>(mString.size())) {
    mString.erase(mCursorPos, 1);
  } else if (!forward && mCursorPos > 0) {
    // Backspace removes the character before the caret and steps the caret back onto its place.
    mString.erase(--mCursorPos, 1);
  }
  return EditKind::SINGLE;
}

// -1 means no anchor. An anchor on the caret counts as an empty selection.
bool EditWidget::HasSelection() const { return mHilitePos != -1 && mHilitePos != mCursorPos; }

// Leaves no selection behind, so that a following key with Shift held starts a new one at the
// caret instead of reaching back over the removed text.
void EditWidget::DeleteSelection() {
  if (!HasSelection()) return;
  // The lower end is used whichever way the selection was made.
  const int start = std::min(mCursorPos, mHilitePos);
  mString.erase(start, std::abs(mCursorPos - mHilitePos));
  mCursorPos = start;
  mHilitePos = -1;
}

void EditWidget::ReplaceSelection(const std::string& text) {
  DeleteSelection();
  mString.insert(mCursorPos, text);
  // The caret ends just after the inserted text.
  mCursorPos += static_cast<int>(text.size());
  mHilitePos = -1;
}

void EditWidget::CopySelection() {
  // Does nothing without a selection or a host application.
  if (!HasSelection() || !mWidgetManager || !mWidgetManager->mApp) return;
  const int start = std::min(mCursorPos, mHilitePos);
  mWidgetManager->mApp->SetClipboard(mString.substr(start, std::abs(mCursorPos - mHilitePos)));
}

void EditWidget::Paste() {
  if (!mWidgetManager || !mWidgetManager->mApp) return;
  const std::string clip = mWidgetManager->mApp->GetClipboard();
  // Only the first line of the clipboard is inserted. For "ab\ncd" that is "ab"; with no CR or LF,
  // npos keeps the whole text.
  ReplaceSelection(clip.substr(0, clip.find_first_of("\r\n")));
}

void EditWidget::SwapWithUndo() {
  // Swapping, rather than copying, makes a second Ctrl+Z redo what the first undid.
  std::swap(mString, mUndoString);
  std::swap(mCursorPos, mUndoCursor);
  std::swap(mHilitePos, mUndoHilitePos);
  // Breaks the typing run, so the next typed character records a fresh undo point.
  mLastModifyIdx = -1;
}

void EditWidget::ApplyLimits() {
  // A negative limit means none. Excess characters are cut from the end, not at the caret.
  if (mMaxChars >= 0 && static_cast<int>(mString.size()) > mMaxChars) mString.resize(mMaxChars);
  if (mMaxPixels < 0) return;
  while (!mString.empty() && EditFont()->StringWidth(mString) > mMaxPixels) mString.pop_back();
}

// Runs after the edit and limits: it asks the listener to accept the new text, then decides
// whether the pre-edit state becomes the undo point.
void EditWidget::Settle(EditKind kind, const std::string& oldText, int oldCursor, int oldHilite) {
  // With the text unchanged, only a caret move matters: it ends the run of single-character edits.
  if (mString == oldText) {
    if (mCursorPos != oldCursor) mLastModifyIdx = -1;
    return;
  }
  if (mEditListener && !mEditListener->AcceptText(mId, mString)) {
    if (kind == EditKind::UNDO) {  // keep the refused state to undo to, as it was
      mUndoString = mString;
      mUndoCursor = mCursorPos;
      mUndoHilitePos = mHilitePos;
    }
    // A refused edit restores text, caret and anchor exactly as they were before the event.
    mString = oldText;
    mCursorPos = oldCursor;
    mHilitePos = oldHilite;
    ScrollToCaret(false);
    return;
  }
  // Single edits are grouped into one undo step while each begins where the previous one left the
  // caret. For example, typing "abc" from caret 0 records an undo point only for 'a' (0 differs
  // from -1). After that mLastModifyIdx is 1, then 2, and each matches the next oldCursor, so
  // Ctrl+Z returns to the text before 'a'.
  if (kind == EditKind::BLOCK || (kind == EditKind::SINGLE && oldCursor != mLastModifyIdx)) {
    mUndoString = oldText;
    mUndoCursor = oldCursor;
    mUndoHilitePos = oldHilite;
  }
  // After an undo, mLastModifyIdx stays at the -1 set by the swap.
  if (kind != EditKind::UNDO) mLastModifyIdx = kind == EditKind::SINGLE ? mCursorPos : -1;
}

}  // namespace Zestral
