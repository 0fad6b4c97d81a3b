#pragma once
#include <array>
#include <memory>

#include "framework/graphics/MemoryImage.h"

namespace Saltmere {

// The eight move arrows, one per one-cell step, made from the north-pointing arrow ("arrowvert",
// drawn into 31 x 41) and the north-east one ("arrowdiag", 32 x 32) by quarter turns.
using ArrowImages = std::array<std::unique_ptr<Zestral::MemoryImage>, 8>;

// Null images when a source is missing.
ArrowImages MakeArrowImages(Zestral::Image* vertical, Zestral::Image* diagonal);

// The arrow's index for the step (dx, dy), each -1..1; -1 for (0, 0) and anything else.
int ArrowIndex(int dx, int dy);

}  // namespace Saltmere
