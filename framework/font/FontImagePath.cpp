/*
 * Resolves an image name from a font descriptor against the descriptor's folder. Both paths are
 * split into parts, "." and ".." are applied, and the parts are joined again with '/'.
 */
#include "framework/font/FontImagePath.h"

#include <vector>

namespace Zestral {

namespace {

// Splits on either separator and keeps empty parts, so "a//b/" gives "a", "", "b", "", and ""
// gives one empty part; the result is never empty, which the pop_back and back calls below rely
// on.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '/' || c == '\\') {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

}  // namespace

bool CombineFontImagePath(const std::string& descriptorFile, const std::string& name,
                          std::string& out) {
  std::vector<std::string> folder = SplitPath(descriptorFile);
  folder.pop_back();  // the descriptor's own file name
  bool absolute =
      !descriptorFile.empty() && (descriptorFile[0] == '/' || descriptorFile[0] == '\\');
  std::vector<std::string> nameParts = SplitPath(name);
  // The name must end in a file, not in a folder.
  if (nameParts.back().empty() || nameParts.back() == "." || nameParts.back() == "..") return false;
  std::vector<std::string> kept;
  for (const std::string& part : folder)
    if (!part.empty() && part != ".") kept.push_back(part);
  for (const std::string& part : nameParts) {
    if (part.empty() || part == ".") continue;
    if (part != "..") {
      kept.push_back(part);
    } else if (!kept.empty() && kept.back() != "..") {
      kept.pop_back();
    } else {
      return false;
    }
  }
  out.clear();
  for (const std::string& part : kept) {
    // Only an absolute descriptor path gets a leading '/'.
    if (absolute || !out.empty()) out += '/';
    out += part;
  }
  return true;
}

}  // namespace Zestral
