#pragma once
#include <array>
#include <memory>

#include "framework/graphics/MemoryImage.h"

namespace Saltmere {

// The eight move arrows, one per one-cell step, made from the north-pointing "arrowvert" and the
// north-east-pointing "arrowdiag": each quarter turn clockwise gives the next direction. The
// application makes them while loading; the simulator makes its own the same way.
class MoveArrows {
 public:
  // Replaces the arrows with turned copies of the two images (nothing for a null one).
  void Make(Zestral::MemoryImage* vertical, Zestral::MemoryImage* diagonal,
            Zestral::MemoryImageRegistry* registry = nullptr);
  // The arrow of step (dx, dy), each -1..1 and not both 0; null for any other step or before
  // Make.
  Zestral::MemoryImage* Get(int dx, int dy) const;

 private:
  // Clockwise from north: N, NE, E, SE, S, SW, W, NW.
  std::array<std::unique_ptr<Zestral::MemoryImage>, 8> mArrows;
};

}  // namespace Saltmere
