// The game's tables and their loading: the 88 images on the main thread at start, the sounds,
// move arrows and animations on the loading thread.
#include "app/ArrowImages.h"
#include "app/GameApp.h"
#include "framework/font/ImageFont.h"
#include "framework/graphics/DDImage.h"
#include "framework/sound/MusicInterface.h"
#include "framework/sound/SoundManager.h"
#include "game/screens/AnimDefReader.h"

namespace Saltmere {

namespace {

constexpr const char* kMusicFile = "music\\game.it";
constexpr const char* kAnimFile = "data\\anims.txt";

// The custom cursor of each framework cursor kind (pointer, hand, dragging, text beam).
constexpr ImageId kCursorImages[Zestral::NUM_CURSORS] = {IMAGE_CURSOR1, IMAGE_POINTER2,
                                                         IMAGE_OVERHAND, IMAGE_TYPER};

}  // namespace

bool GameApp::LoadGameImage(int id) {
  const std::string name = ImageName(id);
  Zestral::DDImage* image = LoadImageFile("images\\" + name);
  mImages[id].reset(image);
  if (!image) {
    ShowFatalMessage("Failed to load images\\" + name);
    mCloseRequested = true;
    return false;
  }
  mImageMap[name] = image;
  image->BuildSurface();
  return true;
}

Zestral::Image* GameApp::LoadImage(const std::string& name) {
  Zestral::DDImage* image = LoadImageFile("images\\" + name);
  if (!image) return nullptr;
  image->BuildSurface();
  mAnimImages.emplace_back(image);
  mImageMap[name] = image;
  return image;
}

void GameApp::MakeFonts() {
  for (int id = 0; id < FONT_COUNT; ++id)
    mFonts[id] = std::make_unique<Zestral::ImageFont>(this, FontDescriptor(id));
}

void GameApp::SetCursorImages() {
  for (int kind = 0; kind < Zestral::NUM_CURSORS; ++kind)
    SetCursorImage(kind, GetImage(kCursorImages[kind]));
  // The shovel has no slot among the framework's kinds: UpdateCursor draws it itself.
}

void GameApp::StartMusic() {
  if (!mMusicInterface) return;
  mMusicInterface->LoadMusic(0, kMusicFile);
  mMusicInterface->LoadMusic(1, kMusicFile);
  mMusicInterface->PlayMusic(0, MUSIC_STARTUP, false);
  mMusicSlot = 0;
}

void GameApp::LoadResources() {
  mNumLoadingThreadTasks = SOUND_COUNT;
  if (!LoadSounds()) return;
  ++mCompletedLoadingThreadTasks;
  mArrows = MakeArrowImages(GetImage(IMAGE_ARROWVERT), GetImage(IMAGE_ARROWDIAG));
  // A failure has shown its message and asked to close.
  if (!ReadAnimDefs(kAnimFile, mAnims, *this)) return;
  ++mCompletedLoadingThreadTasks;
}

bool GameApp::LoadSounds() {
  if (!mSoundManager || !mSoundManager->Initialized()) {
    mCompletedLoadingThreadTasks += SOUND_COUNT;  // no device: nothing to load, nothing missing
    return true;
  }
  for (int id = 0; id < SOUND_COUNT; ++id) {
    const std::string name = SoundName(id);
    if (!mSoundManager->LoadSound(id, "sounds\\" + name)) {
      ShowFatalMessage("Failed to load sounds\\" + name);
      RequestClose();
      return false;
    }
    ++mCompletedLoadingThreadTasks;
  }
  return true;
}

Zestral::Image* GameApp::GetArrowImage(int dx, int dy) {
  int index = ArrowIndex(dx, dy);
  return index < 0 ? nullptr : mArrows[index].get();
}

}  // namespace Saltmere
