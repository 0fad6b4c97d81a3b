/*
 * A check box drawn from two images that flips on each mouse-down. SetChecked stores the state,
 * tells the listener and redraws even when the state is unchanged. Draw draws nothing when the
 * chosen image is null.
 */
#include "framework/widgets/Checkbox.h"

#include "framework/graphics/Graphics.h"

namespace Zestral {

Checkbox::Checkbox(Image* uncheckedImage, Image* checkedImage, int id, CheckboxListener* listener)
    : mId(id), mListener(listener), mUncheckedImage(uncheckedImage), mCheckedImage(checkedImage) {
  mShowFinger = true;
}

void Checkbox::SetChecked(bool checked) {
  mChecked = checked;
  if (mListener) mListener->CheckboxToggled(mId, mChecked);
  MarkDirty();
}

void Checkbox::Draw(Graphics* g) {
  Image* image = mChecked ? mCheckedImage : mUncheckedImage;
  if (image) g->DrawImage(image, 0, 0);
}

void Checkbox::MouseDown(int x, int y, int clickCount) {
  Widget::MouseDown(x, y, clickCount);
  SetChecked(!mChecked);
}

}  // namespace Zestral
