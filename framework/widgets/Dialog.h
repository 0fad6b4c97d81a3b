#pragma once
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/Widget.h"

namespace Zestral {

// A panel the application keeps by id (ZestralApp's dialog map); a modal one becomes the widget
// manager's base modal widget while it is open.
class Dialog : public Widget, public ButtonListener {
 public:
  Dialog(int id, bool modal) : mId(id), mIsModal(modal) {}

  virtual bool IsModal() { return mIsModal; }

  int mId;
  bool mIsModal;
};

}  // namespace Zestral
