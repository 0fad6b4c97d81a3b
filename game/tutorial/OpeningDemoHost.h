#pragma once
#include <string>

#include "game/board/BoardTypes.h"
#include "game/board/GameIds.h"

namespace Saltmere {

// What the opening demonstration needs of the application. Signatures shared with BoardHost are
// identical, so one override serves both.
class OpeningDemoHost {
 public:
  virtual ~OpeningDemoHost() = default;
  virtual void PlaySample(SoundId id) = 0;
  // Null when there is no animation of that name.
  virtual const AnimDef* GetAnim(const std::string& name) = 0;
  // The start button was released: make the board (MakeBoard(host, false)) in the
  // demonstration's place and carry on with the new game. The demonstration is removed and
  // deleted by the application (deferred: this runs inside the button's click).
  virtual void StartPlaying() = 0;
};

}  // namespace Saltmere
