/*
 * Finds an effect definition by exact name; null when absent.
 */
#include "game/board/AnimDef.h"

namespace Saltmere {

AnimDef* GetAnim(AnimMap& anims, const std::string& name) {
  auto it = anims.find(name);
  return it == anims.end() ? nullptr : &it->second;
}

}  // namespace Saltmere
