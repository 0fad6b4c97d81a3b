/*
 * Keeps one singly linked list of commands per order inside a fixed pool. Add appends to the tail
 * of its order's list, and Draw walks orders 0 to 255 in turn.
 */
#include "framework/font/RenderCommandQueue.h"

#include "framework/graphics/Graphics.h"

namespace Zestral {

RenderCommandQueue& RenderCommandQueue::Shared() {
  static RenderCommandQueue queue;
  return queue;
}

void RenderCommandQueue::Clear() {
  mUsed = 0;
  // Only the heads and tails need resetting; pool slots are overwritten when they are used again.
  for (int i = 0; i < 256; ++i) mHeads[i] = mTails[i] = nullptr;
}

bool RenderCommandQueue::Add(int order, const Command& command) {
  if (mUsed >= kPoolSize) return false;
  Command* slot = &mPool[mUsed++];
  *slot = command;
  slot->mNext = nullptr;
  // order indexes the list arrays without a check, so callers pass 0..255.
  if (mTails[order])
    mTails[order]->mNext = slot;
  else
    mHeads[order] = slot;
  mTails[order] = slot;
  return true;
}

void RenderCommandQueue::Draw(Graphics& g) const {
  Color saved = g.GetColor();
  for (Command* command : mHeads) {
    for (; command; command = command->mNext) {
      // Each command puts back the draw mode it changed, so one glyph's mode never carries over to
      // the next.
      DrawMode oldMode = g.GetDrawMode();
      if (command->mDrawMode != -1) g.SetDrawMode(static_cast<DrawMode>(command->mDrawMode));
      g.SetColor(command->mColor);
      if (command->mImage)
        g.DrawImage(command->mImage, command->mX, command->mY, command->mSrcRect);
      g.SetDrawMode(oldMode);
    }
  }
  g.SetColor(saved);
}

}  // namespace Zestral
