#pragma once
#include "framework/widgets/Widget.h"

namespace Saltmere {

class GameResources;
class PirateHeadHost;

// The talking pirate head beside the title and the game over screen: it fades in and out, bobs
// gently, blinks now and then and moves its lips to the phrase it is given.
class PirateHead : public Zestral::Widget {
 public:
  static constexpr int TALK_COUNT = 8;
  static constexpr int LAST_MOUTH_FRAME = 4;

  PirateHead(GameResources* resources, PirateHeadHost* host);

  // Starts the lip-sync of phrase `talkId` (0..7; others are ignored). The caller plays the
  // phrase's sound (PhraseSound) with it.
  void Talk(int talkId);
  bool IsTalking() const { return mTalking; }
  // The SoundId of phrase `talkId`, or -1 outside 0..7.
  static int PhraseSound(int talkId);
  // The mouth frame (0 closed .. 4) shown now.
  int MouthFrame() const;

  void Update() override;
  void Draw(Zestral::Graphics* g) override;

  double mAlpha = 0.0;
  int mFadeTarget = 0;  // 1 fade in, -1 fade out, 0 hold
  double mPhaseA = 0.0, mPhaseB = 0.0;
  bool mTalking = false;
  int mTalkId = 0;
  int mTalkStep = 0;
  int mCountdown = 0;
  bool mEyeClosed = false;
  int mLastEyeChange = 0;

 private:
  void Changed();
  void StepTalk();
  void StepBobbing();
  void StepFade();
  void StepEye();
  void DrawHead(Zestral::Graphics* g, int x, int y);

  GameResources* mResources;
  PirateHeadHost* mHost;
};

}  // namespace Saltmere
