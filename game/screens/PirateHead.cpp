/*
 * Animates the talking pirate head. Each update advances a lip-sync script for the current phrase,
 * two bobbing phases, a fade toward a target and random blinks. Talk starts a phrase from
 * kPhrases, whose pose durations count updates, and MouthFrame reads the pose in effect. Each step
 * that changes the picture calls Changed, which marks the widget dirty only while it is visible.
 * Draw offsets the head by the bobbing phases, tints it by the fade alpha, and overlays the mouth
 * frame and the closed eye.
 */
#include "game/screens/PirateHead.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/Graphics.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/screens/ScreenHost.h"
#include "platform/Rand.h"

namespace Saltmere {
namespace {

struct MouthPose {
  int frame;     // 0 closed .. 4 widest
  int duration;  // updates; 0 ends the phrase
};

// One phrase's lip-sync, timed to its recording.
struct Phrase {
  int sound;
  // Holds up to 22 poses; a pose with duration 0 ends the phrase, and no slot after it is read.
  MouthPose poses[22];
};

// Each phrase opens with {0, 1}, so the first update after Talk moves on to the first real pose.
const Phrase kPhrases[PirateHead::TALK_COUNT] = {
    {SOUND_TALK_WELCOMETOSALTMERE,
     {{0, 1}, {2, 13}, {4, 8}, {1, 9}, {2, 11}, {4, 8}, {1, 12}, {3, 13}, {2, 13}, {4, 7},
      {1, 7}, {2, 12}, {1, 7}, {0, 6}, {4, 7}, {2, 18}, {4, 12}, {4, 16}, {0, 0}}},
    {SOUND_TALK_DAVYJONESLOCKER,
     {{0, 1}, {3, 10}, {2, 8}, {0, 13}, {3, 8}, {2, 13}, {3, 5}, {2, 11}, {1, 9}, {2, 14},
      {1, 10}, {3, 18}, {2, 13}, {1, 8}, {3, 6}, {2, 14}, {4, 10}, {1, 7}, {4, 17}, {1, 26},
      {0, 0}}},
    {SOUND_TALK_LANDLUBBER,
     {{0, 1}, {3, 11}, {1, 8}, {3, 7}, {2, 14}, {4, 17}, {1, 7}, {2, 7}, {1, 5}, {2, 10},
      {4, 7}, {0, 9}, {2, 9}, {1, 5}, {2, 13}, {1, 15}, {4, 25}, {1, 8}, {0, 0}}},
    {SOUND_TALK_WALKTHEPLANK,
     {{0, 1}, {3, 9}, {2, 21}, {1, 10}, {3, 8}, {2, 13}, {1, 11}, {3, 12}, {2, 29}, {1, 9},
      {4, 27}, {0, 0}}},
    {SOUND_TALK_ARRMATEY,
     {{0, 1}, {4, 5}, {2, 41}, {1, 17}, {3, 5}, {2, 13}, {1, 6}, {2, 11}, {1, 11}, {0, 0}}},
    {SOUND_TALK_HOISTSAIL,
     {{0, 1}, {3, 8}, {2, 12}, {1, 8}, {0, 7}, {1, 8}, {2, 32}, {1, 10}, {3, 6}, {2, 41},
      {1, 15}, {4, 26}, {1, 20}, {0, 0}}},
    {SOUND_TALK_ALLHANDS,
     {{0, 1}, {3, 18}, {2, 18}, {4, 20}, {3, 22}, {2, 22}, {3, 8}, {4, 8}, {1, 25}, {0, 0}}},
    {SOUND_TALK_AYEAYE,
     {{0, 1}, {2, 11}, {1, 8}, {2, 12}, {1, 8}, {3, 7}, {2, 5}, {1, 5}, {4, 27}, {1, 25},
      {0, 0}}},
};

// Index 0 has no image, so a closed mouth draws no overlay.
const int kMouthImages[PirateHead::LAST_MOUTH_FRAME + 1] = {
    -1, IMAGE_PIRATEMOUTH2, IMAGE_PIRATEMOUTH3, IMAGE_PIRATEMOUTH4, IMAGE_PIRATEMOUTH5};

constexpr double kTwoPi = 6.28318;
constexpr int kBobInterval = 6;
constexpr double kPhaseAStep = 0.08, kPhaseBStep = 0.2;
constexpr double kFadeStep = 0.01;
constexpr int kEyeOpenAtLeast = 280;   // updates before a blink may come
constexpr int kEyeClosedAtLeast = 51;  // updates before it may open again
constexpr int kEyeChance = 10;         // 1 in 10 per update once allowed
// Where the art puts the mouth and the closed eye on the head image.
constexpr int kMouthX = 72, kMouthY = 141;
constexpr int kEyeX = 63, kEyeY = 95;

// Brings a growing phase back within one turn by subtracting; the phases here only ever increase.
double Wrapped(double phase) {
  while (phase > kTwoPi) phase -= kTwoPi;
  return phase;
}

}  // namespace

PirateHead::PirateHead(GameResources* resources, PirateHeadHost* host)
    : mResources(resources), mHost(host) {
  mHasTransparencies = true;  // the title and the side panel show around it and through it
}

int PirateHead::PhraseSound(int talkId) {
  // -1 for an id outside the table.
  return talkId >= 0 && talkId < TALK_COUNT ? kPhrases[talkId].sound : -1;
}

void PirateHead::Talk(int talkId) {
  // Out-of-range ids are ignored and leave any current phrase running.
  if (talkId < 0 || talkId >= TALK_COUNT) return;
  mTalking = true;
  mTalkId = talkId;
  mTalkStep = 0;
  mCountdown = kPhrases[talkId].poses[0].duration;
}

int PirateHead::MouthFrame() const {
  return mTalking ? kPhrases[mTalkId].poses[mTalkStep].frame : 0;
}

void PirateHead::Update() {
  Widget::Update();
  StepTalk();
  StepBobbing();
  StepFade();
  StepEye();
}

// Hidden through a game, the head goes on bobbing; marking it dirty then would redraw the side
// panel and the menu it overlaps for nothing. Becoming visible marks it dirty anyway.
void PirateHead::Changed() {
  if (mVisible) MarkDirty();
}

void PirateHead::StepTalk() {
  // The countdown holds the updates left for the current pose: a duration of 13 keeps the pose for
  // 13 updates, advancing once the count falls below 1.
  if (!mTalking || --mCountdown >= 1) return;
  ++mTalkStep;
  mCountdown = kPhrases[mTalkId].poses[mTalkStep].duration;
  // Reaching the terminating pose stops talking, after which MouthFrame returns 0.
  if (mCountdown == 0) mTalking = false;
  Changed();
}

void PirateHead::StepBobbing() {
  // Bobbing advances only when mUpdateCount is a multiple of 6: phase A by 0.08 and phase B by
  // 0.2.
  if (mUpdateCount % kBobInterval != 0) return;
  mPhaseA = Wrapped(mPhaseA + kPhaseAStep);
  mPhaseB = Wrapped(mPhaseB + kPhaseBStep);
  Changed();
}

void PirateHead::StepFade() {
  if (mFadeTarget > 0 && mAlpha < 1.0) {
    // At 0.01 per update, a full fade in or out takes 100 updates; a zero target leaves alpha
    // where it is.
    mAlpha = std::min(1.0, mAlpha + kFadeStep);
    Changed();
  } else if (mFadeTarget < 0 && mAlpha > 0.0) {
    mAlpha = std::max(0.0, mAlpha - kFadeStep);
    Changed();
  }
}

void PirateHead::StepEye() {
  const int since = mUpdateCount - mLastEyeChange;
  // The eye stays open for more than 280 updates and closed for at least 51, then changes with a 1
  // in 10 chance on each update.
  const bool mayChange = mEyeClosed ? since >= kEyeClosedAtLeast : since > kEyeOpenAtLeast;
  if (!mayChange || Platform::rand() % kEyeChance != 0) return;
  mEyeClosed = !mEyeClosed;
  mLastEyeChange = mUpdateCount;
  Changed();
}

void PirateHead::Draw(Zestral::Graphics* g) {
  // Nothing draws when the head is nearly transparent or while the how-to-play screen is shown.
  if (mAlpha < 0.001 || mHost->HowToPlayShowing()) return;
  // x = 4 + trunc(4 sin A) and y = 8 + trunc(8 sin B), so the head moves within 0..8 and 0..16
  // pixels.
  const int x = 4 - static_cast<int>(std::sin(mPhaseA) * -4);
  const int y = 8 - static_cast<int>(std::sin(mPhaseB) * -8);
  if (mAlpha < 1.0) {
    // Below full alpha, images are tinted white at that alpha; for example 0.5 gives 127.
    g->SetColorizeImages(true);
    g->SetColor(Zestral::Color(255, 255, 255, static_cast<int>(mAlpha * 255)));
  }
  DrawHead(g, x, y);
  // Cleared every time, so later drawing is not tinted.
  g->SetColorizeImages(false);
}

void PirateHead::DrawHead(Zestral::Graphics* g, int x, int y) {
  if (Zestral::Image* head = mResources->GetImage(IMAGE_PIRATEHEAD)) g->DrawImage(head, x, y);
  const int frame = MouthFrame();
  if (frame > 0) {
    if (Zestral::Image* mouth = mResources->GetImage(kMouthImages[frame]))
      g->DrawImage(mouth, x + kMouthX, y + kMouthY);
  }
  // The closed eye shows only at full alpha, so no blink appears during a fade.
  if (mEyeClosed && mAlpha >= 1.0) {
    if (Zestral::Image* eye = mResources->GetImage(IMAGE_PIRATEEYE))
      g->DrawImage(eye, x + kEyeX, y + kEyeY);
  }
}

}  // namespace Saltmere
