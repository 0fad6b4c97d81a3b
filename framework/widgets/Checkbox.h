#pragma once
#include "framework/widgets/CheckboxListener.h"
#include "framework/widgets/Widget.h"

namespace Zestral {

class Image;

// A two-image check box; any click toggles it. Setting it from code notifies the listener just
// as a click does, so the owner keeps one path for both.
class Checkbox : public Widget {
 public:
  Checkbox(Image* uncheckedImage, Image* checkedImage, int id, CheckboxListener* listener);

  virtual void SetChecked(bool checked);
  virtual bool IsChecked() { return mChecked; }

  void Draw(Graphics* g) override;
  void MouseDown(int x, int y, int clickCount) override;

  int mId;
  CheckboxListener* mListener;
  bool mChecked = false;
  Image* mUncheckedImage;
  Image* mCheckedImage;
};

}  // namespace Zestral
