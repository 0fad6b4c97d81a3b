#pragma once
#include <string>

#include "game/board/AnimDef.h"
#include "game/screens/AnimDefHost.h"

namespace Saltmere {

// Reads an animation file ("data\anims.txt" for the game) into `anims`, loading the sheet images
// through `host`. False, after a fatal message and a close request, when the file cannot be
// opened or a sheet image cannot be loaded (reading stops there).
//
// Two choices the format leaves open:
// - A definition that ends up without any frame, or without an image, is removed once reading
//   ends, so the board never starts an effect that has nothing to show.
// - A line longer than 255 characters is skipped whole, like any other line the format does not
//   know; reading goes on with the next line.
bool ReadAnimDefs(const std::string& fileName, AnimMap& anims, AnimDefHost& host);

// The same rules on text already in memory (used by the file reader and the fuzzer).
bool ParseAnimDefs(const std::string& text, AnimMap& anims, AnimDefHost& host);

}  // namespace Saltmere
