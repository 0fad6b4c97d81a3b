/*
 * Answers, for a tutorial step number, whether it waits for NEXT or for one action given as an
 * offset from the ship; a step in neither list gets false from both.
 */
#include "game/board/TutorialSteps.h"

namespace Saltmere {

bool TutorialWaitsForNext(int step) {
  return step == 0 || step == 3 || step == 11 || step == 12 || step == 13;
}

bool TutorialExpectedAction(int step, Step& offset) {
  switch (step) {
    case 1:
    case 9:
      offset = {0, 1};  // south
      return true;
    case 2:
    case 10:
      offset = {0, 0};  // fire
      return true;
    case 4:
      offset = {1, 0};  // east
      return true;
    case 5:
    case 6:
    case 7:
    case 8:
      offset = {1, 1};  // south-east
      return true;
    default:
      return false;
  }
}

}  // namespace Saltmere
