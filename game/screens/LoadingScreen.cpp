/*
 * Runs the loading screen. It polls the host for progress on every fourth update and draws a gold
 * bar for it. Once loading is complete it shows the hidden "CLICK HERE TO PLAY!" link and tells
 * the host. Meanwhile a fixed set of sparkles cycles through animation cels over the title art,
 * and each one jumps to a random spot when its cycle ends. The link is a separate widget that
 * joins and leaves the widget manager with the screen.
 */
#include "game/screens/LoadingScreen.h"

#include <algorithm>
#include <string>

#include "framework/font/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/screens/ScreenHost.h"
#include "game/screens/ScreenText.h"
#include "platform/Rand.h"

namespace Saltmere {
namespace {

const char* const kPlayText = "CLICK HERE TO PLAY!";
const Zestral::Color kPlayColor(255, 255, 0);
constexpr int kScreenWidth = 640;
constexpr int kPlayLinkY = 375, kPlayLinkHeight = 24;
constexpr int kProgressInterval = 4, kSparkleInterval = 8;
// Sparkles stay over the sky and the name.
constexpr int kSparkleLeft = 19, kSparkleXRange = 595;
constexpr int kSparkleTop = 7, kSparkleYRange = 97;
constexpr int kSparkleSize = 20;
constexpr int kAnchorX = 10, kAnchorY = 351;
constexpr int kBarX = 153, kBarY = 407, kBarWidth = 321, kBarHeight = 24;
constexpr int kLogoX = 518, kLogoY = 362, kLogoUrlY = 459;
constexpr int kVersionX = 537, kVersionBaseline = 221;

void PlaceSparkle(LoadingScreen::Sparkle& sparkle) {
  sparkle.x = kSparkleLeft + Platform::rand() % kSparkleXRange;
  sparkle.y = kSparkleTop + Platform::rand() % kSparkleYRange;
}

}  // namespace

LoadingScreen::LoadingScreen(GameResources* resources, LoadingHost* host)
    : mResources(resources), mHost(host) {
  for (int i = 0; i < SPARKLE_COUNT; ++i) {
    PlaceSparkle(mSparkles[i]);
    // The starting cels are staggered by index so the sparkles do not all restart at once.
    mSparkles[i].cel = i % SPARKLE_CELS;
  }
  MakePlayLink();
}

LoadingScreen::~LoadingScreen() = default;

void LoadingScreen::MakePlayLink() {
  mPlayLink = std::make_unique<Zestral::HyperlinkWidget>(PLAY_LINK_ID, this);
  mPlayLink->mLabel = kPlayText;
  mPlayLink->mColor = kPlayColor;
  // The hover colour equals the normal colour, so the link does not change under the mouse.
  mPlayLink->mOverColor = kPlayColor;
  Zestral::Font* font = mResources->GetFont(FONT_MAIN);
  mPlayLink->SetFont(font);
  const int width = font ? font->StringWidth(kPlayText) : 0;
  // Centres the link across the 640-pixel width. Without a font it is 0 wide and sits at x 320.
  mPlayLink->Resize((kScreenWidth - width) / 2, kPlayLinkY, width, kPlayLinkHeight);
  mPlayLink->mHasTransparencies = true;  // text over the bar
  mPlayLink->SetVisible(false);
}

void LoadingScreen::AttachedToManager(Zestral::WidgetManager* manager) {
  Widget::AttachedToManager(manager);
  manager->AddWidget(mPlayLink.get());
}

void LoadingScreen::DetachedFromManager(Zestral::WidgetManager* manager) {
  manager->RemoveWidget(mPlayLink.get());
  Widget::DetachedFromManager(manager);
}

void LoadingScreen::Update() {
  Widget::Update();
  // Progress is polled only until loading is done, while the sparkles keep stepping after that.
  if (mUpdateCount % kProgressInterval == 0 && !mDone) CheckProgress();
  if (mUpdateCount % kSparkleInterval == 0) StepSparkles();
}

// Both conditions: the fraction is capped at 1 before the thread's last steps have run.
void LoadingScreen::CheckProgress() {
  mShownProgress = mHost->LoadingProgress();
  if (mShownProgress == 1.0 && mHost->LoadingThreadDone()) {
    mDone = true;
    mPlayLink->SetVisible(true);
    mHost->PlayLinkOffered();
  }
  MarkDirty();
}

void LoadingScreen::StepSparkles() {
  for (Sparkle& sparkle : mSparkles) {
    // A sparkle past its last cel starts over at cel 0 in a new random place, with x in 19..613
    // and y in 7..103.
    if (++sparkle.cel < SPARKLE_CELS) continue;
    sparkle.cel = 0;
    PlaceSparkle(sparkle);
  }
  MarkDirty();
}

void LoadingScreen::ButtonClicked(int id) {
  // Clicks are ignored until loading is done.
  if (id == PLAY_LINK_ID && mDone) mHost->PlayChosen();
}

void LoadingScreen::Draw(Zestral::Graphics* g) {
  g->DrawImage(mResources->GetImage(IMAGE_TITLE), 0, 0);
  g->DrawImage(mResources->GetImage(IMAGE_ANCHOR), kAnchorX, kAnchorY);
  DrawProgressBar(g);
  g->DrawImage(mResources->GetImage(IMAGE_QUILLFOXLOGO), kLogoX, kLogoY);
  g->DrawImage(mResources->GetImage(IMAGE_QUILLFOXURL), kLogoX, kLogoUrlY);
  DrawVersion(g);
  // Sparkles are drawn last, so they add over the title art and the version text.
  DrawSparkles(g);
}

void LoadingScreen::DrawProgressBar(Zestral::Graphics* g) {
  // Kept to 0..1 (not a number counts as 0): the bar's image is only so wide.
  const double fraction = mShownProgress > 0.0 ? std::min(mShownProgress, 1.0) : 0.0;
  const double shown = mDone ? 1.0 : fraction;
  // The width is truncated: a fraction of 0.5 draws 160 of the 321 pixels. Once loading is done
  // the bar is full, whatever the last fraction was.
  const int width = static_cast<int>(shown * kBarWidth);
  if (width > 0)
    g->DrawImage(mResources->GetImage(IMAGE_GOLDBAR), kBarX, kBarY,
                 Zestral::Rect(0, 0, width, kBarHeight));
}

void LoadingScreen::DrawVersion(Zestral::Graphics* g) {
  g->SetColor(Zestral::Color(255, 255, 255));
  DrawCentredText(g, mResources->GetFont(FONT_SMALL_SERIF), "Version " + mHost->ProductVersion(),
                  kVersionX, kVersionBaseline);
}

void LoadingScreen::DrawSparkles(Zestral::Graphics* g) {
  Zestral::Image* sparkles = mResources->GetImage(IMAGE_SMSPARKLE);
  // Additive mode brightens what lies under each sparkle. Normal mode is restored afterwards so
  // later drawing is unaffected.
  g->SetDrawMode(Zestral::DRAWMODE_ADDITIVE);
  for (const Sparkle& sparkle : mSparkles)
    g->DrawImage(sparkles, sparkle.x, sparkle.y,
                 Zestral::Rect(sparkle.cel * kSparkleSize, 0, kSparkleSize, kSparkleSize));
  g->SetDrawMode(Zestral::DRAWMODE_NORMAL);
}

}  // namespace Saltmere
