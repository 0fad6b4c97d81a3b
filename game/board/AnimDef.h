#pragma once
#include <map>
#include <string>
#include <vector>

namespace Zestral {
class Image;
}

namespace Saltmere {

// One frame of an effect: its rectangle on the sheet image and how many board updates it stays.
struct AnimFrame {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int delay = 0;
};

// A named effect animation from "data\anims.txt". The sheet image belongs to the application's
// image map, never to the definition.
struct AnimDef {
  Zestral::Image* image = nullptr;
  std::vector<AnimFrame> frames;
  int hAnchor = 0;  // 0 centred, 1 right edge on the point, other values left edge
  int vAnchor = 0;  // 0 centred, 1 bottom row on the point, other values top edge
  bool loop = false;
};

// Name (case-sensitive) to definition. A std::map never moves its elements, so a pointer from
// GetAnim stays valid for as long as the map lives.
using AnimMap = std::map<std::string, AnimDef>;

// The definition stored under exactly `name`, or null.
AnimDef* GetAnim(AnimMap& anims, const std::string& name);

}  // namespace Saltmere
