#pragma once
#include <memory>
#include <string>

#include "framework/font/Font.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/Widget.h"

namespace Zestral {

class Image;

// Button modes of a dialog.
enum DialogButtonMode {
  BUTTONS_NONE = 0,
  BUTTONS_YES_NO = 1,
  BUTTONS_OK_CANCEL = 2,
  BUTTONS_FOOTER = 3,  // one button labelled with the footer text, which is then not drawn
};

// Offsets of a dialog's button ids from the dialog's id: the application hears
// ButtonClicked(id + YES_BUTTON_OFFSET) for yes/OK and id + NO_BUTTON_OFFSET for no/cancel.
constexpr int YES_BUTTON_OFFSET = 2000;
constexpr int NO_BUTTON_OFFSET = 3000;

// The framework's message box: a draggable panel drawn from a nine-cell frame image, with a
// header line, a word-wrapped body, an optional footer and up to two buttons along the bottom.
// The application keeps open dialogs by id; a modal one is the manager's base modal widget.
// Colours: 0 header, 1 body, 2 footer, 3 button labels.
class Dialog : public Widget, public ButtonListener {
 public:
  Dialog(Image* componentImage, Image* buttonComponentImage, int id, bool modal,
         const std::string& header, const std::string& lines, const std::string& footer,
         int buttonMode);
  ~Dialog() override;

  // Each keeps a copy of the font.
  virtual void SetButtonFont(Font* font);
  virtual void SetHeaderFont(Font* font);
  virtual void SetLinesFont(Font* font);
  // The height that fits the header, the body wrapped to `width`, the footer and the buttons.
  virtual int GetPreferredHeight(int width);
  virtual bool IsModal() { return mIsModal; }

  void AttachedToManager(WidgetManager* manager) override;
  void DetachedFromManager(WidgetManager* manager) override;
  void SetColor(int index, const Color& color) override;
  using Widget::Resize;
  void Resize(int x, int y, int width, int height) override;
  void Draw(Graphics* g) override;
  void MouseDown(int x, int y, int clickCount) override;
  using Widget::MouseUp;
  void MouseUp(int x, int y) override;
  void MouseDrag(int x, int y) override;

  // Only the dialog's own two buttons are passed on to the application.
  using ButtonListener::ButtonPressed;
  void ButtonPressed(int id) override;
  void ButtonClicked(int id) override;
  void ButtonHeldTick(int id) override;

  Image* mComponentImage;
  std::unique_ptr<DialogButton> mYesButton;
  std::unique_ptr<DialogButton> mNoButton;
  std::string mDialogHeader;
  std::string mDialogFooter;
  std::string mDialogLines;
  int mButtonMode;
  std::unique_ptr<Font> mHeaderFont;
  std::unique_ptr<Font> mLinesFont;
  int mTextAlign = 0;          // body justification: -1 left, 0 centred, 1 right
  int mLineSpacingOffset = 0;  // added to the body font's line spacing
  Insets mContentInsets{24, 24, 24, 24};
  int mSpaceAfterHeader = 10;
  bool mDragging = false;
  int mDragMouseX = 0, mDragMouseY = 0;  // grab point, relative to the dialog
  int mId;
  bool mIsModal;

 private:
  void MakeButtons(Image* buttonComponentImage);
  void EnsureFonts();
  bool ShowsFooterLine() const;
  int BodyLineSpacing();
  int ButtonHeight() const;
  bool OwnsButton(int id) const;
  ButtonListener* Application();
  void SetCursor(int kind);
};

}  // namespace Zestral
