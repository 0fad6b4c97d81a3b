#pragma once
#include <memory>

#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "framework/widgets/Widget.h"

namespace Saltmere {

class GameResources;
class LoadingHost;

// The first screen: the title picture with a gold progress bar filling while the loading thread
// works, sparkles over the sky, the version, and "CLICK HERE TO PLAY!" once all is loaded.
class LoadingScreen : public Zestral::Widget, public Zestral::ButtonListener {
 public:
  static constexpr int PLAY_LINK_ID = 1;
  static constexpr int SPARKLE_COUNT = 25;
  static constexpr int SPARKLE_CELS = 14;

  struct Sparkle {
    int x, y;
    int cel;  // 0..13
  };

  LoadingScreen(GameResources* resources, LoadingHost* host);
  ~LoadingScreen() override;

  // The play link has been offered.
  bool IsDone() const { return mDone; }
  double ShownProgress() const { return mShownProgress; }
  Zestral::HyperlinkWidget* PlayLink() { return mPlayLink.get(); }

  void AttachedToManager(Zestral::WidgetManager* manager) override;
  void DetachedFromManager(Zestral::WidgetManager* manager) override;
  void Update() override;
  void Draw(Zestral::Graphics* g) override;
  void ButtonClicked(int id) override;

  Sparkle mSparkles[SPARKLE_COUNT];

 private:
  void MakePlayLink();
  void CheckProgress();
  void StepSparkles();
  void DrawProgressBar(Zestral::Graphics* g);
  void DrawVersion(Zestral::Graphics* g);
  void DrawSparkles(Zestral::Graphics* g);

  GameResources* mResources;
  LoadingHost* mHost;
  std::unique_ptr<Zestral::HyperlinkWidget> mPlayLink;
  double mShownProgress = 0.0;
  bool mDone = false;
};

}  // namespace Saltmere
