#pragma once

namespace Zestral {

class MemoryImage;

// The set of live memory images, kept by the application (it walks them, for example, when the
// display is set up again). Graphics knows only this interface, so images can be made without an
// application (tests pass none).
class MemoryImageRegistry {
 public:
  virtual void AddMemoryImage(MemoryImage* image) = 0;
  virtual void RemoveMemoryImage(MemoryImage* image) = 0;

 protected:
  ~MemoryImageRegistry() = default;
};

}  // namespace Zestral
