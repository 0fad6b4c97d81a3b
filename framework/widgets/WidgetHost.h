#pragma once
#include <string>

#include "framework/widgets/ButtonListener.h"

namespace Zestral {

// What widgets need of the application that hosts their manager: the mouse cursor, the clipboard,
// and a listener for the buttons of dialogs. ZestralApp implements it; the widgets layer stays
// below the application layer.
class WidgetHost : public ButtonListener {
 public:
  // kind is a CursorKind, or a game's own kind after CURSOR_TEXT.
  virtual void SetCursor(int kind) = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual std::string GetClipboard() = 0;
};

}  // namespace Zestral
