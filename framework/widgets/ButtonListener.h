#pragma once

namespace Zestral {

// What a button tells its owner, by the button's id. A control never owns its listener.
class ButtonListener {
 public:
  virtual ~ButtonListener() = default;

  virtual void ButtonPressed(int id, int /*clickCount*/) { ButtonPressed(id); }
  virtual void ButtonPressed(int /*id*/) {}
  // Released over itself.
  virtual void ButtonClicked(int /*id*/) {}
  // Once per update while held down with the mouse over it.
  virtual void ButtonHeldTick(int /*id*/) {}
};

}  // namespace Zestral
