// The edit field through the widget manager: keys, characters, clipboard, undo, limits, mouse.
#include "framework/widgets/EditWidget.h"

#include <gtest/gtest.h>

#include "framework/font/SysFont.h"
#include "framework/widgets/CursorKind.h"
#include "tests/framework/controls/ControlsFixture.h"

namespace Zestral::testing {
namespace {

using namespace Platform;

// The characters Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z produce as ASCII control codes; the field
// receives them through `KeyChar`.
constexpr char CTRL_C = 3, CTRL_V = 22, CTRL_X = 24, CTRL_Z = 26;
const Rect FIELD(100, 100, 200, 24);

class Edits : public ControlsTest {
 public:
  Edits() {
    // Focused so that the manager's key and character events go to the field.
    edit = Add(new EditWidget(6, &listener), FIELD);
    manager->SetFocus(edit);
  }
  void Hold(int key) { manager->KeyDown(key); }
  void Let(int key) { manager->KeyUp(key); }
  // A virtual key with Control held, used for word-wise caret moves.
  void WithCtrl(int key) {
    Hold(VK_CONTROL);
    Key(key);
    Let(VK_CONTROL);
  }
  // A character with Control held, as the clipboard and undo shortcuts arrive.
  void Chord(char c) {
    Hold(VK_CONTROL);
    Type(std::string(1, c));
    Let(VK_CONTROL);
  }
  std::string Selected() {
    // Cleared first, so an empty result means nothing was copied rather than text left over from
    // an earlier case.
    headless->SetClipboardText("");
    Chord(CTRL_C);
    return headless->GetClipboardText();
  }
  // The screen x that puts the caret after `prefix`'s last character.
  int XAfter(const std::string& prefix) {
    // The 4 is the text's left inset and the +1 moves just past the boundary. An empty prefix
    // gives 105.
    return FIELD.mX + 4 + edit->mFont->StringWidth(prefix) + 1;
  }

  EditWidget* edit;
};

TEST_F(Edits, TypingBeyondTheCharacterLimitStopsAtTheLimit) {
  // Of "abcdefg" only five characters fit, and the caret stays right after them at 5.
  edit->mMaxChars = 5;
  Type("abcdefg");
  EXPECT_EQ(edit->mString, "abcde");
  EXPECT_EQ(edit->mCursorPos, 5);
}

TEST_F(Edits, ACharacterThatWouldOverflowThePixelLimitIsRemovedAgain) {
  Type("i");
  // One "i" is already typed, so seven more fill the eight-"i" pixel limit exactly and the "W"
  // would overflow it.
  edit->mMaxPixels = edit->mFont->StringWidth("iiiiiiii");
  Type("iiiiiiiW");
  EXPECT_EQ(edit->mString, "iiiiiiii");
  Key(VK_HOME);
  // With the caret at the start, the string loses characters from its end instead, staying within
  // the limit and starting with "mi".
  Type("m");  // inserted in front: the end is cut instead
  EXPECT_LE(edit->mFont->StringWidth(edit->mString), edit->mMaxPixels);
  EXPECT_EQ(edit->mString.substr(0, 2), "mi");
}

TEST_F(Edits, PastingTakesOnlyTheFirstLine) {
  struct Case {
    const char* clipboard;
    const char* expected;
  };
  // CRLF, LF and CR each end the first line; a leading newline leaves nothing to paste.
  const Case cases[] = {{"first\r\nsecond", "first"},
                        {"one\ntwo", "one"},
                        {"cr\rlf", "cr"},
                        {"\nnothing", ""},
                        {"whole", "whole"}};
  for (const Case& c : cases) {
    edit->SetText("");
    headless->SetClipboardText(c.clipboard);
    Chord(CTRL_V);
    EXPECT_EQ(edit->mString, c.expected) << c.clipboard;
  }
}

TEST_F(Edits, CtrlZTwiceReturnsToTheStateBeforeTheFirst) {
  Type("abc");
  Chord(CTRL_Z);
  EXPECT_EQ(edit->mString, "");
  Chord(CTRL_Z);
  EXPECT_EQ(edit->mString, "abc");
  EXPECT_EQ(edit->mCursorPos, 3);
}

TEST_F(Edits, UndoStepsStartAtEachBlockEditAndAtEachBreakInTyping) {
  struct Case {
    const char* what;
    void (*edits)(Edits& t);
    const char* before;  // the text after the edits
    const char* undone;  // after one Ctrl+Z
  };
  // Each case runs its edits on an empty field, checks the text, then checks the text after one
  // Ctrl+Z.
  const Case cases[] = {
      {"a run of typing is one step", [](Edits& t) { t.Type("abc"); }, "abc", ""},
      {"typing and erasing at the caret stay one step",
       [](Edits& t) {
         t.Type("abc");
         t.Key(VK_BACK);
         t.Type("d");
       },
       "abd", ""},
      {"moving the caret ends the run",
       [](Edits& t) {
         t.Type("ab");
         t.Key(VK_LEFT);
         t.Type("x");
       },
       "axb", "ab"},
      {"typing over a selection",
       [](Edits& t) {
         // `SetText` selects the whole text, so the typed "x" replaces it as one block edit.
         t.edit->SetText("hello");
         t.Type("x");
       },
       "x", "hello"},
      {"cut",
       [](Edits& t) {
         t.edit->SetText("hello");
         t.Chord(CTRL_X);
       },
       "", "hello"},
      {"paste after typing",
       [](Edits& t) {
         t.Type("ab");
         t.headless->SetClipboardText("cd");
         t.Chord(CTRL_V);
       },
       "abcd", "ab"},
      {"typing after a paste starts anew",
       [](Edits& t) {
         t.headless->SetClipboardText("cd");
         t.Chord(CTRL_V);
         t.Type("e");
       },
       "cde", "cd"},
      {"deleting a selection",
       [](Edits& t) {
         t.edit->SetText("hello");
         t.Key(VK_DELETE);
       },
       "", "hello"},
  };
  for (const Case& c : cases) {
    edit->SetText("");
    // Clears the previous case's undo state, so one Ctrl+Z here can only undo this case's edits.
    edit->mUndoString.clear();
    edit->mLastModifyIdx = -1;
    c.edits(*this);
    EXPECT_EQ(edit->mString, c.before) << c.what;
    Chord(CTRL_Z);
    EXPECT_EQ(edit->mString, c.undone) << c.what;
  }
}

TEST_F(Edits, ARefusedTextIsPutBackAndLeavesNoUndoStep) {
  // `AcceptText` refuses any text containing "!". "ab!c" becomes "abc", and one undo still empties
  // the field, so the refusal did not break the run of typing.
  listener.refusedText = "!";
  Type("ab!c");
  EXPECT_EQ(edit->mString, "abc");
  Chord(CTRL_Z);
  EXPECT_EQ(edit->mString, "");
}

TEST_F(Edits, ADoubleClickSelectsExactlyTheWord) {
  edit->SetText("foo bar_baz9 qux");
  // "bar_baz9" comes out whole, so underscores and digits count as word characters and spaces end
  // a word.
  Click(XAfter("foo ba"), 110, 2);
  EXPECT_EQ(Selected(), "bar_baz9");
}

TEST_F(Edits, DraggingTheMouseSelects) {
  edit->SetText("hello world");
  // Pressing after "he" and releasing after "hello wo" selects the six characters between, "llo
  // wo".
  Press(XAfter("he"), 110);
  Drag(XAfter("hello wo"), 110);
  Release(XAfter("hello wo"), 110);
  EXPECT_EQ(Selected(), "llo wo");
}

TEST_F(Edits, SetTextSelectsAllSoTheNextCharacterReplacesIt) {
  edit->SetText("hello");
  Type("x");
  EXPECT_EQ(edit->mString, "x");
}

TEST_F(Edits, VirtualKeyZIsOfferedToTheListenerButAToYAreNot) {
  // Letters A to Y never reach `AcceptKey`; Z, digits, arrows and function keys do, and
  // `keysOffered` keeps them in order.
  for (int key : {int('A'), int('M'), int('Y'), int('Z'), int('0'), int(VK_LEFT), int(VK_F1)})
    Key(key);
  EXPECT_EQ(listener.keysOffered, (std::vector<int>{'Z', '0', VK_LEFT, VK_F1}));
}

TEST_F(Edits, TheListenerMayVetoKeysAndCharacters) {
  Type("ab");
  // With keys refused Backspace does nothing; with characters refused typing does nothing.
  listener.acceptKeys = false;
  Key(VK_BACK);
  EXPECT_EQ(edit->mString, "ab");
  listener.acceptChars = false;
  Type("c");
  EXPECT_EQ(edit->mString, "ab");
}

TEST_F(Edits, EnterReportsTheText) {
  Type("Ann");
  // Enter reports the whole text with the field's id 6 through `EditTextEntered`.
  Key(VK_RETURN);
  EXPECT_EQ(listener.Take(), (Log{"entered 6 Ann"}));
}

TEST_F(Edits, CharactersOutsideThePrintableRangeAreDropped) {
  // A control code, a tab, DEL and the byte 0xE9 are all dropped; only "a" and "b" remain.
  Type(std::string("a\x01\tb\x7f") + char(0xE9));
  EXPECT_EQ(edit->mString, "ab");
}

TEST_F(Edits, ShiftWithArrowsSelectsAndArrowsAloneCollapse) {
  Type("hello");
  // From the caret at 5, two Shift+Left select 3..5, "lo". Then Shift+Home selects 0..3, and Right
  // alone collapses to 3, where "X" goes in.
  Hold(VK_SHIFT);
  Key(VK_LEFT);
  Key(VK_LEFT);
  Let(VK_SHIFT);
  EXPECT_EQ(Selected(), "lo");  // the copy itself leaves the selection off
  Hold(VK_SHIFT);
  Key(VK_HOME);
  Let(VK_SHIFT);
  Key(VK_RIGHT);  // to the selection's right end
  Type("X");
  EXPECT_EQ(edit->mString, "helXlo");
}

TEST_F(Edits, TypingWithShiftHeldKeepsEveryLetter) {
  // Holding Shift while typing must not turn the characters into selection moves.
  Hold(VK_SHIFT);
  Type("AB");
  Let(VK_SHIFT);
  EXPECT_EQ(edit->mString, "AB");
}

TEST_F(Edits, CtrlArrowsMoveByWords) {
  struct Case {
    int startCursor;
    int key;
    int expected;
  };
  // "one two  three": words start at 0, 4, 9.
  const Case cases[] = {{14, VK_LEFT, 9}, {9, VK_LEFT, 4},  {6, VK_LEFT, 4},  {0, VK_LEFT, 0},
                        {0, VK_RIGHT, 3}, {3, VK_RIGHT, 7}, {7, VK_RIGHT, 14}};
  for (const Case& c : cases) {
    edit->SetText("one two  three");
    Key(VK_END);
    // 14 is the text's length; End followed by Left presses walks the caret back to `startCursor`.
    for (int i = 14; i > c.startCursor; --i) Key(VK_LEFT);
    WithCtrl(c.key);
    EXPECT_EQ(edit->mCursorPos, c.expected) << c.startCursor << " " << c.key;
  }
}

TEST_F(Edits, BackspaceAndDeleteAtTheEndsDoNothing) {
  Type("ab");
  // Delete at the end and Backspace at the start change nothing; Delete at the start removes the
  // "a".
  Key(VK_DELETE);
  Key(VK_HOME);
  Key(VK_BACK);
  EXPECT_EQ(edit->mString, "ab");
  Key(VK_DELETE);
  EXPECT_EQ(edit->mString, "b");
}

TEST_F(Edits, TheCaretBlinksOnlyWithFocus) {
  EXPECT_TRUE(edit->mShowingCursor);
  // The caret stays shown for 40 frames and hides on the 41st.
  Updates(40);
  EXPECT_TRUE(edit->mShowingCursor);
  Updates(1);
  EXPECT_FALSE(edit->mShowingCursor);
  Type("a");  // a moving caret shows at once
  EXPECT_TRUE(edit->mShowingCursor);
  // Losing focus hides the caret, and it stays hidden however many frames pass.
  manager->SetFocus(nullptr);
  EXPECT_FALSE(edit->mShowingCursor);
  Updates(100);
  EXPECT_FALSE(edit->mShowingCursor);
}

TEST_F(Edits, LongTextScrollsToKeepTheCaretInView) {
  const std::string text(60, 'm');
  // Sixty "m"s overflow the field, so `mLeftPos`, the first shown character, moves right until the
  // rest fits in the width minus the 4-pixel insets on both sides.
  Type(text);
  EXPECT_GT(edit->mLeftPos, 0);
  EXPECT_LE(edit->mFont->StringWidth(text.substr(edit->mLeftPos)), FIELD.mWidth - 8);
  Key(VK_HOME);
  EXPECT_EQ(edit->mLeftPos, 0);
}

TEST_F(Edits, AFieldTooNarrowForAnyTextStillTakesIt) {
  // A zero width leaves no room for any character, yet the text is still taken and drawing it must
  // not fail.
  edit->Resize(100, 100, 0, 24);
  Type("abc");
  EXPECT_EQ(edit->mString, "abc");
  manager->DrawScreen();
}

TEST_F(Edits, TheMouseShowsTheTextBeamOverTheField) {
  Move(150, 110);
  EXPECT_EQ(Cursor(), CURSOR_TEXT);
  Move(10, 10);
  EXPECT_EQ(Cursor(), CURSOR_POINTER);
}

TEST_F(Edits, ASeeThroughBackgroundRedrawsWhatIsBehind) {
  // Added after the field, so the field is brought back in front of it.
  auto* behind = Add(new Widget(), Rect(0, 0, 640, 480));
  manager->BringToFront(edit);
  // Half-transparent white: whatever is behind shows through, so an edit in the field must mark
  // the widget behind as needing a redraw.
  edit->SetColor(0, Color(255, 255, 255, 128));
  manager->DrawScreen();
  Type("a");
  EXPECT_TRUE(behind->mDirty);
}

}  // namespace
}  // namespace Zestral::testing
