#pragma once
#include <memory>

namespace Zestral {

class DDImage;
class DDInterface;
class MemoryImage;

// Pictures the sampler draws without any art files: an opaque checkerboard (a display-surface
// image), a disc with a soft alpha edge (blended in memory), and a pointer for the software
// cursor.
std::unique_ptr<DDImage> MakeCheckerImage(DDInterface* display, int size, int cell);
std::unique_ptr<MemoryImage> MakeDiscImage(int diameter);
std::unique_ptr<MemoryImage> MakePointerImage();

}  // namespace Zestral
