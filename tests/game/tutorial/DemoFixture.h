#pragma once
#include <string>
#include <vector>

#include "game/tutorial/OpeningDemo.h"
#include "tests/game/tutorial/Pictures.h"
#include "tools/sim/SimAnims.h"

namespace Saltmere {

// The application as the demonstration reaches it: the game's animations, a log of the rest.
class DemoHost : public OpeningDemoHost {
 public:
  DemoHost() { anims.LoadFile(); }
  void PlaySample(SoundId id) override { log.push_back("sound " + std::to_string(id)); }
  const AnimDef* GetAnim(const std::string& name) override { return anims.Find(name); }
  void StartPlaying() override { log.push_back("start_playing"); }

  SimAnims anims;
  std::vector<std::string> log;
};

// The demonstration placed where the game places it.
class DemoTest : public ::testing::Test {
 protected:
  DemoTest() { demo.Resize(173, 0, 467, 480); }

  // Runs the film until its phase is `phase` (and, if given, its step `step`).
  void RunTo(int phase, int step = -1) {
    for (int i = 0; i < 20000; ++i) {
      if (demo.mPhase == phase && (step < 0 || demo.mStep == step)) return;
      demo.Update();
    }
    FAIL() << "the film never reached phase " << phase << " step " << step;
  }
  void DrawInto(Picture& picture) {
    Zestral::Graphics g(&picture.image);
    demo.Draw(&g);
  }

  DataResources resources;
  DemoHost host;
  OpeningDemo demo{resources, host};
};

}  // namespace Saltmere
