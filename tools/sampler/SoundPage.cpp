/*
 * Builds a page of play buttons for the sounds found in the data folder, along with music order
 * buttons and three sliders, and keeps them in the widget manager only while the page is there.
 * The constructor's order matters: LoadSounds fixes mNames and mLoaded, the sound buttons come
 * first in mButtons, and the music buttons and sliders follow. Button clicks are routed by id
 * range. Volume and pan are read from their sliders at each play, while the music slider sets the
 * song volume as it moves. Report stores a status line and redraws.
 */
#include "tools/sampler/SoundPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "framework/app/ZestralApp.h"
#include "framework/font/SysFont.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/sound/MusicInterface.h"
#include "framework/sound/SoundManager.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/Slider.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Files.h"
#include "tools/sampler/SoundFiles.h"

namespace Zestral {

namespace {

// Button ids: the music buttons first, then one per sound from SOUND_BUTTON.
constexpr int MUSIC_ORDERS[] = {0, 12, 22, 25};
// Sits above the four order buttons (ids 1 to 4) and below the first sound id.
constexpr int STOP_BUTTON = 10;
// Sound button ids are 1000 plus the sound's index, which is also its sound manager id.
constexpr int SOUND_BUTTON = 1000;
enum SliderId { VOLUME_SLIDER = 1, PAN_SLIDER, MUSIC_SLIDER };

constexpr int MUSIC_SONG = 0;
const char* const MUSIC_FILE = "music\\game.it";
const char* const NO_OUTPUT = "No audio output: the page runs silently.";

// The sound grid: three columns of nine rows fill the space above the sliders, wide enough
// for the longest of the game's names.
constexpr int GRID_COLUMNS = 3;
constexpr int GRID_ROWS = 9;
constexpr int GRID_X = 20, GRID_Y = 50, CELL_WIDTH = 204, CELL_HEIGHT = 26;

constexpr int SLIDER_Y = 314;
constexpr int MUSIC_Y = 366;
constexpr int MUSIC_SLIDER_Y = 420;
constexpr int SLIDER_WIDTH = 260;

const Color BACKGROUND(30, 40, 36);
const Color LABEL(220, 232, 225);
const Color STATUS(150, 220, 180);

}  // namespace

SoundPage::SoundPage(ZestralApp* app) : mApp(app) {
  mLabelFont = std::make_unique<SysFont>("SansSerif", 11);
  mTitleFont = std::make_unique<SysFont>("Arial", 16, true);
  LoadSounds();
  MakeSoundButtons();
  MakeMusicControls();
  MakeSliders();
}

SoundPage::~SoundPage() = default;

void SoundPage::LoadSounds() {
  std::vector<std::string> found = FindSoundNames(Platform::DataDir() + "/sounds");
  // The grid holds 27 cells, lowered further if the source limit is smaller; with 30 sounds found,
  // 3 are dropped and counted in mUnshown.
  const size_t room = std::min<size_t>(GRID_COLUMNS * GRID_ROWS, MAX_SOURCE_SOUNDS);
  if (found.size() > room) {
    mUnshown = found.size() - room;
    found.resize(room);
  }
  mNames = std::move(found);
  SoundManager* sounds = mApp->mSoundManager;
  for (size_t i = 0; i < mNames.size(); ++i)
    mLoaded.push_back(sounds && sounds->LoadSound(static_cast<int>(i), "sounds\\" + mNames[i]));
  MusicInterface* music = mApp->mMusicInterface;
  mMusicLoaded = music && music->LoadMusic(MUSIC_SONG, MUSIC_FILE);

  mHasOutput = sounds && sounds->Initialized();
  const size_t loaded = std::count(mLoaded.begin(), mLoaded.end(), true);
  mStatus = std::to_string(loaded) + " of " + std::to_string(mNames.size()) + " sounds loaded" +
            (mMusicLoaded ? "; music ready." : "; no music.");
  // Without audio output, the load count is replaced by the silent notice.
  if (!mHasOutput) mStatus = NO_OUTPUT;
}

void SoundPage::MakeSoundButtons() {
  for (size_t i = 0; i < mNames.size(); ++i) {
    auto button = std::make_unique<ButtonWidget>(SOUND_BUTTON + static_cast<int>(i), this);
    button->mLabel = mNames[i];
    // Cells fill column by column, so index 10 lands in column 1, row 1.
    const int column = static_cast<int>(i) / GRID_ROWS, row = static_cast<int>(i) % GRID_ROWS;
    button->Resize(GRID_X + column * CELL_WIDTH, GRID_Y + row * CELL_HEIGHT, CELL_WIDTH - 8,
                   CELL_HEIGHT - 4);
    mControls.push_back(button.get());
    mButtons.push_back(std::move(button));
  }
}

void SoundPage::MakeMusicControls() {
  int x = GRID_X;
  for (size_t i = 0; i < std::size(MUSIC_ORDERS); ++i) {
    auto button = std::make_unique<ButtonWidget>(static_cast<int>(i) + 1, this);
    button->mLabel = "Order " + std::to_string(MUSIC_ORDERS[i]);
    // Order buttons sit at x 20, 130, 240 and 350, so Stop lands at 460.
    button->Resize(x, MUSIC_Y, 100, 24);
    x += 110;
    mButtons.push_back(std::move(button));
  }
  auto stop = std::make_unique<ButtonWidget>(STOP_BUTTON, this);
  stop->mLabel = "Stop";
  stop->Resize(x, MUSIC_Y, 100, 24);
  mButtons.push_back(std::move(stop));
  // The first mNames.size() buttons are the sound buttons already listed, so this adds only the
  // order buttons and Stop; it relies on MakeSoundButtons running first.
  for (size_t i = mNames.size(); i < mButtons.size(); ++i) mControls.push_back(mButtons[i].get());
}

void SoundPage::MakeSliders() {
  auto make = [this](int id, int x, int y, double value) {
    // Each slider shares the track and thumb images from mImages and is listed in mControls for
    // the manager.
    auto slider = std::make_unique<Slider>(mImages.mTrack.get(), mImages.mThumb.get(), id, this);
    slider->Resize(x, y, SLIDER_WIDTH, 20);
    slider->SetValue(value);
    mControls.push_back(slider.get());
    return slider;
  };
  mVolumeSlider = make(VOLUME_SLIDER, GRID_X, SLIDER_Y, 1.0);
  mPanSlider = make(PAN_SLIDER, 340, SLIDER_Y, 0.5);
  mMusicSlider = make(MUSIC_SLIDER, GRID_X, MUSIC_SLIDER_Y, 1.0);
}

void SoundPage::AttachedToManager(WidgetManager* manager) {
  Widget::AttachedToManager(manager);
  for (Widget* control : mControls) manager->AddWidget(control);
  manager->SetFocus(this);
}

void SoundPage::DetachedFromManager(WidgetManager* manager) {
  // Music stops as the page leaves the manager.
  StopMusic();
  for (Widget* control : mControls) manager->RemoveWidget(control);
  Widget::DetachedFromManager(manager);
}

void SoundPage::KeyDown(int key) {
  Widget::KeyDown(key);
  if (mOnKey) mOnKey(key);
}

void SoundPage::Draw(Graphics* g) {
  g->SetColor(BACKGROUND);
  g->FillRect(0, 0, mWidth, mHeight);
  g->SetFont(mTitleFont.get());
  g->SetColor(Color(255, 220, 120));
  g->DrawString("Sounds", GRID_X, 34);

  char text[96];
  g->SetFont(mLabelFont.get());
  g->SetColor(LABEL);
  if (mUnshown > 0) {
    // mUnshown is a size_t, which matches %zu.
    std::snprintf(text, sizeof text, "(%zu more not shown)", mUnshown);
    g->DrawString(text, 480, 34);
  }
  std::snprintf(text, sizeof text, "Volume of each play: %.2f", mVolumeSlider->mValue);
  g->DrawString(text, GRID_X, SLIDER_Y - 6);
  const int pan = Pan();
  if (pan == 0) std::snprintf(text, sizeof text, "Pan: centre");
  else std::snprintf(text, sizeof text, "Pan: %d (%s)", pan, pan < 0 ? "left" : "right");
  g->DrawString(text, 340, SLIDER_Y - 6);
  g->DrawString(std::string("Music: ") + MUSIC_FILE + (mMusicLoaded ? "" : " (not loaded)"), GRID_X,
                MUSIC_Y - 8);
  std::snprintf(text, sizeof text, "Music volume: %.2f", mMusicSlider->mValue);
  g->DrawString(text, GRID_X, MUSIC_SLIDER_Y - 6);

  g->SetColor(STATUS);
  g->DrawString(mStatus, GRID_X, 458);
  g->SetColor(LABEL);
  g->DrawString("Click a sound to play it.   F3: back to the first page.   Esc: quit.", GRID_X,
                475);
}

void SoundPage::ButtonClicked(int id) {
  // Id ranges: 1000 and up are sounds, 10 is Stop, and 1 to 4 pick an entry of MUSIC_ORDERS.
  if (id >= SOUND_BUTTON) {
    PlaySound(static_cast<size_t>(id - SOUND_BUTTON));
  } else if (id == STOP_BUTTON) {
    StopMusic();
    Report("Music stopped.");
  } else if (id >= 1 && id <= static_cast<int>(std::size(MUSIC_ORDERS))) {
    PlayMusicFrom(MUSIC_ORDERS[id - 1]);
  }
}

void SoundPage::SliderMoved(int id, double value) {
  // Only the music slider acts at once; volume and pan are read at the next play.
  if (id == MUSIC_SLIDER && mApp->mMusicInterface)
    mApp->mMusicInterface->SetSongVolume(MUSIC_SONG, value);
  MarkDirty();  // the value labels
}

void SoundPage::PlaySound(size_t index) {
  // Rejects indexes past the loaded names.
  if (index >= mNames.size()) return;
  SoundManager* sounds = mApp->mSoundManager;
  SoundInstance* sound = sounds && mLoaded[index] ? sounds->GetSoundInstance(int(index)) : nullptr;
  if (!sound) {
    // The message says why nothing played: there is no output, a loaded sound had no free
    // instance, or its load failed.
    Report(!mHasOutput      ? NO_OUTPUT
           : mLoaded[index] ? "Every channel is busy: " + mNames[index] + " was not played."
                            : mNames[index] + " could not be loaded.");
    return;
  }
  sound->SetVolume(mVolumeSlider->mValue);
  sound->SetPan(Pan());
  sound->Play(false, true);
  char settings[64];
  std::snprintf(settings, sizeof settings, " (volume %.2f, pan %d).", mVolumeSlider->mValue, Pan());
  Report("Playing " + mNames[index] + settings);
}

void SoundPage::PlayMusicFrom(int order) {
  MusicInterface* music = mApp->mMusicInterface;
  // Needs the music interface, a loaded song and audio output; the message tells missing output
  // apart from the other cases.
  if (!music || !mMusicLoaded || !mHasOutput) {
    Report(mHasOutput ? std::string(MUSIC_FILE) + " could not be loaded." : NO_OUTPUT);
    return;
  }
  music->PlayMusic(MUSIC_SONG, order, false);
  // Playing puts the song back to full volume; the slider has the last word.
  music->SetSongVolume(MUSIC_SONG, mMusicSlider->mValue);
  Report("Music from order " + std::to_string(order) + ".");
}

void SoundPage::StopMusic() {
  // Skipped when the song never loaded.
  if (mApp->mMusicInterface && mMusicLoaded) mApp->mMusicInterface->StopMusic(MUSIC_SONG);
}

// The slider's middle is the centre; its ends silence the far side completely.
int SoundPage::Pan() const {
  // Maps 0..1 to -10000..10000; a slider value of 0.75 gives round(0.5 * 10000) = 5000, to the
  // right.
  return static_cast<int>(std::lround((mPanSlider->mValue * 2.0 - 1.0) * 10000.0));
}

void SoundPage::Report(const std::string& text) {
  // Marks the page dirty so that Draw shows the new status.
  mStatus = text;
  MarkDirty();
}

}  // namespace Zestral
