#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/font/FontHost.h"
#include "framework/font/ImageFont.h"
#include "framework/graphics/MemoryImage.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/board/ArrowImages.h"

namespace Zestral {
class DDInterface;
}

namespace Saltmere {

// The game's own images, fonts and move arrows from its data folder, as the application's
// tables hold them. Everything is read on first use, so a script that never draws reads none
// of it. A file that cannot be read leaves a null entry and a message in Messages().
class SimResources : public GameResources, public Zestral::FontHost {
 public:
  SimResources();
  ~SimResources() override;

  // From now on images are made as the application makes them: display images whose opaque or
  // keyed pictures get a display surface. The display must outlive this object's images.
  void UseDisplay(Zestral::DDInterface* display) { mDisplay = display; }

  Zestral::Image* GetImage(int imageId) override;
  Zestral::Font* GetFont(int fontId) override;
  Zestral::Image* GetArrowImage(int dx, int dy) override;

  void ShowFatalMessage(const std::string& text) override { mMessages.push_back(text); }
  const std::vector<std::string>& Messages() const { return mMessages; }

 private:
  Zestral::MemoryImage* Table(int imageId);

  std::array<std::unique_ptr<Zestral::MemoryImage>, IMAGE_COUNT> mImages;
  std::array<bool, IMAGE_COUNT> mTried{};
  std::array<std::unique_ptr<Zestral::ImageFont>, FONT_COUNT> mFonts;
  Zestral::DDInterface* mDisplay = nullptr;
  ArrowImages mArrows;
  bool mArrowsMade = false;
  std::vector<std::string> mMessages;
};

}  // namespace Saltmere
