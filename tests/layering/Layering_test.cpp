// The layer order of Layers.txt holds for every library's links and every source's includes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One line of the layer list; its position is its layer, earlier lines being lower, since a
// library may only link ones listed before it.
struct Layer {
  std::string folder;
  std::string library;
};

// Gives an empty string when the file cannot be opened.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Text after '#' is dropped; lines with fewer than two words are skipped and words after the
// second are ignored.
std::vector<Layer> ReadLayers(const fs::path& file) {
  std::vector<Layer> layers;
  std::istringstream lines(ReadText(file));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    Layer layer;
    if (words >> layer.folder >> layer.library) layers.push_back(layer);
  }
  return layers;
}

// The index of the innermost listed folder holding a path relative to the source root; -1 when
// no listed folder holds it.
int LayerOfPath(const std::vector<Layer>& layers, const std::string& path) {
  // A folder holds a path only if the path continues with '/' right after it, so "low" holds
  // "low/Low.h" but neither "lower/x.h" nor "low"; the longest match wins, so "low/inner/Inner.h"
  // is in low/inner.
  int found = -1;
  size_t foundLength = 0;
  for (size_t i = 0; i < layers.size(); ++i) {
    const std::string& folder = layers[i].folder;
    if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
        path[folder.size()] == '/' && folder.size() > foundLength) {
      found = static_cast<int>(i);
      foundLength = folder.size();
    }
  }
  return found;
}

// Libraries not listed, such as ZLIB::ZLIB, give -1 and so are never at or above any listed layer.
int LayerOfLibrary(const std::vector<Layer>& layers, const std::string& name) {
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].library == name) return static_cast<int>(i);
  return -1;
}

// The words of each saltmere_library( ... ) call in a CMake file, comments removed.
std::vector<std::vector<std::string>> LibraryCalls(const std::string& cmakeText) {
  std::string text;
  std::istringstream lines(cmakeText);
  // Comments are removed line by line first so that an opener or ')' inside a comment is not taken
  // as code, as in the "# links low_lib" line of the test tree.
  for (std::string line; std::getline(lines, line);) text += line.substr(0, line.find('#')) + "\n";
  std::vector<std::vector<std::string>> calls;
  const std::string opener = "saltmere_library(";
  for (size_t at = text.find(opener); at != std::string::npos; at = text.find(opener, at)) {
    at += opener.size();
    // A call's words run up to the first ')' after its opener; the next search starts after this
    // opener.
    std::istringstream words(text.substr(at, text.find(')', at) - at));
    calls.emplace_back();
    for (std::string word; words >> word;) calls.back().push_back(word);
  }
  return calls;
}

// "lib links lib" for each listed library that links one listed at or above its own layer.
std::vector<std::string> LinkViolations(const fs::path& root, const std::vector<Layer>& layers) {
  std::vector<std::string> found;
  for (const Layer& layer : layers) {
    const fs::path cmake = root / layer.folder / "CMakeLists.txt";
    if (!fs::exists(cmake)) continue;
    for (const auto& call : LibraryCalls(ReadText(cmake))) {
      if (call.empty()) continue;
      // The first word is the library the call defines; its layer bounds everything it links.
      const int own = LayerOfLibrary(layers, call[0]);
      bool inLibs = false;
      for (size_t i = 1; i < call.size(); ++i) {
        // Only words after LIBS are checked, until SUBDIRS turns checking off; in "high_lib
        // SUBDIRS x LIBS low_lib" only low_lib is checked.
        if (call[i] == "LIBS" || call[i] == "SUBDIRS") {
          inLibs = call[i] == "LIBS";
        } else if (inLibs && LayerOfLibrary(layers, call[i]) >= own) {
          found.push_back(call[0] + " links " + call[i]);
        }
      }
    }
  }
  return found;
}

// The quoted includes of a source file.
std::vector<std::string> QuotedIncludes(const std::string& source) {
  std::vector<std::string> includes;
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    const size_t hash = line.find_first_not_of(" \t");
    // Leading spaces and tabs may come before the directive; angle-bracket includes have no quote
    // and are skipped.
    if (hash == std::string::npos || line.compare(hash, 9, "#include ") != 0) continue;
    const size_t open = line.find('"', hash);
    // close stays npos when there is no opening quote, so such a line adds nothing.
    const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    if (close != std::string::npos) includes.push_back(line.substr(open + 1, close - open - 1));
  }
  return includes;
}

// "file includes header" for each source in a listed folder that includes a header of a folder
// listed above its own, or a project header outside every listed folder (tools, tests).
std::vector<std::string> IncludeViolations(const fs::path& root, const std::vector<Layer>& layers) {
  std::vector<std::string> found;
  for (const Layer& layer : layers) {
    if (!fs::is_directory(root / layer.folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / layer.folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      // Relative to the root with forward slashes, the form the listed folders use.
      const std::string path = entry.path().lexically_relative(root).generic_string();
      const int own = LayerOfPath(layers, path);
      // A file in a listed subfolder is skipped here and checked when that subfolder's layer is
      // walked, so each file is checked once, against its innermost layer.
      if (own < 0 || &layers[own] != &layer) continue;  // a listed subfolder is walked as its own layer
      for (const std::string& header : QuotedIncludes(ReadText(entry.path()))) {
        const int target = LayerOfPath(layers, header);
        // A header outside every listed folder counts only if it exists under the root, so
        // relative or system headers like "High.h" pass while tools/Tool.h is flagged.
        if (target > own || (target < 0 && fs::exists(root / header)))
          found.push_back(path + " includes " + header);
      }
    }
  }
  return found;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "  " + line + "\n";
  return text;
}

// The source root and the layer list come from macros the test is compiled with.
const fs::path kRoot = SALTMERE_SOURCE_DIR;
const fs::path kLayers = fs::path(SALTMERE_TEST_DIR) / "Layers.txt";

TEST(Layering, EveryLibraryLinksOnlyLayersBelowIt) {
  const auto layers = ReadLayers(kLayers);
  // More than ten layers shows the list was found and read; an empty list would let the link check
  // pass with nothing checked.
  ASSERT_GT(layers.size(), 10u);
  const auto found = LinkViolations(kRoot, layers);
  EXPECT_TRUE(found.empty()) << Joined(found);
}

TEST(Layering, EverySourceIncludesOnlyItsOwnLayerAndThoseBelow) {
  const auto layers = ReadLayers(kLayers);
  const auto found = IncludeViolations(kRoot, layers);
  EXPECT_TRUE(found.empty()) << Joined(found);
}

// The checks on a small tree of their own, so that a broken check cannot pass silently.
class LayeringCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("layering_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    // A sound tree: low links only an unlisted library, low/inner includes its lower layer low,
    // and high links and includes low plus a relative header.
    Write("low/CMakeLists.txt", "saltmere_library(low_lib LIBS ZLIB::ZLIB)\n");
    Write("low/Low.h", "#include <vector>\n#include \"low/Other.h\"\n");
    Write("low/inner/Inner.h", "#include \"low/Low.h\"\n");
    Write("high/CMakeLists.txt", "# links low_lib\nsaltmere_library(high_lib SUBDIRS x\n  LIBS low_lib)\n");
    Write("high/High.cpp", "#include \"low/Low.h\"\n#include \"High.h\"\n");
    Write("tools/Tool.h", "");
    layers = {{"low", "low_lib"}, {"low/inner", "inner_lib"}, {"high", "high_lib"}};
  }
  void TearDown() override { fs::remove_all(root); }

  void Write(const std::string& name, const std::string& text) {
    fs::create_directories((root / name).parent_path());
    std::ofstream(root / name, std::ios::binary) << text;
  }

  fs::path root;
  std::vector<Layer> layers;
};

TEST_F(LayeringCheck, ASoundTreePasses) {
  EXPECT_EQ(LinkViolations(root, layers), std::vector<std::string>{});
  EXPECT_EQ(IncludeViolations(root, layers), std::vector<std::string>{});
}

TEST_F(LayeringCheck, FindsUpwardLinksAndIncludes) {
  // low_lib now links high_lib, above it, and itself, its own layer; ZLIB::ZLIB still passes.
  Write("low/CMakeLists.txt", "saltmere_library(low_lib\n  LIBS ZLIB::ZLIB high_lib low_lib)\n");
  // Leading spaces and a trailing comment still leave the include recognized; tools/Tool.h exists
  // but lies in no listed folder.
  Write("low/Low.cpp", "  #include \"high/High.h\"  // up\n#include \"tools/Tool.h\"\n");
  Write("low/inner/Inner.cpp", "#include \"low/Low.h\"\n#include \"high/High.h\"\n");
  EXPECT_EQ(LinkViolations(root, layers),
            (std::vector<std::string>{"low_lib links high_lib", "low_lib links low_lib"}));
  auto found = IncludeViolations(root, layers);
  // Sorted because the order of directory iteration is unspecified.
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"low/Low.cpp includes high/High.h",
                                             "low/Low.cpp includes tools/Tool.h",
                                             "low/inner/Inner.cpp includes high/High.h"}));
}

}  // namespace
