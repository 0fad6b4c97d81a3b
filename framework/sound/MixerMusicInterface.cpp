/*
 * Plays songs, each kept under an id, through the platform mixer: a song is either a module loaded
 * from a file or a decoded sample played on a voice. The load calls build a Song and register it,
 * releasing any module or voice the id held before. Play, stop, pause and fade calls only change a
 * song's state. Update must be called regularly to step each fading song's volume and push the
 * level to the mixer: the kind's scale times the master volume times the song's volume.
 */
#include "framework/sound/MixerMusicInterface.h"
#include <cmath>
#include "framework/sound/MusicSampleLoader.h"
#include "platform/Files.h"
#include "platform/FreeMemory.h"

namespace Zestral {
namespace {

// Sample voices take a 0..255 channel volume, which the mixer wants in hundredths of a decibel.
int ChannelVolumeToDb(int volume) {
  // The logarithm of zero has no finite value, so zero and below map to silence.
  if (volume <= 0) return Platform::SILENT_VOLUME;
  // Full volume 255 gives 0; 128 gives 2000 x log10(0.502), about -599; anything above 255 is
  // treated as 255.
  return static_cast<int>(std::lround(2000.0 * std::log10(std::min(volume, 255) / 255.0)));
}

}  // namespace

MixerMusicInterface::MixerMusicInterface(Platform::AudioEngine& engine) : mixer_(engine.GetMixer()) {}

MixerMusicInterface::~MixerMusicInterface() {
  for (auto& [id, song] : songs_) Forget(song);
}

MixerMusicInterface::Song* MixerMusicInterface::Find(int songId) {
  auto it = songs_.find(songId);
  return it == songs_.end() ? nullptr : &it->second;
}

double MixerMusicInterface::SongVolume(int songId) const {
  auto it = songs_.find(songId);
  return it == songs_.end() ? 0.0 : it->second.volume;
}

void MixerMusicInterface::Register(int songId, Song song) {
  // LoadMusic has already called ModuleOf by now, so reloading the same file under the same id
  // shares the old module before the old song is forgotten here.
  if (Song* old = Find(songId)) Forget(*old);
  songs_[songId] = std::move(song);
}

void MixerMusicInterface::Forget(Song& song) {
  if (song.module) mixer_.RemoveModule(song.module);
  if (song.voice) mixer_.RemoveVoice(song.voice);
  song.module = song.voice = 0;
}

// Two songs of one module (faded against each other) read and check the file once; each still
// plays on its own.
int MixerMusicInterface::ModuleOf(const std::string& fileName) {
  // Only an exact match of the name string counts, so two spellings of one path read the file
  // twice.
  for (const auto& [id, song] : songs_) {
    if (song.module && song.moduleFile == fileName) return mixer_.ShareModule(song.module);
  }
  std::vector<uint8_t> bytes;
  if (!Platform::ReadFile(fileName, bytes)) return 0;
  return mixer_.AddModule(bytes.data(), bytes.size());
}

bool MixerMusicInterface::LoadMusic(int songId, const std::string& fileName) {
  Song song;
  song.module = ModuleOf(fileName);
  if (!song.module) return false;
  song.moduleFile = fileName;
  Register(songId, std::move(song));
  return true;
}

bool MixerMusicInterface::LoadSample(int songId, const std::string& fileName, bool loop) {
  Song song;
  song.sample = LoadMusicSample(fileName);
  if (!song.sample) return false;
  song.loop = loop;
  Register(songId, std::move(song));
  return true;
}

bool MixerMusicInterface::LoadSampleWithIntro(int songId, const std::string& introFile,
                                              const std::string& loopFile) {
  const auto intro = LoadMusicSample(introFile);
  const auto loop = LoadMusicSample(loopFile);
  if (!intro || !loop) return false;
  Song song;
  song.sample = JoinIntroAndLoop(*intro, *loop);
  if (!song.sample) return false;
  song.loop = true;  // the joined sample exists to loop its second part
  Register(songId, std::move(song));
  return true;
}

int MixerMusicInterface::EffectiveVolume(const Song& song) const {
  const int scale = song.module ? MODULE_SCALE : SAMPLE_SCALE;
  // A master volume of 0.5 and a song volume of 0.5 give a quarter of the scale, truncated toward
  // zero.
  return static_cast<int>(std::trunc(scale * masterVolume_ * song.volume));
}

void MixerMusicInterface::ApplyVolume(Song& song) {
  // A module takes the level directly; a voice gets it through ChannelVolumeToDb, which silences
  // zero and caps at 255.
  if (song.module) mixer_.SetModuleVolume(song.module, EffectiveVolume(song));
  else if (song.voice) mixer_.SetVolume(song.voice, ChannelVolumeToDb(EffectiveVolume(song)));
}

// A sample song restarts on a fresh voice, as a sound channel that is played again would.
void MixerMusicInterface::StartSample(Song& song) {
  if (song.voice) mixer_.RemoveVoice(song.voice);
  song.voice = mixer_.AddVoice(song.sample->Frames());
  song.paused = false;
  ApplyVolume(song);
  mixer_.Play(song.voice, song.loop);
}

bool MixerMusicInterface::SampleIsPlaying(const Song& song) const {
  // A paused voice counts as playing, so FadeIn keeps it on its voice instead of restarting it;
  // voice 0 means never started or already stopped.
  return song.voice && (song.paused || mixer_.IsPlaying(song.voice));
}

void MixerMusicInterface::PlayMusic(int songId, int order, bool noLoop) {
  Song* song = Find(songId);
  if (!song) return;
  // Playing cancels any fade and sets full song volume, so the module level is the module scale
  // times the master volume, as EffectiveVolume would give.
  song->volume = 1.0;
  song->step = 0;
  if (song->module) {
    mixer_.SetModuleVolume(song->module, static_cast<int>(std::trunc(MODULE_SCALE * masterVolume_)));
    mixer_.SetModuleLooping(song->module, !noLoop);
    mixer_.PlayModule(song->module);
    mixer_.SetModuleOrder(song->module, order);
  } else {
    StartSample(*song);
  }
}

// Also ends any fade in progress, so the next FadeIn rises from silence.
void MixerMusicInterface::StopMusic(int songId) {
  Song* song = Find(songId);
  if (!song) return;
  song->volume = 0;
  song->step = 0;
  if (song->module) {
    mixer_.StopModule(song->module);
    Platform::ReturnFreeMemory();  // a stopped module gave back its decoded samples
  } else if (song->voice) {
    mixer_.RemoveVoice(song->voice);
    song->voice = 0;
  }
}

void MixerMusicInterface::PauseMusic(int songId) {
  Song* song = Find(songId);
  if (!song) return;
  if (song->module) {
    mixer_.SetModulePaused(song->module, true);
  } else if (song->voice && mixer_.IsPlaying(song->voice)) {
    mixer_.Stop(song->voice);
    song->paused = true;
  }
}

void MixerMusicInterface::ResumeMusic(int songId) {
  Song* song = Find(songId);
  if (!song) return;
  if (song->module) {
    mixer_.SetModulePaused(song->module, false);
  } else if (song->paused) {
    mixer_.Play(song->voice, song->loop);
    song->paused = false;
  }
}

void MixerMusicInterface::StopAllMusic() {
  for (auto& [id, song] : songs_) StopMusic(id);
}

void MixerMusicInterface::FadeIn(int songId, int order, double speed, bool noLoop) {
  Song* song = Find(songId);
  if (!song) return;
  // The volume is not reset: the fade rises from the song's current volume, which is 0 after
  // StopMusic.
  song->step = speed;
  if (song->module) {
    mixer_.SetModuleVolume(song->module, EffectiveVolume(*song));
    mixer_.SetModuleLooping(song->module, !noLoop);
    if (!mixer_.ModuleIsPlaying(song->module)) mixer_.PlayModule(song->module);
    if (order != -1) mixer_.SetModuleOrder(song->module, order);
  } else {
    if (!SampleIsPlaying(*song)) StartSample(*song);
    ApplyVolume(*song);
  }
}

void MixerMusicInterface::FadeOut(int songId, bool stopWhenFaded, double speed) {
  Song* song = Find(songId);
  if (!song) return;
  // Only direction and rate are set here; Update does the fading, and reads the stop flag once the
  // volume passes below 0.
  song->step = -speed;
  song->stopWhenFaded = stopWhenFaded;
}

void MixerMusicInterface::FadeOutAll(bool stopWhenFaded, double speed) {
  for (auto& [id, song] : songs_) FadeOut(id, stopWhenFaded, speed);
}

void MixerMusicInterface::SetSongVolume(int songId, double volume) {
  Song* song = Find(songId);
  if (!song) return;
  song->volume = volume;
  ApplyVolume(*song);
}

bool MixerMusicInterface::IsPlaying(int songId) {
  Song* song = Find(songId);
  if (!song) return false;
  return song->module ? mixer_.ModuleIsPlaying(song->module) : SampleIsPlaying(*song);
}

void MixerMusicInterface::SetVolume(double volume) {
  masterVolume_ = volume;
  for (auto& [id, song] : songs_) ApplyVolume(song);
}

void MixerMusicInterface::Update() {
  for (auto& [id, song] : songs_) {
    // The ends are strict: from 1 with a step of -0.25 the volume goes 0.75, 0.5, 0.25, 0, and
    // only the fifth call passes below 0, clamps, ends the fade and, if asked, stops the song.
    if (song.step == 0) continue;
    song.volume += song.step;
    if (song.volume > 1) {
      song.volume = 1;
      song.step = 0;
    } else if (song.volume < 0) {
      song.volume = 0;
      song.step = 0;
      // StopMusic also zeroes volume and step and, for a sample, drops the voice, so the
      // ApplyVolume below then changes nothing for a sample.
      if (song.stopWhenFaded) StopMusic(id);
    }
    ApplyVolume(song);
  }
}

}  // namespace Zestral
