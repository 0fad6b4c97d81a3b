#pragma once
#include "framework/graphics/Color.h"
#include "framework/graphics/Rect.h"

namespace Zestral {

class Graphics;
class Image;

// The glyph draws of one text, sorted into 256 order values and drawn lowest order first, each
// order in the sequence its glyphs were queued. The storage is one fixed pool shared by every
// font, so laying out text allocates nothing; text is drawn from one thread at a time.
class RenderCommandQueue {
 public:
  static constexpr int kPoolSize = 4096;

  struct Command {
    Image* mImage;
    int mX;
    int mY;
    Rect mSrcRect;
    int mDrawMode;  // -1: the context's own
    Color mColor;
    Command* mNext;
  };

  // The one queue all fonts share.
  static RenderCommandQueue& Shared();

  void Clear();
  // False, and nothing queued, once the pool is used up.
  bool Add(int order, const Command& command);
  // Draws every queued glyph through `g`, which is left with the colour it had.
  void Draw(Graphics& g) const;

 private:
  Command mPool[kPoolSize];
  int mUsed = 0;
  Command* mHeads[256] = {};
  Command* mTails[256] = {};
};

}  // namespace Zestral
