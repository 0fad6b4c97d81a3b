// The music module, played from every order the game starts it at: each section keeps to its own
// orders for a minute, moods keep playing and jingles fall silent, and the mix is loud but
// unclipped. Rendered with libopenmpt, the player behind the game's music interface.
#include <gtest/gtest.h>
#include <libopenmpt/libopenmpt.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "tests/gamedata_audio/GameData.h"

namespace {

enum class Kind { Mood, Jingle };

// Orders the game starts the music at, and whether each loops or plays once.
const std::map<int, Kind> kCues = {
    {0, Kind::Mood},   {1, Kind::Mood},    {2, Kind::Mood},    {3, Kind::Mood},
    {4, Kind::Mood},   {5, Kind::Mood},    {6, Kind::Mood},    {7, Kind::Mood},
    {8, Kind::Mood},   {9, Kind::Mood},    {10, Kind::Mood},   {12, Kind::Jingle},
    {14, Kind::Jingle}, {16, Kind::Jingle}, {18, Kind::Jingle}, {20, Kind::Mood},
    {22, Kind::Mood},  {25, Kind::Mood},   {28, Kind::Mood},   {31, Kind::Mood},
    {32, Kind::Mood},  {33, Kind::Mood},   {34, Kind::Mood},
};

constexpr int kRate = 11025;  // enough to follow the orders and the level
constexpr double kMinute = 60;
constexpr float kSilence = 1e-3f;

struct Playback {
  std::set<int> orders;
  double seconds = 0;
  double firstReturn = -1;  // when the cue's own order came round again
  double lastSound = 0;
  double peak = 0;
};

Playback PlayFrom(openmpt::module& mod, int cue) {
  mod.set_position_order_row(cue, 0);
  Playback run;
  std::vector<float> buffer(2 * 512);
  bool left = false;
  long frames = 0;
  while (frames < kRate * kMinute) {
    std::size_t got = mod.read_interleaved_stereo(kRate, 512, buffer.data());
    if (got == 0) break;
    for (std::size_t i = 0; i < 2 * got; ++i) {
      float v = std::fabs(buffer[i]);
      run.peak = std::max(run.peak, double(v));
      if (v > kSilence) run.lastSound = double(frames + long(i / 2)) / kRate;
    }
    frames += long(got);
    int order = mod.get_current_order();
    run.orders.insert(order);
    left = left || order != cue;
    if (left && order == cue && run.firstReturn < 0) run.firstReturn = double(frames) / kRate;
  }
  run.seconds = double(frames) / kRate;
  return run;
}

class MusicModule : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(GameDataDir() / "music" / "game.it", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    mod_ = new openmpt::module(bytes);
    mod_->set_repeat_count(-1);  // the game loops its music for ever
  }
  // A minute from every cue, rendered once per test program on first use.
  static const std::map<int, Playback>& Runs() {
    if (runs_.empty()) {
      for (const auto& [cue, kind] : kCues) runs_[cue] = PlayFrom(*mod_, cue);
    }
    return runs_;
  }
  static void TearDownTestSuite() {
    delete mod_;
    mod_ = nullptr;
  }
  static openmpt::module* mod_;
  static std::map<int, Playback> runs_;
};

openmpt::module* MusicModule::mod_ = nullptr;
std::map<int, Playback> MusicModule::runs_;

TEST_F(MusicModule, IsAnImpulseTrackerModuleHoldingEveryCueOrder) {
  EXPECT_EQ(mod_->get_metadata("type"), "it");
  ASSERT_GT(mod_->get_num_orders(), kCues.rbegin()->first);
  for (const auto& [cue, kind] : kCues) {
    int pattern = mod_->get_order_pattern(cue);
    EXPECT_TRUE(pattern >= 0 && pattern < mod_->get_num_patterns()) << "order " << cue;
  }
}

TEST_F(MusicModule, EverySectionPlaysAMinuteWithoutEnteringAnother) {
  std::map<int, int> owner;  // order -> the cue whose section played it
  for (const auto& [cue, run] : Runs()) {
    EXPECT_GE(run.seconds, kMinute) << "order " << cue << " came to an end";
    for (int order : run.orders) {
      EXPECT_TRUE(order == cue || !kCues.count(order))
          << "order " << cue << " ran into the section at order " << order;
      auto [it, fresh] = owner.emplace(order, cue);
      EXPECT_TRUE(fresh || it->second == cue)
          << "orders " << it->second << " and " << cue << " share order " << order;
    }
  }
}

TEST_F(MusicModule, MoodsKeepPlayingWithLoopsOfTwentySecondsOrMore) {
  for (const auto& [cue, kind] : kCues) {
    if (kind != Kind::Mood) continue;
    const Playback& run = Runs().at(cue);
    EXPECT_GT(run.lastSound, kMinute - 1) << "order " << cue << " fell silent";
    EXPECT_TRUE(run.firstReturn < 0 || run.firstReturn >= 20)
        << "order " << cue << " loops after " << run.firstReturn << " s";
  }
}

TEST_F(MusicModule, JinglesPlayOnceAndRest) {
  for (const auto& [cue, kind] : kCues) {
    if (kind != Kind::Jingle) continue;
    const Playback& run = Runs().at(cue);
    EXPECT_GT(run.lastSound, 1.0) << "order " << cue << " is too short to hear";
    EXPECT_LT(run.lastSound, 10.0) << "order " << cue << " does not fall silent";
  }
}

TEST_F(MusicModule, MixIsLoudWithoutClipping) {
  double loudest = 0;
  for (const auto& [cue, run] : Runs()) {
    EXPECT_LE(run.peak, 1.0) << "order " << cue << " clips";
    loudest = std::max(loudest, run.peak);
  }
  EXPECT_GT(loudest, 0.7) << "the music is mixed too quietly";
}

}  // namespace
