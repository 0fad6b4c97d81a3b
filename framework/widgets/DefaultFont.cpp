/*
 * Makes the system font only when the slot is empty, so a font already set is kept.
 */
#include "framework/widgets/DefaultFont.h"

#include "framework/font/SysFont.h"

namespace Zestral {

Font* EnsureDefaultFont(std::unique_ptr<Font>& font, const std::string& faceName, int pointSize,
                        bool bold) {
  if (!font) font = std::make_unique<SysFont>(faceName, pointSize, bold);
  return font.get();
}

}  // namespace Zestral
