#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/board/AnimDef.h"
#include "game/screens/AnimDefHost.h"

namespace Zestral {
class MemoryImage;
}

namespace Saltmere {

// The effect animations the simulator's board plays: the game's own "data\anims.txt" with its
// sheets when the game's data is there, else a small built-in table.
class SimAnims : public AnimDefHost {
 public:
  SimAnims();
  ~SimAnims() override;

  // Reads the animation file in place of the built-in table. False (keeping the table) when it
  // is missing or cannot be read; the reason is in Messages().
  bool LoadFile(const std::string& fileName = "data\\anims.txt");
  const AnimDef* Find(const std::string& name);
  void Define(const std::string& name, const AnimDef& anim) { mAnims[name] = anim; }
  const std::vector<std::string>& Messages() const { return mMessages; }

  // The table used without a file: the board's six effects, EXPLODE and SPLASH centred so that
  // they hold up play, the others anchored so that they do not.
  static AnimMap BuiltIn();

  Zestral::Image* FindImage(const std::string& name) override;
  Zestral::Image* LoadImage(const std::string& name) override;
  void ShowFatalMessage(const std::string& text) override { mMessages.push_back(text); }
  void RequestClose() override {}

 private:
  AnimMap mAnims;
  std::map<std::string, std::unique_ptr<Zestral::MemoryImage>> mImages;
  std::vector<std::string> mMessages;
};

}  // namespace Saltmere
