#pragma once

namespace Zestral {
class Font;
class Image;
}  // namespace Zestral

namespace Saltmere {

// The application's tables as the board and the screens read them: the 88 images by ImageId,
// the seven fonts by FontId and the eight move arrows. Nothing here is owned by the caller.
class GameResources {
 public:
  virtual ~GameResources() = default;

  // Null when the image or font is not loaded (the simulator without art, a failed load).
  virtual Zestral::Image* GetImage(int imageId) = 0;
  virtual Zestral::Font* GetFont(int fontId) = 0;
  // The move arrow for the one-cell step (dx, dy), each -1..1 and not both 0; null before the
  // loading thread made the arrows, or for any other step.
  virtual Zestral::Image* GetArrowImage(int dx, int dy) = 0;
};

}  // namespace Saltmere
