#pragma once
#include <string>

namespace Zestral {

// What an edit field tells its owner, and what the owner may veto, by the field's id.
class EditListener {
 public:
  virtual ~EditListener() = default;

  // Enter was pressed.
  virtual void EditTextEntered(int /*id*/, const std::string& /*text*/) {}
  // May this virtual key be processed?
  virtual bool AcceptKey(int /*id*/, int /*key*/) { return true; }
  // May this character be processed?
  virtual bool AcceptChar(int /*id*/, char /*c*/) { return true; }
  // May the text become this? Asked after every edit; false puts the old text back.
  virtual bool AcceptText(int /*id*/, const std::string& /*text*/) { return true; }
};

}  // namespace Zestral
