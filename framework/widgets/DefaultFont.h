#pragma once
#include <memory>
#include <string>

#include "framework/font/Font.h"

namespace Zestral {

// The system font a control falls back to when its owner gave it none: made on first need and
// kept in `font` from then on.
Font* EnsureDefaultFont(std::unique_ptr<Font>& font, const std::string& faceName, int pointSize,
                        bool bold);

}  // namespace Zestral
