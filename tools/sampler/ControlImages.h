#pragma once
#include <memory>

namespace Zestral {

class MemoryImage;

// Pictures for the controls page, drawn in code: a nine-cell frame for dialogs and dialog
// buttons, the faces of an image button, the two states of a check box, a slider's track of
// three cells and its thumb.
struct ControlImages {
  ControlImages();
  ~ControlImages();

  std::unique_ptr<MemoryImage> mDialogFrame;
  std::unique_ptr<MemoryImage> mButtonFrame;
  std::unique_ptr<MemoryImage> mButtonFace;
  std::unique_ptr<MemoryImage> mButtonOver;
  std::unique_ptr<MemoryImage> mButtonDown;
  std::unique_ptr<MemoryImage> mUnchecked;
  std::unique_ptr<MemoryImage> mChecked;
  std::unique_ptr<MemoryImage> mTrack;
  std::unique_ptr<MemoryImage> mThumb;
};

}  // namespace Zestral
