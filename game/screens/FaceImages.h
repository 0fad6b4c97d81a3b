#pragma once
#include <memory>

#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/Rect.h"

namespace Saltmere {

// Button faces made from the art at build time. Each returns null when an image it needs is.

// `area` of `source` as an image of its own.
std::unique_ptr<Zestral::MemoryImage> CutImage(Zestral::Image* source, const Zestral::Rect& area);
// `area` of `base` with `labelArea` of `label` drawn over it, top-left corners together.
std::unique_ptr<Zestral::MemoryImage> LayeredImage(Zestral::Image* base, const Zestral::Rect& area,
                                                   Zestral::Image* label,
                                                   const Zestral::Rect& labelArea);

}  // namespace Saltmere
