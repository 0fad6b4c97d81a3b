#pragma once
#include <memory>
#include <string>

#include "framework/font/Font.h"
#include "framework/widgets/EditListener.h"
#include "framework/widgets/Widget.h"

namespace Zestral {

// The one-line text field: keyboard editing with a blinking caret, selection by mouse and Shift,
// word movement with Ctrl, Ctrl+C/X/V through the clipboard, a one-level undo (Ctrl+Z again
// redoes), limits by characters and by pixels, horizontal scrolling, and a listener that may veto
// keys, characters and whole texts. Colours: 0 background, 1 outline, 2 text, 3 selection and
// caret, 4 selected text.
//
// Undo steps: the state before an edit is kept for Ctrl+Z when the edit cuts, pastes, deletes
// or replaces a selection, or when it is a single-character edit (typing, Backspace, Delete)
// that does not continue the previous one at the same place. A run of typing and erasing at the
// caret is thus undone as a whole; moving the caret or undoing ends the run. A refused edit
// leaves everything, the undo state included, as it was.
class EditWidget : public Widget {
 public:
  EditWidget(int id, EditListener* listener);
  ~EditWidget() override;

  // key is a virtual key or 0; c a character or 0.
  virtual void ProcessKey(int key, char c);
  // Keeps a copy of the font.
  virtual void SetFont(Font* font);
  // The whole new text is selected, so typing replaces it.
  virtual void SetText(const std::string& text);
  virtual bool IsWordChar(char c);
  // The caret index nearest to the point (relative to the widget).
  virtual int GetCharAt(int x, int y);
  virtual void ScrollToCaret(bool bigJump);

  using Widget::Resize;
  void Resize(int x, int y, int width, int height) override;
  bool AcceptsFocus() override { return true; }
  void Draw(Graphics* g) override;
  void Update() override;
  void GotFocus() override;
  void LostFocus() override;
  void KeyChar(char c) override;
  void KeyDown(int key) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(int x, int y, int clickCount) override;
  void MouseDrag(int x, int y) override;
  // A see-through background needs what is behind redrawn too.
  void MarkDirty() override;

  int mId;
  std::string mString;
  std::unique_ptr<Font> mFont;
  EditListener* mEditListener;
  bool mShowingCursor = false;  // the caret's blink phase
  int mCursorPos = 0;
  int mHilitePos = -1;  // the selection's other end; -1 for none
  int mBlinkAcc = 0;
  int mLeftPos = 0;     // first visible character
  int mMaxChars = -1;   // -1: no limit
  int mMaxPixels = -1;  // -1: no limit
  std::string mUndoString;
  int mUndoCursor = 0;
  int mUndoHilitePos = -1;
  int mLastModifyIdx = -1;  // caret after the last single-character edit; -1 ends the run

 private:
  enum class EditKind { NONE, SINGLE, BLOCK, UNDO };

  Font* EditFont();
  int TextWidth(int from, int to);
  bool KeyHeld(int key);
  bool HasSelection() const;
  void DeleteSelection();
  void ReplaceSelection(const std::string& text);
  EditKind ApplyKey(int key, bool shift, bool ctrl);
  EditKind ApplyChar(char c);
  void MoveLeft(bool shift, bool ctrl);
  void MoveRight(bool shift, bool ctrl);
  EditKind Erase(bool forward);
  void CopySelection();
  void Paste();
  void SwapWithUndo();
  void ApplyLimits();
  void Settle(EditKind kind, const std::string& oldText, int oldCursor, int oldHilite);
  void RestartBlink();
  void SelectWordAtCursor();
  void DrawMarkedSpan(Graphics* g, int baseline);
};

}  // namespace Zestral
