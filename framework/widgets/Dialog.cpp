/*
 * Builds the message box and lays it out: the constructor makes zero, one or two DialogButtons
 * from the button mode. The dialog owns these buttons and adds them to the widget manager or
 * removes them from it along with itself. GetPreferredHeight measures, and Draw stacks the header,
 * body and footer from the top, using the same fonts, made on first need. Resize lines the buttons
 * up along the bottom. The dialog listens to its own buttons and hands events with their ids on to
 * the manager's application. A single click starts a drag, MouseDrag moves the dialog within the
 * screen plus a small slack, and MouseUp ends the drag.
 */
#include "framework/widgets/Dialog.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/CursorKind.h"
#include "framework/widgets/DefaultFont.h"
#include "framework/widgets/WidgetHost.h"
#include "framework/widgets/WidgetManager.h"

namespace Zestral {

namespace {

constexpr int BUTTON_GAP = 8;
constexpr int EDGE_SLACK = 8;  // how far a dragged dialog may leave the screen, and the grab margin

// Unlike std::clamp, defined when the range is empty (a dialog wider than the screen): the lower
// bound wins.
int ClampTo(int value, int low, int high) {
  return value > high ? std::max(low, high) : std::max(low, value);
}

}  // namespace

Dialog::Dialog(Image* componentImage, Image* buttonComponentImage, int id, bool modal,
               const std::string& header, const std::string& lines, const std::string& footer,
               int buttonMode)
    : mComponentImage(componentImage),
      mDialogHeader(header),
      mDialogFooter(footer),
      mDialogLines(lines),
      mButtonMode(buttonMode),
      mId(id),
      mIsModal(modal) {
  mTranslucent = true;
  mHasTransparencies = true;
  // These are assigned directly, not through SetColor, so the buttons keep the white labels
  // DialogButton gives them until colour 3 is set.
  mColors = {Color(255, 255, 255), Color(255, 255, 0), Color(255, 255, 255), Color(255, 255, 255)};
  // Runs in the body, after mButtonMode, mDialogFooter and mId have been set.
  MakeButtons(buttonComponentImage);
}

Dialog::~Dialog() = default;

void Dialog::MakeButtons(Image* buttonComponentImage) {
  auto make = [&](int offset, const std::string& label) {
    // A button's id is the dialog's id plus an offset, so dialog 5 gets buttons 2005 and 3005,
    // with the dialog itself as their listener.
    auto button = std::make_unique<DialogButton>(buttonComponentImage, mId + offset, this);
    button->mLabel = label;
    return button;
  };
  switch (mButtonMode) {
    case BUTTONS_YES_NO:
      mYesButton = make(YES_BUTTON_OFFSET, "YES");
      mNoButton = make(NO_BUTTON_OFFSET, "NO");
      break;
    case BUTTONS_OK_CANCEL:
      mYesButton = make(YES_BUTTON_OFFSET, "OK");
      mNoButton = make(NO_BUTTON_OFFSET, "CANCEL");
      break;
    case BUTTONS_FOOTER:
      mYesButton = make(YES_BUTTON_OFFSET, mDialogFooter);
      break;
    default:
      break;
  }
}

void Dialog::SetButtonFont(Font* font) {
  if (mYesButton) mYesButton->SetFont(font);
  if (mNoButton) mNoButton->SetFont(font);
}

void Dialog::SetHeaderFont(Font* font) { mHeaderFont.reset(font ? font->Duplicate() : nullptr); }

void Dialog::SetLinesFont(Font* font) { mLinesFont.reset(font ? font->Duplicate() : nullptr); }

void Dialog::EnsureFonts() {
  // Called before measuring or drawing, because both read the header and body fonts without null
  // checks.
  EnsureDefaultFont(mHeaderFont, "SansSerif", 14, true);
  EnsureDefaultFont(mLinesFont, "SansSerif", 12, true);
}

bool Dialog::ShowsFooterLine() const {
  return !mDialogFooter.empty() && mButtonMode != BUTTONS_FOOTER;
}

int Dialog::BodyLineSpacing() { return mLinesFont->GetLineSpacing() + mLineSpacingOffset; }

int Dialog::ButtonHeight() const {
  // Both buttons share one frame image, so the yes button's height serves for the whole row; the
  // height is 0 without buttons or without an image.
  Image* image = mYesButton ? mYesButton->mComponentImage : nullptr;
  return image ? image->GetHeight() : 0;
}

int Dialog::GetPreferredHeight(int width) {
  EnsureFonts();
  int height = mContentInsets.mTop + mContentInsets.mBottom;
  if (!mDialogHeader.empty()) height += mHeaderFont->GetHeight() - mHeaderFont->GetAscentPadding();
  if (!mDialogLines.empty()) {
    // The gap after the header counts only when a body follows it.
    if (!mDialogHeader.empty()) height += mSpaceAfterHeader;
    Graphics scratch;
    scratch.SetFont(mLinesFont.get());
    // The body wraps at the same width Draw uses: width 300 with 24-pixel insets wraps at 300 - 48
    // - 4 = 248.
    height += WrappedTextHeight(&scratch, width - mContentInsets.mLeft - mContentInsets.mRight - 4,
                                mDialogLines, BodyLineSpacing());
  }
  if (ShowsFooterLine()) height += BUTTON_GAP + mHeaderFont->GetLineSpacing();
  if (mYesButton) height += BUTTON_GAP + ButtonHeight();
  return height;
}

void Dialog::AttachedToManager(WidgetManager* manager) {
  Widget::AttachedToManager(manager);
  // The buttons are the manager's own widgets, not drawn by the dialog, which is why Resize places
  // them from the dialog's x and y.
  if (mYesButton) manager->AddWidget(mYesButton.get());
  if (mNoButton) manager->AddWidget(mNoButton.get());
}

void Dialog::DetachedFromManager(WidgetManager* manager) {
  if (mYesButton) manager->RemoveWidget(mYesButton.get());
  if (mNoButton) manager->RemoveWidget(mNoButton.get());
  Widget::DetachedFromManager(manager);
}

void Dialog::SetColor(int index, const Color& color) {
  Widget::SetColor(index, color);
  if (index != 3) return;
  // Colour 3 becomes each button's colour 0, which is its label colour when the mouse is not over
  // it.
  if (mYesButton) mYesButton->SetColor(0, color);
  if (mNoButton) mNoButton->SetColor(0, color);
}

void Dialog::Resize(int x, int y, int width, int height) {
  Widget::Resize(x, y, width, height);
  const Insets& in = mContentInsets;
  const int buttonHeight = ButtonHeight();
  // The button row sits on the bottom inset.
  const int top = y + height - in.mBottom - buttonHeight;
  if (mYesButton && mNoButton) {
    // Width 300 with 24-pixel insets gives (300 - 48 - 8) / 2 = 122 for each button, with the no
    // button at x + 154.
    const int buttonWidth = (width - in.mLeft - in.mRight - BUTTON_GAP) / 2;
    mYesButton->Resize(x + in.mLeft, top, buttonWidth, buttonHeight);
    mNoButton->Resize(x + in.mLeft + buttonWidth + BUTTON_GAP, top, buttonWidth, buttonHeight);
  } else if (mYesButton) {
    mYesButton->Resize(x + in.mLeft, top, width - in.mLeft - in.mRight, buttonHeight);
  }
}

void Dialog::Draw(Graphics* g) {
  EnsureFonts();
  g->DrawFramedBox(Rect(0, 0, mWidth, mHeight), mComponentImage);
  const Insets& in = mContentInsets;
  int y = in.mTop;
  if (!mDialogHeader.empty()) {
    const int baseline = in.mTop + mHeaderFont->GetAscent() - mHeaderFont->GetAscentPadding();
    g->SetFont(mHeaderFont.get());
    g->SetColor(GetColor(0));
    DrawCenteredLine(g, baseline, mDialogHeader);
    // y moves past the header's descent and the header gap to where the body starts.
    y = baseline + (mHeaderFont->GetHeight() - mHeaderFont->GetAscent()) + mSpaceAfterHeader;
  }
  if (!mDialogLines.empty()) {
    g->SetFont(mLinesFont.get());
    g->SetColor(GetColor(1));
    y += DrawWrappedText(g, Rect(in.mLeft + 2, y, mWidth - in.mLeft - in.mRight - 4, 0),
                         mDialogLines, BodyLineSpacing(), mTextAlign);
  }
  if (ShowsFooterLine()) {
    // The footer's baseline is one header line plus the button gap below the body.
    y += mHeaderFont->GetLineSpacing() + BUTTON_GAP;
    g->SetFont(mHeaderFont.get());
    g->SetColor(GetColor(2));
    DrawCenteredLine(g, y, mDialogFooter);
  }
}

void Dialog::MouseDown(int x, int y, int clickCount) {
  Widget::MouseDown(x, y, clickCount);
  // Only a single click starts a drag; the grab point is stored relative to the dialog.
  if (clickCount != 1) return;
  mDragging = true;
  mDragMouseX = x;
  mDragMouseY = y;
  SetCursor(CURSOR_DRAGGING);
}

void Dialog::MouseDrag(int x, int y) {
  if (!mDragging || !mWidgetManager) return;
  const int left =
      ClampTo(mX - mDragMouseX + x, -EDGE_SLACK, mWidgetManager->mWidth - mWidth + EDGE_SLACK);
  const int top =
      ClampTo(mY - mDragMouseY + y, -EDGE_SLACK, mWidgetManager->mHeight - mHeight + EDGE_SLACK);
  // The grab point is recomputed so the pointer stays over the same spot while the dialog is held
  // at an edge. At mX 0 with a grab point of 50, a mouse at x 20 gives left -30, which is clamped
  // to -8, and the grab point becomes 28.
  mDragMouseX = ClampTo(mX + x - left, EDGE_SLACK, mWidth - EDGE_SLACK - 1);
  mDragMouseY = ClampTo(mY + y - top, EDGE_SLACK, mHeight - EDGE_SLACK - 1);
  Move(left, top);
}

void Dialog::MouseUp(int x, int y) {
  Widget::MouseUp(x, y);
  if (!mDragging) return;
  SetCursor(CURSOR_POINTER);
  mDragging = false;
}

bool Dialog::OwnsButton(int id) const {
  return id == mId + YES_BUTTON_OFFSET || id == mId + NO_BUTTON_OFFSET;
}

ButtonListener* Dialog::Application() { return mWidgetManager ? mWidgetManager->mApp : nullptr; }

void Dialog::SetCursor(int kind) {
  if (mWidgetManager && mWidgetManager->mApp) mWidgetManager->mApp->SetCursor(kind);
}

void Dialog::ButtonPressed(int id) {
  // Forwarded with the button's own id, so the application tells dialogs and buttons apart by the
  // id and its offset.
  if (ButtonListener* app = Application(); app && OwnsButton(id)) app->ButtonPressed(id);
}

void Dialog::ButtonClicked(int id) {
  if (ButtonListener* app = Application(); app && OwnsButton(id)) app->ButtonClicked(id);
}

void Dialog::ButtonHeldTick(int id) {
  if (ButtonListener* app = Application(); app && OwnsButton(id)) app->ButtonHeldTick(id);
}

}  // namespace Zestral
