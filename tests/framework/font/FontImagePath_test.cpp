/*
 * Checks CombineFontImagePath, which resolves an image name against the folder of its descriptor.
 * Both slash kinds are accepted and normalised to '/', and "." and ".." steps are folded. A
 * leading slash on the name is still taken relative to that folder. Names that are empty, end in a
 * folder, or climb above the descriptor's folder are refused.
 */
#include "framework/font/FontImagePath.h"

#include <gtest/gtest.h>

namespace Zestral {
namespace {

TEST(FontImagePath, NamesAreTakenInsideTheDescriptorsFolder) {
  struct Case {
    const char* mDescriptor;
    const char* mName;
    const char* mExpected;  // null: refused
  };
  const Case cases[] = {
      {"data/fonts/f.txt", "a.png", "data/fonts/a.png"},
      {"data\\fonts\\f.txt", "..\\img\\a.png", "data/img/a.png"},
      {"data/fonts\\f.txt", "img/../b", "data/fonts/b"},
      {"data/f.txt", "img/..", nullptr},
      {"data/f.txt", "img/", nullptr},
      {"f.txt", "a.png", "a.png"},
      {"f.txt", "sub//./a.png", "sub/a.png"},
      {"data/f.txt", "/a.png", "data/a.png"},
      {"/abs/dir/f.txt", "../x.png", "/abs/x.png"},
      {"../data/f.txt", "../x", "../x"},
      {"f.txt", "../a.png", nullptr},
      {"data/f.txt", "../../a.png", nullptr},
      {"../f.txt", "../a.png", nullptr},
      {"/f.txt", "../x.png", nullptr},
      {"data/f.txt", "", nullptr},
      {"data/f.txt", "..", nullptr},
  };
  for (const Case& c : cases) {
    std::string path;
    bool ok = CombineFontImagePath(c.mDescriptor, c.mName, path);
    EXPECT_EQ(ok, c.mExpected != nullptr) << c.mDescriptor << " + " << c.mName;
    // Checking mExpected as well avoids building a string from null when a refused case was
    // wrongly accepted.
    if (ok && c.mExpected) {
      EXPECT_EQ(path, c.mExpected) << c.mDescriptor << " + " << c.mName;
    }
  }
}

}  // namespace
}  // namespace Zestral
