#pragma once

namespace Zestral {

// The application's cursor kinds; games may add their own after CURSOR_TEXT.
enum CursorKind { CURSOR_POINTER = 0, CURSOR_HAND = 1, CURSOR_DRAGGING = 2, CURSOR_TEXT = 3 };

constexpr int NUM_CURSORS = 4;

}  // namespace Zestral
