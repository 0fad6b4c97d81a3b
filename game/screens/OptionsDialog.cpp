/*
 * Builds and lays out the options dialog from three static tables. Link buttons call an
 * OptionsHost action when clicked, volume sliders read and write the host's volumes, and two check
 * boxes are seeded from the host's window and cursor state. Controls() gathers every child widget
 * so that attaching, detaching and transparency treat them alike. Positions are fixed offsets from
 * the dialog and from the DONE button, and the dialog paints all captions itself. The host is
 * called for the click sound, volume changes, the link actions and the fullscreen refusal.
 */
#include "game/screens/OptionsDialog.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/screens/ScreenHost.h"

namespace Saltmere {
namespace {

// Pairs a link's button id and caption with the host member function that ButtonClicked calls for
// it.
struct LinkSpec {
  int id;
  const char* label;
  void (OptionsHost::*action)();
};

// The page about the game ships with it: there is no maker's site to send players to.
const LinkSpec kLinks[] = {
    {OptionsDialog::LINK_HELP, "Help", &OptionsHost::ShowHowToPlay},
    {OptionsDialog::LINK_HIGH_SCORES, "High Scores", &OptionsHost::ShowHighScores},
    {OptionsDialog::LINK_SITE, "About Saltmere and its makers", &OptionsHost::OpenSitePage},
};

// kSliders is indexed by slider id, so its order must stay MUSIC, then SOUND_FX.
struct SliderSpec {
  const char* label;
  int y;
  double (OptionsHost::*volume)();
  void (OptionsHost::*setVolume)(double);
};

const SliderSpec kSliders[] = {
    {"Music", 123, &OptionsHost::MusicVolume, &OptionsHost::SetMusicVolume},
    {"Sound Fx", 155, &OptionsHost::SfxVolume, &OptionsHost::SetSfxVolume},
};

struct BoxSpec {
  const char* label;
  int x;
};

// Indexed by FULLSCREEN and CUSTOM_CURSORS in that order; x is the box's left edge inside the
// dialog.
const BoxSpec kBoxes[] = {{"Fullscreen", 48}, {"Custom Cursors", 176}};

constexpr int kLinkHeight = 34;
// Help and High Scores share the row 68 above DONE's top, and the site link has its own row 34
// above it.
constexpr int kLinkRowsAbove = 68, kSiteRowAbove = 34;  // above the DONE button
// Sliders start 152 pixels into the dialog and are 192 pixels narrower than it.
constexpr int kSliderX = 152, kSliderHeight = 32, kSliderMargin = 192;
constexpr int kSliderLabelX = 48, kSliderLabelBelow = 20;
constexpr int kBoxY = 193, kBoxSize = 20;
constexpr int kBoxLabelRight = 28, kBoxLabelBelow = 14;
constexpr int kTitleX = 100, kTitleBaseline = 115;
constexpr int kMermaidsY = 30;  // holding the header between them, the shell beneath it
// The link rows stand this far below the check boxes.
constexpr int kBoxesToLinks = 14;

}  // namespace

OptionsDialog::OptionsDialog(GameResources* resources, OptionsHost* host)
    : GameDialog(resources, DIALOG_OPTIONS, true, "Options", "", "DONE", Zestral::BUTTONS_FOOTER),
      mHost(host) {
  // DONE uses the same plate image as the links, and GetPreferredHeight reads its height.
  mYesButton->mComponentImage = resources->GetImage(IMAGE_OPTIONSBUTTON);
  ApplyBoardStyle();
  MakeControls();
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::MakeControls() {
  for (const LinkSpec& item : kLinks) {
    auto link = std::make_unique<Zestral::DialogButton>(mResources->GetImage(IMAGE_OPTIONSBUTTON),
                                                        item.id, this);
    link->mLabel = item.label;
    link->SetFont(mResources->GetFont(FONT_SMALL_SERIF));
    mLinks.push_back(std::move(link));
  }
  for (int id : {MUSIC, SOUND_FX}) {
    mSliders[id] = std::make_unique<Zestral::Slider>(mResources->GetImage(IMAGE_SLIDERTRACK),
                                                     mResources->GetImage(IMAGE_SLIDERTHUMB), id,
                                                     this);
    // Each slider starts at the host's current volume, read through the table's getter for that
    // id.
    mSliders[id]->SetValue((mHost->*kSliders[id].volume)());
  }
  for (int id : {FULLSCREEN, CUSTOM_CURSORS})
    mBoxes[id] = std::make_unique<Zestral::Checkbox>(mResources->GetImage(IMAGE_UNCHECKED),
                                                     mResources->GetImage(IMAGE_CHECKED), id, this);
  // Each stands on the dialog's parchment, which shows around it (and around a moving thumb).
  for (Zestral::Widget* control : Controls()) control->mHasTransparencies = true;
  // Set before this dialog listens to them: a check box reports any change.
  mBoxes[FULLSCREEN]->mChecked = !mHost->IsWindowed();
  mBoxes[CUSTOM_CURSORS]->mChecked = mHost->CustomCursorsEnabled();
}

Zestral::DialogButton* OptionsDialog::GetLink(int id) {
  for (auto& link : mLinks)
    if (link->mId == id) return link.get();
  return nullptr;
}

std::vector<Zestral::Widget*> OptionsDialog::Controls() {
  std::vector<Zestral::Widget*> controls;
  for (auto& link : mLinks) controls.push_back(link.get());
  for (auto& slider : mSliders) controls.push_back(slider.get());
  for (auto& box : mBoxes) controls.push_back(box.get());
  return controls;
}

int OptionsDialog::GetPreferredHeight(int width) {
  const int doneHeight = mYesButton->mComponentImage ? mYesButton->mComponentImage->GetHeight() : 0;
  // 193 + 20 + 14 + 68 = 295 is the top DONE needs so that the link row sits 14 below the boxes.
  const int doneTop = kBoxY + kBoxSize + kBoxesToLinks + kLinkRowsAbove;
  // DONE's image height and the bottom inset are then added, and the base height wins if it is
  // larger.
  return std::max(GameDialog::GetPreferredHeight(width),
                  doneTop + doneHeight + mContentInsets.mBottom);
}

void OptionsDialog::AttachedToManager(Zestral::WidgetManager* manager) {
  GameDialog::AttachedToManager(manager);
  for (Zestral::Widget* control : Controls()) manager->AddWidget(control);
}

void OptionsDialog::DetachedFromManager(Zestral::WidgetManager* manager) {
  for (Zestral::Widget* control : Controls()) manager->RemoveWidget(control);
  GameDialog::DetachedFromManager(manager);
}

// Everything stands relative to the dialog and the DONE button, so a dragged dialog keeps its
// controls.
void OptionsDialog::Resize(int x, int y, int width, int height) {
  // The base goes first because it places mYesButton, and the link rows below are measured from
  // that button's y.
  GameDialog::Resize(x, y, width, height);
  const int left = mContentInsets.mLeft, inner = width - left - mContentInsets.mRight;
  const int done = mYesButton->mY;
  // Example: inner 360 gives column 116, so Help is 110 wide, High Scores starts 110 in and is 131
  // wide, and the site link spans all 360.
  const int column = (inner - 12) / 3;
  GetLink(LINK_HELP)->Resize(x + left, done - kLinkRowsAbove, column - 6, kLinkHeight);
  GetLink(LINK_HIGH_SCORES)
      ->Resize(x + left - 6 + column, done - kLinkRowsAbove, column + 15, kLinkHeight);
  GetLink(LINK_SITE)->Resize(x + left, done - kSiteRowAbove, inner, kLinkHeight);
  // Sliders sit at the dialog's y plus 123 or 155 and stretch with the dialog's width.
  for (int id : {MUSIC, SOUND_FX})
    mSliders[id]->Resize(x + kSliderX, y + kSliders[id].y, width - kSliderMargin, kSliderHeight);
  for (int id : {FULLSCREEN, CUSTOM_CURSORS})
    mBoxes[id]->Resize(x + kBoxes[id].x, y + kBoxY, kBoxSize, kBoxSize);
}

void OptionsDialog::Draw(Zestral::Graphics* g) {
  GameDialog::Draw(g);
  // Centred horizontally; when the image is missing it is simply not drawn.
  if (Zestral::Image* mermaids = mResources->GetImage(IMAGE_MERMAIDS))
    g->DrawImage(mermaids, (mWidth - mermaids->GetWidth()) / 2, kMermaidsY);
  DrawLabels(g);
}

void OptionsDialog::DrawLabels(Zestral::Graphics* g) {
  g->SetColor(GetColor(0));
  g->SetFont(mResources->GetFont(FONT_MAIN));
  // The title is skipped when FONT_MAIN is missing, but the other captions still draw; without the
  // small font none of them draw.
  if (g->GetFont()) g->DrawString("~OPTIONS~", kTitleX, kTitleBaseline);
  g->SetFont(mResources->GetFont(FONT_SMALL_SERIF));
  if (!g->GetFont()) return;
  g->SetColor(GetColor(1));
  // Captions use dialog coordinates: the slider captions at x 48 with baselines 143 and 175, and
  // the box captions 28 right of each box at baseline 207.
  for (const SliderSpec& item : kSliders)
    g->DrawString(item.label, kSliderLabelX, item.y + kSliderLabelBelow);
  for (const BoxSpec& item : kBoxes)
    g->DrawString(item.label, item.x + kBoxLabelRight, kBoxY + kBoxLabelBelow);
}

// DONE's press reaches the application, which clicks for it; the links click here.
void OptionsDialog::ButtonPressed(int id) {
  // A link press only plays the click; its action waits for ButtonClicked.
  if (GetLink(id)) {
    mHost->PlaySample(SOUND_CLICK);
    return;
  }
  GameDialog::ButtonPressed(id);
}

void OptionsDialog::ButtonClicked(int id) {
  // A link runs its host action and skips the base handling; any other id, DONE included, goes on
  // to GameDialog.
  for (const LinkSpec& item : kLinks)
    if (item.id == id) return (mHost->*item.action)();
  GameDialog::ButtonClicked(id);
}

void OptionsDialog::SliderMoved(int id, double value) {
  // Volume changes take effect while the thumb moves, not when DONE is pressed.
  if (id == MUSIC || id == SOUND_FX) (mHost->*kSliders[id].setVolume)(value);
}

// A desktop that forced full screen keeps it: say why and keep the box checked.
void OptionsDialog::CheckboxToggled(int id, bool checked) {
  // Acts only when Fullscreen is being unchecked on a host that forced full screen.
  if (id != FULLSCREEN || checked || !mHost->ForcedFullscreen()) return;
  mHost->ShowWindowedRefused();
  // Re-checking may report another toggle, but with checked true the first test returns at once.
  mBoxes[FULLSCREEN]->SetChecked(true);
}

}  // namespace Saltmere
