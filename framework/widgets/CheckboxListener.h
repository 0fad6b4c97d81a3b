#pragma once

namespace Zestral {

// What a check box tells its owner, by the check box's id.
class CheckboxListener {
 public:
  virtual ~CheckboxListener() = default;
  virtual void CheckboxToggled(int /*id*/, bool /*checked*/) {}
};

}  // namespace Zestral
