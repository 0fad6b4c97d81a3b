#pragma once
#include <string>

namespace Zestral {
class Image;
}

namespace Saltmere {

// What the animation file reader needs of the application: its image map and its way of
// reporting a fatal failure. GameApp implements it; tests use a small fake.
class AnimDefHost {
 public:
  virtual ~AnimDefHost() = default;
  // The image stored in the image map under this bare name, or null.
  virtual Zestral::Image* FindImage(const std::string& name) = 0;
  // Loads "images\" + name, makes its display surface, adds it to the image map under `name`
  // and to the application's owned images. Null when it cannot be loaded.
  virtual Zestral::Image* LoadImage(const std::string& name) = 0;
  virtual void ShowFatalMessage(const std::string& text) = 0;
  virtual void RequestClose() = 0;
};

}  // namespace Saltmere
