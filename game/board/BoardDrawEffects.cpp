// Effect frames: where each is drawn and in which mode.
#include "game/board/Board.h"
#include "game/board/BoardPainter.h"

namespace Saltmere {

namespace {

// 0 centres the frame on the point, 1 puts its last column (or row) on it, other values its
// first.
int Anchored(int point, int size, int anchor) {
  if (anchor == 0) return point - size / 2;
  if (anchor == 1) return point + 1 - size;
  return point;
}

}  // namespace

bool PlaceEffect(const Effect& effect, EffectPlacement& out) {
  const AnimDef* anim = effect.anim;
  // A definition without frames has nothing to show, and its frame index points at none.
  if (!anim || !anim->image || effect.frame < 0 ||
      effect.frame >= static_cast<int>(anim->frames.size()))
    return false;
  const AnimFrame& f = anim->frames[effect.frame];
  out.source = Zestral::Rect(f.x, f.y, f.width, f.height);
  const int h = anim->hAnchor, v = anim->vAnchor;
  if (!effect.wake) {
    out.x = effect.x - f.width / 2;
    out.y = effect.y - f.height / 2 - (v == 1 ? effect.frame : 0);
    out.mode = Zestral::DRAWMODE_ADDITIVE;
    return true;
  }
  out.x = Anchored(effect.x, f.width, h);
  out.y = Anchored(effect.y, f.height, v);
  out.mode = Zestral::DRAWMODE_NORMAL;
  if (h == 1 && v == 0) {
    out.y += effect.frame;  // sinks a pixel a frame
  } else if (h == 0 && v == 1) {
    out.x += effect.frame / 2;  // drifts behind the ship
    out.y += effect.frame / 2;
  } else if (h != 1 || v != 1) {
    out.mode = Zestral::DRAWMODE_ADDITIVE;
  }
  return true;
}

void BoardPainter::Effects(bool wakes) {
  for (const Effect& effect : mBoard.mEffects) {
    EffectPlacement place;
    if (effect.wake != wakes || !PlaceEffect(effect, place)) continue;
    mG.SetDrawMode(place.mode);
    mG.DrawImage(effect.anim->image, place.x, place.y, place.source);
  }
  mG.SetDrawMode(Zestral::DRAWMODE_NORMAL);
}

}  // namespace Saltmere
