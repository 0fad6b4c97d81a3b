/*
 * Fills a temporary folder with sound files and other files, and checks that FindSoundNames gives
 * boom, click, dig and roar, each once and sorted, without the cached_ file, the sub.ogg folder,
 * LOUD.OGG, notes.txt or the bare .ogg.
 */
#include "tools/sampler/SoundFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(SoundFiles, ListsEachPlayableNameOnceSortedAndSkipsCachesAndOtherFiles) {
  const fs::path dir = fs::temp_directory_path() / ("saltmere-soundfiles-" + std::to_string(::getpid()));
  fs::create_directories(dir / "sub.ogg");
  for (const char* f : {"boom.ogg", "boom.wav", "click.wav", "dig.au", "roar.mp3", "cached_boom.wav",
                        "LOUD.OGG", "notes.txt", ".ogg"})
    std::ofstream(dir / f) << "x";
  // boom appears only once although both boom.ogg and boom.wav exist.
  EXPECT_EQ(Zestral::FindSoundNames(dir.string()),
            (std::vector<std::string>{"boom", "click", "dig", "roar"}));
  fs::remove_all(dir);
  EXPECT_TRUE(Zestral::FindSoundNames(dir.string()).empty()) << "a missing folder offers none";
}

}  // namespace
