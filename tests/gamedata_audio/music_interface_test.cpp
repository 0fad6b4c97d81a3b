// The shipped module played the way the game plays it: loaded through the framework's music
// interface and started at each cue order, mixed by the headless audio engine for a minute.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "framework/sound/MixerMusicInterface.h"
#include "platform/audio/AudioEngine.h"
#include "platform/headless/HeadlessAudio.h"

namespace {

constexpr int kSong = 0;
constexpr int kFramesPerUpdate = Platform::MIX_RATE / 100;
constexpr int kUpdatesPerMinute = 60 * 100;
constexpr int kQuiet = 30;  // in 16-bit sample units: below this the mix counts as silent

// Cue order -> whether it plays once (a jingle) rather than looping.
const std::map<int, bool> kCueIsJingle = {
    {0, false},  {1, false},  {2, false},  {3, false},  {4, false},  {5, false},
    {6, false},  {7, false},  {8, false},  {9, false},  {10, false}, {12, true},
    {14, true},  {16, true},  {18, true},  {20, false}, {22, false}, {25, false},
    {28, false}, {31, false}, {32, false}, {33, false}, {34, false},
};

struct Heard {
  bool playedThrough = true;  // the song reported itself playing on every update
  double lastSound = 0;       // seconds
};

Heard PlayCue(Zestral::MixerMusicInterface& music, Platform::HeadlessAudio& out, int cue) {
  music.PlayMusic(kSong, cue, false);
  Heard heard;
  for (int update = 0; update < kUpdatesPerMinute; ++update) {
    music.Update();
    for (int16_t s : out.Pull(kFramesPerUpdate)) {
      if (std::abs(s) > kQuiet) heard.lastSound = update / 100.0;
    }
    heard.playedThrough = heard.playedThrough && music.IsPlaying(kSong);
  }
  music.StopMusic(kSong);
  return heard;
}

TEST(MusicThroughInterface, EveryCuePlaysForAMinuteAsMoodOrJingle) {
  auto engine = Platform::AudioEngine::OpenHeadless();
  ASSERT_TRUE(engine && engine->Headless());
  Zestral::MixerMusicInterface music(*engine);
  ASSERT_TRUE(music.LoadMusic(kSong, "music\\game.it"));
  for (const auto& [cue, jingle] : kCueIsJingle) {
    Heard heard = PlayCue(music, *engine->Headless(), cue);
    EXPECT_TRUE(heard.playedThrough) << "order " << cue << " stopped: a section must never end";
    if (jingle) {
      EXPECT_GT(heard.lastSound, 1.0) << "order " << cue;
      EXPECT_LT(heard.lastSound, 10.0) << "order " << cue << " should rest in silence";
    } else {
      EXPECT_GT(heard.lastSound, 59.0) << "order " << cue << " fell silent";
    }
  }
}

}  // namespace
