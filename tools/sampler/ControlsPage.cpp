/*
 * Builds a page of standard controls, owns them, and shows them only while the page itself is in
 * the widget manager. The constructor makes the fonts and then the controls, which borrow pictures
 * from mImages and report back to this page as their listener. Each listener method turns its
 * event into a status line through Report, which redraws the page. The dialog button opens a modal
 * dialog through the application, which passes the answer back to DialogAnswered.
 */
#include "tools/sampler/ControlsPage.h"

#include <cstdio>

#include "framework/app/ZestralApp.h"
#include "framework/font/ImageFont.h"
#include "framework/font/SysFont.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/Checkbox.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/EditWidget.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "framework/widgets/Slider.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Files.h"

namespace Zestral {

namespace {

// Each id starts at 1 and is given to one control and handed back in its listener callbacks, so
// ButtonClicked and the other handlers tell the controls apart by it.
enum ControlId {
  BEVEL_BUTTON = 1,
  IMAGE_BUTTON,
  LINK,
  DIALOG_BUTTON,
  SOUND_BOX,
  MUSIC_BOX,
  SOUND_SLIDER,
  MUSIC_SLIDER,
  NAME_EDIT,
};
// Kept apart from the control ids, because the dialog's button ids are this value plus the yes and
// no offsets.
constexpr int DIALOG_ID = 100;
const char* const IMAGE_FONT_FILE = "data\\font1.txt";

const Color BACKGROUND(24, 36, 58);
const Color LABEL(220, 225, 235);

}  // namespace

// Fonts come first; MakeControls needs only mImages, which is built before the constructor body
// runs.
ControlsPage::ControlsPage(ZestralApp* app) : mApp(app) {
  MakeFonts();
  MakeControls();
}

ControlsPage::~ControlsPage() = default;

void ControlsPage::MakeFonts() {
  mLabelFont = std::make_unique<SysFont>("SansSerif", 11);
  mFixedFont = std::make_unique<SysFont>("Courier New", 12);
  mFancyFont = std::make_unique<SysFont>("Arial", 14, true, true);
  // Asked only when present, so that a missing file does not end the sampler.
  if (Platform::FileExists(IMAGE_FONT_FILE))
    mImageFont = std::make_unique<ImageFont>(mApp, IMAGE_FONT_FILE);
}

// The check boxes and sliders hold raw pointers into mImages, which is declared before the
// controls and so is destroyed after them.
void ControlsPage::MakeControls() {
  mBevelButton = std::make_unique<ButtonWidget>(BEVEL_BUTTON, this);
  mBevelButton->mLabel = "Bevelled";
  mBevelButton->Resize(20, 70, 130, 28);

  mImageButton = std::make_unique<ButtonWidget>(IMAGE_BUTTON, this);
  mImageButton->mLabel = "From images";
  mImageButton->mButtonImage = mImages.mButtonFace.get();
  mImageButton->mOverImage = mImages.mButtonOver.get();
  mImageButton->mDownImage = mImages.mButtonDown.get();
  mImageButton->mOverAlphaFadeStep = 0.04;  // a slow fade, to be seen
  mImageButton->SetColor(0, Color(230, 230, 230));
  mImageButton->SetColor(1, Color(255, 230, 120));
  mImageButton->Resize(170, 70, 140, 30);

  mLink = std::make_unique<HyperlinkWidget>(LINK, this);
  mLink->mLabel = "a hyperlink";
  mLink->mOverColor = Color(255, 210, 90);
  mLink->Resize(330, 72, 110, 24);

  mDialogButton = std::make_unique<ButtonWidget>(DIALOG_BUTTON, this);
  mDialogButton->mLabel = "Open a dialog";
  mDialogButton->Resize(460, 70, 150, 28);

  mSoundBox =
      std::make_unique<Checkbox>(mImages.mUnchecked.get(), mImages.mChecked.get(), SOUND_BOX, this);
  mSoundBox->Resize(20, 130, 16, 16);
  mMusicBox =
      std::make_unique<Checkbox>(mImages.mUnchecked.get(), mImages.mChecked.get(), MUSIC_BOX, this);
  mMusicBox->Resize(170, 130, 16, 16);

  mSoundSlider =
      std::make_unique<Slider>(mImages.mTrack.get(), mImages.mThumb.get(), SOUND_SLIDER, this);
  mSoundSlider->Resize(20, 180, 260, 20);
  mSoundSlider->SetValue(0.85);
  mMusicSlider =
      std::make_unique<Slider>(mImages.mTrack.get(), mImages.mThumb.get(), MUSIC_SLIDER, this);
  mMusicSlider->Resize(330, 180, 260, 20);
  mMusicSlider->SetValue(0.3);

  mNameEdit = std::make_unique<EditWidget>(NAME_EDIT, this);
  mNameEdit->mMaxChars = 24;
  mNameEdit->Resize(20, 240, 300, 24);
  mNameEdit->SetText("Captain");

  // mControls lists the same widgets unowned, in the order they are added to and removed from the
  // manager.
  mControls = {mBevelButton.get(),  mImageButton.get(), mLink.get(),
               mDialogButton.get(), mSoundBox.get(),    mMusicBox.get(),
               mSoundSlider.get(),  mMusicSlider.get(), mNameEdit.get()};
}

void ControlsPage::AttachedToManager(WidgetManager* manager) {
  Widget::AttachedToManager(manager);
  // The controls join the manager together with the page, and focus then goes to the page so that
  // its keys go to mOnKey.
  for (Widget* control : mControls) manager->AddWidget(control);
  manager->SetFocus(this);
}

void ControlsPage::DetachedFromManager(WidgetManager* manager) {
  // The dialog is closed before the controls leave, so that no modal dialog stays over a page that
  // has gone.
  mApp->CloseDialog(DIALOG_ID);
  for (Widget* control : mControls) manager->RemoveWidget(control);
  Widget::DetachedFromManager(manager);
}

void ControlsPage::KeyDown(int key) {
  Widget::KeyDown(key);
  if (mOnKey) mOnKey(key);
}

void ControlsPage::Draw(Graphics* g) {
  g->SetColor(BACKGROUND);
  g->FillRect(0, 0, mWidth, mHeight);
  // Falls back to the bold italic system font when the image font file was not found.
  g->SetFont(mImageFont ? mImageFont.get() : mFancyFont.get());
  g->SetColor(Color(255, 220, 120));
  g->DrawString("Controls", 20, 40);

  g->SetFont(mLabelFont.get());
  g->SetColor(LABEL);
  g->DrawString("Sound effects", 44, 143);
  g->DrawString("Music", 194, 143);
  g->DrawString("Sound volume", 20, 172);
  g->DrawString("Music volume", 330, 172);
  g->DrawString("Your name (Enter to confirm; Ctrl+Z undoes):", 20, 232);
  DrawSamples(g);

  g->SetFont(mLabelFont.get());
  g->SetColor(Color(150, 200, 255));
  g->DrawString(mStatus, 20, 440);
  g->SetColor(LABEL);
  g->DrawString("Click the background, then F2: back to the first page.   Esc: quit.", 20, 465);
}

void ControlsPage::DrawSamples(Graphics* g) {
  struct Sample {
    Font* font;
    const char* text;
    int baseline;
  };
  const Sample samples[] = {
      {mLabelFont.get(), "SansSerif 11: the system font of the standard controls.", 300},
      {mFixedFont.get(), "Courier New 12: fixed-width system text.", 325},
      {mFancyFont.get(), "Arial 14 bold italic", 352},
      {mImageFont.get(), "Image font: DejaVu Serif Bold with an outline", 390},
  };
  g->SetColor(LABEL);
  for (const Sample& s : samples) {
    // The image font sample is skipped when that font was not loaded.
    if (!s.font) continue;
    g->SetFont(s.font);
    g->DrawString(s.text, 20, s.baseline);
  }
}

void ControlsPage::OpenDialog() {
  auto* dialog = new Dialog(mImages.mDialogFrame.get(), mImages.mButtonFrame.get(), DIALOG_ID, true,
                            "A modal dialog",
                            "Drag it by its body. Nothing below it can be clicked until it is "
                            "answered.",
                            "", BUTTONS_OK_CANCEL);
  const int width = 320;
  // The height comes from the dialog's own layout at a width of 320.
  dialog->Resize(160, 120, width, dialog->GetPreferredHeight(width));
  mApp->AddDialog(DIALOG_ID, dialog);
}

void ControlsPage::DialogAnswered(int buttonId) {
  // Any other id, such as those of the application's own buttons, is ignored and leaves the dialog
  // open.
  if (buttonId != DIALOG_ID + YES_BUTTON_OFFSET && buttonId != DIALOG_ID + NO_BUTTON_OFFSET) return;
  Report(buttonId == DIALOG_ID + YES_BUTTON_OFFSET ? "Dialog: OK." : "Dialog: CANCEL.");
  mApp->CloseDialog(DIALOG_ID);
}

void ControlsPage::ButtonClicked(int id) {
  switch (id) {
    case BEVEL_BUTTON:
      Report("Clicked the bevelled button.");
      break;
    case IMAGE_BUTTON:
      Report("Clicked the image button.");
      break;
    case LINK:
      Report("Clicked the link.");
      break;
    case DIALOG_BUTTON:
      OpenDialog();
      break;
    default:
      break;
  }
}

void ControlsPage::CheckboxToggled(int id, bool checked) {
  // Any id other than SOUND_BOX is reported as the music box.
  Report(std::string(id == SOUND_BOX ? "Sound effects " : "Music ") + (checked ? "on." : "off."));
}

void ControlsPage::SliderMoved(int id, double value) {
  char text[64];
  // For example, the sound slider at 0.85 reports "Sound volume 0.85".
  std::snprintf(text, sizeof text, "%s volume %.2f", id == SOUND_SLIDER ? "Sound" : "Music", value);
  Report(text);
}

void ControlsPage::EditTextEntered(int, const std::string& text) {
  Report("Name entered: \"" + text + "\"");
}

void ControlsPage::Report(const std::string& text) {
  // Marks the page dirty so that the new status line is drawn on the next redraw.
  mStatus = text;
  MarkDirty();
}

}  // namespace Zestral
