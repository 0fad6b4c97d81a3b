#include "game/screens/TitleScreen.h"

#include "framework/font/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/screens/FaceImages.h"
#include "game/screens/PirateHead.h"
#include "game/screens/ScreenHost.h"
#include "game/screens/ScreenText.h"
#include "platform/Rand.h"

namespace Saltmere {
namespace {

// Where each button stands on the title screen and where its looks are cut from: the start
// buttons' from "introbuttons" (their normal look is part of the title picture), each wheel's
// chosen look from "introwheels" and its hovered look from the title picture itself.
struct ButtonPlace {
  int id;
  Zestral::Rect area;
  int faceImage;  // -1: no normal face
  Zestral::Rect faceSource;
  int overImage;
  Zestral::Rect overSource;
};

const ButtonPlace kPlaces[] = {
    {TitleScreen::NEW_GAME, {238, 371, 182, 55}, -1, {}, IMAGE_INTROBUTTONS, {0, 55, 182, 55}},
    {TitleScreen::TUTORIAL, {46, 371, 182, 55}, -1, {}, IMAGE_INTROBUTTONS, {0, 0, 182, 55}},
    {TitleScreen::WHEEL_EASY, {55, 249, 118, 115}, IMAGE_INTROWHEELS, {0, 0, 118, 115},
     IMAGE_INTROSCREEN, {55, 249, 118, 115}},
    {TitleScreen::WHEEL_MEDIUM, {173, 249, 119, 115}, IMAGE_INTROWHEELS, {118, 0, 119, 115},
     IMAGE_INTROSCREEN, {173, 249, 119, 115}},
    {TitleScreen::WHEEL_HARD, {292, 249, 118, 115}, IMAGE_INTROWHEELS, {237, 0, 118, 115},
     IMAGE_INTROSCREEN, {292, 249, 118, 115}},
};

// The start phrases: "hoist sail", "all hands", "aye aye".
constexpr int kFirstStartPhrase = 5, kStartPhraseCount = 3;
constexpr int kGreetingPhrase = 0;
// Texts stand right of the pirate head.
constexpr int kTextCentreX = 298;
const Zestral::Color kHeadingColor(255, 255, 255);
const Zestral::Color kHintColor(255, 255, 0);

}  // namespace

TitleScreen::TitleScreen(GameResources* resources, TitleHost* host, PirateHead* head)
    : mResources(resources), mHost(host), mHead(head), mPendingDifficulty(host->Difficulty()) {
  MakeButtons();
  ShowChosenWheel();
  EnableStartButtons(false);
}

TitleScreen::~TitleScreen() = default;

void TitleScreen::MakeButtons() {
  for (const ButtonPlace& place : kPlaces) {
    TitleButton button{place.id, std::make_unique<Zestral::ButtonWidget>(place.id, this),
                       place.faceImage < 0
                           ? nullptr
                           : CutImage(mResources->GetImage(place.faceImage), place.faceSource),
                       CutImage(mResources->GetImage(place.overImage), place.overSource)};
    // Drawn only in parts (hovered, or the chosen wheel): the title shows through.
    button.widget->mHasTransparencies = true;
    // Pressed looks as hovered; a down face also keeps the framework's plain box away.
    button.widget->mOverImage = button.overFace.get();
    button.widget->mDownImage = button.overFace.get();
    mButtons.push_back(std::move(button));
  }
}

Zestral::ButtonWidget* TitleScreen::GetButton(int id) {
  for (TitleButton& button : mButtons)
    if (button.id == id) return button.widget.get();
  return nullptr;
}

void TitleScreen::AttachedToManager(Zestral::WidgetManager* manager) {
  Widget::AttachedToManager(manager);
  for (size_t i = 0; i < mButtons.size(); ++i) {
    const Zestral::Rect& area = kPlaces[i].area;
    mButtons[i].widget->Resize(mX + area.mX, mY + area.mY, area.mWidth, area.mHeight);
    manager->AddWidget(mButtons[i].widget.get());
  }
}

void TitleScreen::DetachedFromManager(Zestral::WidgetManager* manager) {
  for (TitleButton& button : mButtons) manager->RemoveWidget(button.widget.get());
  Widget::DetachedFromManager(manager);
}

void TitleScreen::ShowChosenWheel() {
  for (TitleButton& button : mButtons) {
    if (button.id < WHEEL_EASY) continue;
    const bool chosen = button.id - WHEEL_EASY + 1 == mPendingDifficulty;
    button.widget->mButtonImage = chosen ? button.face.get() : nullptr;
    button.widget->MarkDirty();
  }
}

void TitleScreen::EnableStartButtons(bool enabled) {
  for (int id : {NEW_GAME, TUTORIAL}) {
    Zestral::ButtonWidget* button = GetButton(id);
    if (button->mDisabled == enabled) button->SetDisabled(!enabled);
  }
}

void TitleScreen::Update() {
  Widget::Update();
  if (mUpdateCount == GREETING_UPDATE && mHost->WelcomeGreetingEnabled()) {
    mHost->PlaySample(PirateHead::PhraseSound(kGreetingPhrase));
    mHead->Talk(kGreetingPhrase);
  }
  if (mUpdateCount <= GREETING_UPDATE || mHead->IsTalking()) {
    EnableStartButtons(false);
    return;
  }
  if (!mStarting) {
    EnableStartButtons(true);
    return;
  }
  // The head has finished its phrase: play begins (the host removes this screen).
  mStarting = false;
  mHost->StartGame();
}

void TitleScreen::ButtonClicked(int id) {
  if (id == NEW_GAME || id == TUTORIAL) {
    Begin(id == TUTORIAL);
  } else if (id >= WHEEL_EASY && id <= WHEEL_HARD) {
    mPendingDifficulty = id - WHEEL_EASY + 1;
    ShowChosenWheel();
  }
}

void TitleScreen::Begin(bool tutorial) {
  // A second click in the same update, before the buttons are disabled again, is not a second
  // start.
  if (mStarting) return;
  const int phrase = kFirstStartPhrase + Platform::rand() % kStartPhraseCount;
  mHead->Talk(phrase);
  mHost->PlaySample(PirateHead::PhraseSound(phrase));
  if (tutorial) {
    mHost->SetTutorialMode(true);
  } else {
    mHost->SetTutorialMode(false);
    mHost->SetDifficulty(mPendingDifficulty);
  }
  mStarting = true;
  mHost->FadeOutMusic();
}

void TitleScreen::Draw(Zestral::Graphics* g) {
  g->DrawImage(mResources->GetImage(IMAGE_INTROSCREEN), 0, 0);
  g->SetColor(kHeadingColor);
  if (mHost->WelcomeGreetingEnabled()) {
    Heading(g, "WELCOME TO", 39);
    Heading(g, "SALTMERE", 67);
  } else {
    Heading(g, "NEW GAME", 50);
  }
  g->SetColor(kHintColor);
  if (GetButton(TUTORIAL)->mVisible) {
    Hint(g, "First time players should try", 97);
    Hint(g, "the TUTORIAL before playing.", 117);
  } else {
    Hint(g, "Select your game options below.", 113);
  }
}

void TitleScreen::Heading(Zestral::Graphics* g, const char* text, int baseline) {
  DrawCentredText(g, mResources->GetFont(FONT_LARGE_SERIF), text, kTextCentreX, baseline);
}

void TitleScreen::Hint(Zestral::Graphics* g, const char* text, int baseline) {
  DrawCentredText(g, mResources->GetFont(FONT_SMALL_SERIF), text, kTextCentreX, baseline);
}

}  // namespace Saltmere
