/*
 * Builds the score-submission dialog on a GameDialog that has no buttons of its own, and adds a
 * name field and two buttons that this dialog owns. The constructor styles the controls. Resize
 * places each control at a fixed offset from the dialog's corner. AttachedToManager registers the
 * controls and gives the field focus, and DetachedFromManager removes them again before the base
 * detaches. Draw paints one face image at the dialog's origin.
 */
#include "game/screens/SubmitScoreDialog.h"

#include "framework/graphics/Graphics.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/screens/NameFieldColors.h"

namespace Saltmere {

namespace {

constexpr int FIELD_ID = 0;
// Rectangles are relative to the dialog's top-left, and Place adds the dialog's x and y. With the
// dialog at (175, 53), the field lands at (209, 205), 347 x 24.
const Zestral::Rect FIELD(34, 152, 347, 24);
const Zestral::Rect SUBMIT(212, 302, 170, 31);
const Zestral::Rect CANCEL(30, 302, 170, 31);

void Place(Zestral::Widget& widget, int x, int y, const Zestral::Rect& inside) {
  widget.Resize(x + inside.mX, y + inside.mY, inside.mWidth, inside.mHeight);
}

}  // namespace

SubmitScoreDialog::SubmitScoreDialog(GameResources* resources, const std::string& lastName)
    : GameDialog(resources, DIALOG_SUBMIT_SCORE, true, "", "", "", Zestral::BUTTONS_NONE),
      mField(std::make_unique<Zestral::EditWidget>(FIELD_ID, nullptr)),
      mSubmit(MakeButton(DialogYes(DIALOG_SUBMIT_SCORE), "SUBMIT")),
      mCancel(MakeButton(DialogNo(DIALOG_SUBMIT_SCORE), "CANCEL")) {
  ApplyGameStyle();
  SetButtonFont(resources->GetFont(FONT_SMALL_SERIF));
  mField->SetFont(resources->GetFont(FONT_SMALL_SERIF));
  mField->mMaxChars = MAX_NAME_CHARS;
  ApplyNameFieldColors(*mField);
  mField->SetText(lastName);
}

SubmitScoreDialog::~SubmitScoreDialog() = default;

// The dialog listens to its buttons and passes their ids, its own answers, to the application.
std::unique_ptr<Zestral::ButtonWidget> SubmitScoreDialog::MakeButton(int id, const char* label) {
  // Passing this as listener routes both buttons' clicks through the dialog.
  auto button = std::make_unique<Zestral::ButtonWidget>(id, this);
  button->mLabel = label;
  button->mButtonImage = mResources->GetImage(IMAGE_DBUTTONCLEAR);
  button->SetFont(mResources->GetFont(FONT_SMALL_SERIF));
  // Slots 0 and 1 both get the same yellow.
  button->SetColor(0, Zestral::Color(255, 255, 0));
  button->SetColor(1, Zestral::Color(255, 255, 0));
  return button;
}

std::vector<Zestral::Widget*> SubmitScoreDialog::Controls() const {
  return {mField.get(), mSubmit.get(), mCancel.get()};
}

void SubmitScoreDialog::Resize(int x, int y, int width, int height) {
  // The base resizes first, and the children are then placed from the same x and y, so they move
  // with the dialog.
  GameDialog::Resize(x, y, width, height);
  Place(*mField, x, y, FIELD);
  Place(*mSubmit, x, y, SUBMIT);
  Place(*mCancel, x, y, CANCEL);
}

void SubmitScoreDialog::AttachedToManager(Zestral::WidgetManager* manager) {
  GameDialog::AttachedToManager(manager);
  // The controls join the manager only after the base has attached, and focus goes to the field so
  // typing reaches it at once.
  for (Zestral::Widget* w : Controls()) manager->AddWidget(w);
  manager->SetFocus(mField.get());
}

void SubmitScoreDialog::DetachedFromManager(Zestral::WidgetManager* manager) {
  // Children are removed before the base detaches, in the reverse order of attaching.
  for (Zestral::Widget* w : Controls()) manager->RemoveWidget(w);
  GameDialog::DetachedFromManager(manager);
}

// The face image stands for the whole dialog, frame and all.
void SubmitScoreDialog::Draw(Zestral::Graphics* g) {
  // If the image is missing, nothing is drawn; the children draw themselves as separate widgets.
  if (Zestral::Image* face = mResources->GetImage(IMAGE_INTERNETHIGHSCORE))
    g->DrawImage(face, 0, 0);
}

}  // namespace Saltmere
