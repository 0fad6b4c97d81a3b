// The opening demonstration's widget and its script.
#include "game/tutorial/OpeningDemo.h"

#include <algorithm>

#include "framework/widgets/DialogButton.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/board/SeaAnimation.h"

namespace Saltmere {

namespace {

// The script runs on every other update, so one cell's move spans 80 updates.
constexpr int SAIL_TICKS = 40;  // script ticks for one cell (the board takes 42 pixels of 3)
// Fading from 255 to 0 takes 26 script ticks, and the last step is clamped.
constexpr int FADE_STEP = 10;
// Pause after the pirates' move before the next phase.
constexpr int WAIT_TICKS = 14;
// Heading steps in each whirlpool phase.
constexpr int SPIN_TICKS = 40;

// The ship's scripted offsets and the crimson pirate's steps in phases 1..5.
constexpr Step kShipOffsets[5] = {{1, 0}, {0, 0}, {1, 0}, {1, -1}, {0, 0}};
// Indexed by mPhase - 1, like kShipOffsets.
constexpr Step kCrimsonSteps[5] = {{0, -1}, {-1, -1}, {0, -1}, {0, -1}, {0, 0}};

// Moves at most `most` toward `to` without overshooting, so Toward(210, 200, 2) gives 208 and
// Toward(201, 200, 2) gives 200.
int Toward(int from, int to, int most) { return from + std::clamp(to - from, -most, most); }

int Centre(int cell, int offset) { return CELL_PIXELS * cell + offset; }

// The current and next cell are equal and the heading matches its target, so the ship stands at
// rest.
EnemyShip ShipOn(ShipKind kind, int x, int y, int heading) {
  EnemyShip s;
  s.kind = kind;
  s.x = s.nextX = x;
  s.y = s.nextY = y;
  s.heading = s.targetHeading = heading;
  return s;
}

}  // namespace

OpeningDemo::OpeningDemo(GameResources& resources, OpeningDemoHost& host)
    : mResources(resources), mHost(host) {
  mStartButton = std::make_unique<Zestral::DialogButton>(resources.GetImage(IMAGE_DBUTTONWOOD),
                                                         START_BUTTON_ID, this);
  mStartButton->mLabel = "Click Here to Start!";
  mStartButton->SetFont(resources.GetFont(FONT_SMALL_SERIF));
  mStartButton->SetColor(0, Zestral::Color(255, 226, 60));
  mStartButton->SetColor(1, Zestral::Color(255, 226, 60));
  ResetScene();
}

OpeningDemo::~OpeningDemo() {
  // The button is owned here, so it must leave any manager it is still in before it is destroyed.
  if (mStartButton->mWidgetManager) mStartButton->mWidgetManager->RemoveWidget(mStartButton.get());
}

void OpeningDemo::ResetScene() {
  mShip = ShipOn(PIRATE, 5, 5, HEADING_SOUTH);
  // Each pair gives a pirate's starting cell as (x, y).
  const int pirates[PIRATES][2] = {{1, 0}, {1, 8}, {8, 1}, {6, 1}};
  for (int i = 0; i < PIRATES; ++i)
    mPirates[i] = Actor{ShipOn(PIRATE, pirates[i][0], pirates[i][1], HEADING_EAST), false};
  mCrimson = Actor{ShipOn(CRIMSON_PIRATE, 10, 9, HEADING_EAST), false};
  mPointerX = mPointerY = 210;
  mPhase = mStep = 0;
  mFade = 255;
  mShotTimer = mWaitTimer = mSpinTimer = mMoveTicks = 0;
  mEffects.clear();
  // Resetting the count also resets the odd/even rhythm of the script ticks.
  mUpdateCount = 0;  // the film's clock: every loop animates alike
}

void OpeningDemo::Resize(int x, int y, int width, int height) {
  Widget::Resize(x, y, width, height);
  mStartButton->Resize(256, 425, 300, 30);
}

void OpeningDemo::AttachedToManager(Zestral::WidgetManager* manager) {
  Widget::AttachedToManager(manager);
  manager->AddWidget(mStartButton.get());
}

void OpeningDemo::DetachedFromManager(Zestral::WidgetManager* manager) {
  manager->RemoveWidget(mStartButton.get());
  Widget::DetachedFromManager(manager);
}

void OpeningDemo::ButtonPressed(int id) {
  if (id == START_BUTTON_ID) mHost.PlaySample(SOUND_CLICK);
}

void OpeningDemo::ButtonClicked(int id) {
  if (id == START_BUTTON_ID) mHost.StartPlaying();
}

OpeningDemo::Caption OpeningDemo::CaptionOf(int phase) {
  static const Caption kCaptions[] = {
      {"Move your ship by clicking", "on an adjacent square."},
      {"Fire cannons by clicking", "directly on your ship!"},
      {"Pirates are stupid! Lure them", "into colliding with islands..."},
      {"", "...or even each other!"},
      {"Pirate bosses are smarter! You", "must use your cannons on them."},
      {"If you're stuck, sail into a whirlpool!", "You'll reappear at a random square."}};
  // Phases 7 and 8 reuse the sixth caption through min, so phase 8 maps to index 5. Phases 0 and 9
  // get none.
  if (phase < 1 || phase > 8) return {"", ""};
  return kCaptions[std::min(phase, 6) - 1];
}

void OpeningDemo::AddEffect(const std::string& name, int x, int y) {
  AddEffectTo(mEffects, mHost.GetAnim(name), name, x, y, false);
}

void OpeningDemo::Update() {
  Widget::Update();
  TickEffectList(mEffects);
  AnimateWater({mWaterX, mWaterY, mWaterSpeedX, mWaterSpeedY});
  ++mShip.bobPhase;
  for (Actor& p : mPirates) ++p.ship.bobPhase;
  ++mCrimson.ship.bobPhase;
  // The script advances only on odd updates, at half rate.
  if (mUpdateCount % 2 == 1) AdvanceScript();
  MarkDirty();
}

void OpeningDemo::AdvanceScript() {
  switch (mPhase) {
    case 0:
      mFade = std::max(0, mFade - FADE_STEP);
      if (mFade == 0) mPhase = 1;
      break;
    case 6:
      EscapeStep();
      break;
    case 7:
    case 8:
      SpinStep();
      break;
    // Fades back up to 255, and ResetScene then sets phase 0, which fades in again.
    case LAST_PHASE:
      mFade = std::min(255, mFade + FADE_STEP);
      if (mFade == 255) ResetScene();
      break;
    // Phases 1..5.
    default:
      LessonStep();
      break;
  }
}

// Valid only in phases 1..5.
Step OpeningDemo::ShipTarget() const { return kShipOffsets[mPhase - 1]; }

void OpeningDemo::LessonStep() {
  // Step holds the target cell here, not an offset.
  const Step target{mShip.x + ShipTarget().dx, mShip.y + ShipTarget().dy};
  switch (mStep) {
    case 0:
    case 1:
    case 2:
      PointerStep(target);
      break;
    case 3:
      ShipStep(ShipTarget());
      break;
    case 4:
      ShotStep();
      break;
    case 5:
      // Waits 15 script ticks after the shot.
      if (++mWaitTimer >= 15) mStep = 6;
      break;
    case 6:
      PiratesStep();
      break;
    default:
      AfterPiratesStep();
      break;
  }
}

// The pointer travels to the target cell, presses (moving a few pixels down and right) and lets
// go (moving back).
void OpeningDemo::PointerStep(Step target) {
  // The pointer aims at the cell's top-left pixel.
  const int tx = CELL_PIXELS * target.dx, ty = CELL_PIXELS * target.dy;
  if (mStep == 0) {
    mPointerX = Toward(mPointerX, tx, 2);
    mPointerY = Toward(mPointerY, ty, 2);
    if (mPointerX == tx && mPointerY == ty) mStep = 1;
  } else if (mStep == 1) {
    // The press moves diagonally three pixels past the target, and the click sounds on the fourth
    // tick.
    if (mPointerY < ty + 3) {
      ++mPointerX;
      ++mPointerY;
    } else {
      mHost.PlaySample(SOUND_CLICK);
      mStep = 2;
    }
  } else {
    mPointerX = Toward(mPointerX, tx, 1);
    mPointerY = Toward(mPointerY, ty, 1);
    if (mPointerX == tx && mPointerY == ty) mStep = 3;
  }
}

void OpeningDemo::ShipStep(Step offset) {
  // A zero offset means firing: no move, go straight to the shot.
  if (offset == Step{}) {
    mShotTimer = 0;
    mHost.PlaySample(SOUND_BOOM);
    mStep = 4;
    return;
  }
  // mMoveTicks of zero marks the first tick of a move.
  if (mMoveTicks == 0) {
    StartSailing(mShip, offset);
    mHost.PlaySample(SOUND_MOVEGOOD);
  }
  const bool arrived = MoveTick();
  Sail(mShip, arrived);
  // After the move, the shot and the wait are skipped.
  if (arrived) mStep = 6;
}

void OpeningDemo::StartSailing(EnemyShip& ship, Step step) {
  ship.nextX = ship.x + step.dx;
  ship.nextY = ship.y + step.dy;
  // A zero step keeps the current heading.
  if (step != Step{}) ship.heading = ship.targetHeading = HeadingOfStep(step.dx, step.dy);
}

bool OpeningDemo::MoveTick() {
  // True on the 40th tick, and the counter is reset for the next move.
  if (++mMoveTicks < SAIL_TICKS) return false;
  mMoveTicks = 0;
  return true;
}

void OpeningDemo::Sail(EnemyShip& ship, bool arrived) {
  if (!arrived) {
    // Progress runs 1..39 during the move.
    ship.progress = mMoveTicks;
    return;
  }
  ship.x = ship.nextX;
  ship.y = ship.nextY;
  ship.progress = 0;
}

void OpeningDemo::ShotStep() {
  // The timer reaches 40 on the 20th tick and passes 119 on the 60th.
  mShotTimer += 2;
  if (mPhase == 5 && mShotTimer == 40) {
    mHost.PlaySample(SOUND_EXPLODE2);
    AddEffect("EXPLODE", Centre(9, 20), Centre(5, 20));
    mCrimson.removed = true;
  }
  // The shot still flies until the timer passes 119.
  if (mShotTimer <= 119) return;
  if (mPhase == 2) {
    mHost.PlaySample(SOUND_EXPLODE2);
    AddEffect("EXPLODE", Centre(6, 20), Centre(2, 20));
    AddEffect("SPLASH", Centre(6, 18), Centre(8, 18));
    mPirates[3].removed = true;
  } else if (mPhase == 5) {
    AddEffect("SPLASH", Centre(5, 18), Centre(1, 18));
  }
  mWaitTimer = 0;
  mStep = 5;
}

void OpeningDemo::PiratesStep() {
  if (mMoveTicks == 0) {
    // The crimson pirate follows its script, while each pirate closes one cell on both axes toward
    // the ship.
    if (!mCrimson.removed) StartSailing(mCrimson.ship, kCrimsonSteps[mPhase - 1]);
    for (Actor& p : mPirates) {
      if (!p.removed)
        StartSailing(p.ship, Step{Sign(mShip.x - p.ship.x), Sign(mShip.y - p.ship.y)});
    }
    mHost.PlaySample(SOUND_MOVEEVIL);
  }
  const bool arrived = MoveTick();
  if (!mCrimson.removed) Sail(mCrimson.ship, arrived);
  for (Actor& p : mPirates)
    if (!p.removed) Sail(p.ship, arrived);
  // All ships share mMoveTicks and arrive together.
  if (!arrived) return;
  mWaitTimer = 0;
  if (mPhase == 3 || mPhase == 4) {
    mHost.PlaySample(SOUND_EXPLODE);
    AddEffect("EXPLODE", Centre(mPhase == 3 ? 7 : 5, 20), Centre(4, 20));
  }
  mStep = 7;
}

void OpeningDemo::AfterPiratesStep() {
  ++mWaitTimer;
  // Marked on every tick of the wait, which changes nothing after the first.
  if (mPhase == 3) mPirates[2].removed = true;  // P3 ran onto the island
  if (mPhase == 4) {                            // P1 and P2 collided
    mPirates[0].removed = mPirates[1].removed = true;
    // A full wait here makes phase 4 advance on this same tick.
    mWaitTimer = WAIT_TICKS;
  }
  if (mWaitTimer >= WAIT_TICKS) {
    ++mPhase;
    mStep = 0;
  }
}

// Phase 6: north-east to the whirlpool in the corner (10, 0).
void OpeningDemo::EscapeStep() {
  if (mMoveTicks == 0) {
    // Sails diagonally until x is 10, then north. From (8, 4) it goes to (9, 3), (10, 2), (10, 1)
    // and (10, 0).
    StartSailing(mShip, Step{mShip.x < 10 ? 1 : 0, mShip.y > 0 ? -1 : 0});
    mHost.PlaySample(SOUND_MOVEGOOD);
  }
  const bool arrived = MoveTick();
  Sail(mShip, arrived);
  // Reaching row 0 starts the spin.
  if (arrived && mShip.y == 0) {
    mHost.PlaySample(SOUND_WHIRLOUT);
    mSpinTimer = 0;
    ++mPhase;
  }
}

// Phase 7 spins the ship away in the whirlpool; it reappears on (2, 7) and phase 8 unwinds it.
void OpeningDemo::SpinStep() {
  // Phase 7 turns the heading forward one step each tick, and phase 8 turns it back, modulo
  // HEADING_COUNT.
  mShip.heading = (mShip.heading + (mPhase == 7 ? 1 : HEADING_COUNT - 1)) % HEADING_COUNT;
  if (++mSpinTimer < SPIN_TICKS) return;
  mSpinTimer = 0;
  if (mPhase == 7) {
    mShip = ShipOn(PIRATE, 2, 7, HEADING_EAST);
    mHost.PlaySample(SOUND_WHIRLIN);
  }
  // Phase 8 ends in LAST_PHASE, the fade out.
  ++mPhase;
}

}  // namespace Saltmere
