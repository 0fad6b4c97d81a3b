/*
 * Lays out and runs the high-score name dialog. The base dialog draws the message and OK/CANCEL,
 * and this code adds an owned edit widget, a tiled frame around it and a red caption above it. The
 * field's place comes from FieldRect, measured from the dialog's bottom edge, so
 * GetPreferredHeight reserves room for it and Resize moves the widget with the dialog. Attaching
 * adds the field and gives it focus, and Enter in the field answers like OK.
 */
#include "game/screens/NameEntryDialog.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/screens/HighScoreTable.h"
#include "game/screens/NameFieldColors.h"
#include "game/screens/ScreenText.h"

namespace Saltmere {

namespace {

constexpr int FIELD_ID = 0;
constexpr int FIELD_MAX_PIXELS = 104;
constexpr int FIELD_SIDE = 48;      // from each side of the dialog
constexpr int FIELD_FROM_BOTTOM = 120;
constexpr int FIELD_HEIGHT = 24;
constexpr int CAPTION_ABOVE = 16;   // the caption's baseline above the field
constexpr int FRAME_GROWTH = 4;
constexpr int FRAME_CELL = 32;      // "editbox": left cap, middle piece, right cap
constexpr int ROOM_FOR_FIELD = 80;  // added below the message for the caption and the field

}  // namespace

NameEntryDialog::NameEntryDialog(GameResources* resources, const std::string& message,
                                 const std::string& lastName)
    : GameDialog(resources, DIALOG_NAME_ENTRY, true, "High Score", message, "",
                 Zestral::BUTTONS_OK_CANCEL),
      mField(std::make_unique<Zestral::EditWidget>(FIELD_ID, this)) {
  SetButtonImage(IMAGE_OPTIONSBUTTON);
  ApplyGameStyle();
  SetButtonFont(resources->GetFont(FONT_SMALL_SERIF));
  mField->SetFont(resources->GetFont(FONT_SMALL_SERIF));
  mField->mMaxPixels = FIELD_MAX_PIXELS;
  // Characters the font draws with no width pass the pixel limit; the count limit holds them.
  mField->mMaxChars = static_cast<int>(HighScoreTable::MAX_NAME_BYTES);
  ApplyNameFieldColors(*mField);
  mField->SetText(lastName);
}

NameEntryDialog::~NameEntryDialog() = default;

int NameEntryDialog::GetPreferredHeight(int width) {
  // The extra 80 pixels hold the caption and field beneath the message, which the base height does
  // not count.
  return GameDialog::GetPreferredHeight(width) + ROOM_FOR_FIELD;
}

Zestral::Rect NameEntryDialog::FieldRect() const {
  // At width 316 the field runs from x 48 to 268 (220 wide) and is 24 high, with its top 120 above
  // the dialog's bottom.
  return {FIELD_SIDE, mHeight - FIELD_FROM_BOTTOM, mWidth - 2 * FIELD_SIDE, FIELD_HEIGHT};
}

void NameEntryDialog::Resize(int x, int y, int width, int height) {
  GameDialog::Resize(x, y, width, height);
  const Zestral::Rect field = FieldRect();
  // The field is a separate widget, so its dialog-relative rect is made absolute by adding the
  // dialog's position.
  mField->Resize(x + field.mX, y + field.mY, field.mWidth, field.mHeight);
}

void NameEntryDialog::AttachedToManager(Zestral::WidgetManager* manager) {
  GameDialog::AttachedToManager(manager);
  manager->AddWidget(mField.get());
  // Focus needs the field registered first, so AddWidget comes before SetFocus; typing then goes
  // straight into the name.
  manager->SetFocus(mField.get());
}

void NameEntryDialog::DetachedFromManager(Zestral::WidgetManager* manager) {
  manager->RemoveWidget(mField.get());
  GameDialog::DetachedFromManager(manager);
}

void NameEntryDialog::Draw(Zestral::Graphics* g) {
  GameDialog::Draw(g);
  DrawFieldFrame(g);
  const Zestral::Rect field = FieldRect();
  // The caption's baseline sits 16 pixels above the field's top, at the field's left edge.
  DrawText(g, mResources->GetFont(FONT_SMALL_SERIF), "Enter Your Name", field.mX,
           field.mY - CAPTION_ABOVE, Zestral::Color(255, 0, 0));
}

// Caps at both ends, middle pieces between them, all clipped to the frame.
void NameEntryDialog::DrawFieldFrame(Zestral::Graphics* g) {
  Zestral::Image* box = mResources->GetImage(IMAGE_EDITBOX);
  if (!box) return;
  const Zestral::Rect field = FieldRect();
  // The frame reaches 4 pixels past the field on every side, so a 24-high field gives a 32-high
  // frame, exactly one cell tall.
  const Zestral::Rect frame{field.mX - FRAME_GROWTH, field.mY - FRAME_GROWTH,
                            field.mWidth + 2 * FRAME_GROWTH, field.mHeight + 2 * FRAME_GROWTH};
  // Clipping a copy leaves the caller's graphics unclipped for whatever draws next.
  Zestral::Graphics clipped(*g);
  clipped.ClipRect(frame.mX, frame.mY, frame.mWidth, frame.mHeight);
  // For a 228-wide frame: (228 - 32 - 1) / 32 = 6 middle pieces, at x +32 through +192, the last
  // ending at +224.
  const int pieces = (frame.mWidth - FRAME_CELL - 1) / FRAME_CELL;
  for (int i = 0; i < pieces; ++i)
    clipped.DrawImage(box, frame.mX + FRAME_CELL * (i + 1), frame.mY,
                      Zestral::Rect(FRAME_CELL, 0, FRAME_CELL, FRAME_CELL));
  // The caps are drawn after the middle pieces so they cover any piece running under them; in the
  // 228-wide case the right cap at +196 hides the last piece's overlap.
  clipped.DrawImage(box, frame.mX, frame.mY, Zestral::Rect(0, 0, FRAME_CELL, FRAME_CELL));
  clipped.DrawImage(box, frame.mX + frame.mWidth - FRAME_CELL, frame.mY,
                    Zestral::Rect(2 * FRAME_CELL, 0, FRAME_CELL, FRAME_CELL));
}

// Enter takes the same path as clicking OK, so the application sees one DialogYes answer either
// way.
void NameEntryDialog::EditTextEntered(int, const std::string&) { ButtonClicked(DialogYes(mId)); }

}  // namespace Saltmere
