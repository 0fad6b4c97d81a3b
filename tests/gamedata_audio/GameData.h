// Where the tests find the shipped game data, and the game's sound table.
#pragma once

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

inline std::filesystem::path GameDataDir() {
  const char* dir = std::getenv("SALTMERE_DATA_DIR");
  return dir && *dir ? std::filesystem::path(dir)
                     : std::filesystem::path(SALTMERE_SOURCE_DIR) / "gamedata";
}

struct SoundEntry {
  const char* name;
  double lipSyncSeconds;  // 0 for effects; a phrase lasts as long as its mouth sequence
};

// The game's sound table, in id order.
constexpr std::array<SoundEntry, 23> kSounds{{
    {"click", 0}, {"moveevil", 0}, {"movegood", 0}, {"boom", 0}, {"explode", 0},
    {"explode2", 0}, {"bonusdig", 0}, {"bonusgraves", 0}, {"whirlout", 0}, {"whirlin", 0},
    {"sink", 0}, {"reappear", 0}, {"bonusship", 0}, {"monster", 0},
    {"talkdavyjoneslocker", 2.21}, {"talkwelcometosaltmere", 1.80}, {"talkarrmatey", 1.10},
    {"talkwalktheplank", 1.50}, {"talklandlubber", 1.78}, {"talkhoistsail", 1.94},
    {"talkallhands", 1.42}, {"talkayeaye", 1.09}, {"bonuslose", 0},
}};

// The sound loader's file forms, in the order it tries them.
constexpr std::array<const char*, 4> kSoundForms{".wav", ".mp3", ".ogg", ".au"};

// The shipped file of a sound: the first form the loader would find, or empty.
inline std::filesystem::path SoundPath(const std::string& name) {
  for (const char* ext : kSoundForms) {
    std::filesystem::path p = GameDataDir() / "sounds" / (name + ext);
    if (std::filesystem::exists(p)) return p;
  }
  return {};
}
