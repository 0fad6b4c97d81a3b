#pragma once
#include <string>

namespace Zestral {

// The path of an image named in a descriptor: `name` taken inside the descriptor's folder,
// either separator accepted, written with '/'. "." is dropped and ".." leaves one folder; a name
// that would climb above the start of the descriptor's own path is refused (false), so a
// descriptor only reaches images beside it or in folders its own path names. A leading
// separator does not make the name absolute, and a name that ends in a folder is refused.
bool CombineFontImagePath(const std::string& descriptorFile, const std::string& name,
                          std::string& out);

}  // namespace Zestral
