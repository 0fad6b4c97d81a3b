// The game's tables and their loading: the images the loading screen draws on the main thread at
// start, so that it shows at once; the other images, the sounds, move arrows and animations on
// the loading thread. Pictures and sounds are decoded on two threads: decoding is most of
// loading's work.
#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <iterator>
#include <thread>

#include "game/board/ArrowImages.h"
#include "app/GameApp.h"
#include "framework/font/ImageFont.h"
#include "framework/graphics/DDImage.h"
#include "framework/sound/MusicInterface.h"
#include "framework/sound/SoundManager.h"
#include "game/screens/AnimDefReader.h"
#include "platform/CrashHandler.h"
#include "platform/FreeMemory.h"

namespace Saltmere {

namespace {

constexpr const char* kMusicFile = "music\\game.it";
constexpr const char* kAnimFile = "data\\anims.txt";

// The custom cursor of each framework cursor kind (pointer, hand, dragging, text beam).
constexpr ImageId kCursorImages[Zestral::NUM_CURSORS] = {IMAGE_CURSOR1, IMAGE_POINTER2,
                                                         IMAGE_OVERHAND, IMAGE_TYPER};

// What is drawn before loading ends: the loading screen and the custom cursors (the shovel
// too, which UpdateCursor draws itself). Nothing else reads the image table until then.
constexpr int kFirstImages[] = {IMAGE_TITLE,    IMAGE_SMSPARKLE,    IMAGE_GOLDBAR,
                                IMAGE_ANCHOR,   IMAGE_QUILLFOXLOGO, IMAGE_QUILLFOXURL,
                                IMAGE_CURSOR1,  IMAGE_POINTER2,     IMAGE_OVERHAND,
                                IMAGE_TYPER,    IMAGE_CURSORSHOVEL};

// Drawn only by the loading screen, which never comes back: let go of when it goes (the title
// picture with its surface is over 2 MiB).
constexpr int kLoadingScreenOnlyImages[] = {IMAGE_TITLE, IMAGE_ANCHOR, IMAGE_GOLDBAR,
                                            IMAGE_QUILLFOXLOGO, IMAGE_QUILLFOXURL};

std::vector<int> LaterImages() {
  std::vector<int> ids;
  for (int id = 0; id < IMAGE_COUNT; ++id) {
    if (std::find(std::begin(kFirstImages), std::end(kFirstImages), id) == std::end(kFirstImages))
      ids.push_back(id);
  }
  return ids;
}

// Runs task(0) .. task(count - 1), each once, on this thread and one helper.
void OnTwoThreads(size_t count, const std::function<void(size_t)>& task) {
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next++) < count;) task(i);
  };
  std::thread helper([&] {
    Platform::PrepareThreadForCrashes();
    work();
  });
  work();
  helper.join();
}

}  // namespace

bool GameApp::LoadFirstImages() {
  const std::vector<int> ids(std::begin(kFirstImages), std::end(kFirstImages));
  std::vector<std::unique_ptr<Zestral::DDImage>> made(ids.size());
  OnTwoThreads(ids.size(), [&](size_t i) { made[i] = DecodeGameImage(ids[i]); });
  return StoreGameImages(ids, made);
}

void GameApp::ReleaseLoadingScreenImages() {
  for (int id : kLoadingScreenOnlyImages) {
    Zestral::Image* image = mImages[id].get();
    // An animation that names one holds it.
    const bool animated = std::any_of(mAnims.begin(), mAnims.end(),
                                      [&](const auto& anim) { return anim.second.image == image; });
    if (!image || animated) continue;
    mImageMap.erase(ImageName(id));
    mImages[id].reset();
  }
  Platform::ReturnFreeMemory();
}

std::unique_ptr<Zestral::DDImage> GameApp::DecodeGameImage(int id) {
  std::unique_ptr<Zestral::DDImage> image(LoadImageFile(std::string("images\\") + ImageName(id)));
  if (image) image->BuildSurface();
  return image;
}

bool GameApp::StoreGameImages(const std::vector<int>& ids,
                              std::vector<std::unique_ptr<Zestral::DDImage>>& made) {
  for (size_t i = 0; i < ids.size(); ++i) {
    const std::string name = ImageName(ids[i]);
    if (!made[i]) {
      ShowFatalMessage("Failed to load images\\" + name);
      RequestClose();
      return false;
    }
    mImageMap[name] = made[i].get();
    mImages[ids[i]] = std::move(made[i]);
  }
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

// The other images and the sounds are independent of one another: two threads take them in
// turn. Failures are then reported in the order of a one-by-one load: images, then sounds.
void GameApp::LoadResources() {
  const std::vector<int> later = LaterImages();
  const bool withSounds = mSoundManager && mSoundManager->Initialized();
  mNumLoadingThreadTasks = SOUND_COUNT + static_cast<int>(later.size());
  if (!withSounds) mCompletedLoadingThreadTasks += SOUND_COUNT;  // no device: nothing to load
  std::vector<std::unique_ptr<Zestral::DDImage>> made(later.size());
  std::array<bool, SOUND_COUNT> soundLoaded{};
  OnTwoThreads(later.size() + (withSounds ? SOUND_COUNT : 0), [&](size_t i) {
    if (i < later.size()) {
      made[i] = DecodeGameImage(later[i]);
    } else {
      const int id = static_cast<int>(i - later.size());
      soundLoaded[id] = mSoundManager->LoadSound(id, std::string("sounds\\") + SoundName(id));
    }
    ++mCompletedLoadingThreadTasks;
  });
  if (!StoreGameImages(later, made)) return;
  for (int id = 0; withSounds && id < SOUND_COUNT; ++id) {
    if (!soundLoaded[id]) {
      ShowFatalMessage(std::string("Failed to load sounds\\") + SoundName(id));
      RequestClose();
      return;
    }
  }
  ++mCompletedLoadingThreadTasks;
  mArrows = MakeArrowImages(GetImage(IMAGE_ARROWVERT), GetImage(IMAGE_ARROWDIAG));
  // A failure has shown its message and asked to close.
  if (!ReadAnimDefs(kAnimFile, mAnims, *this)) return;
  ++mCompletedLoadingThreadTasks;
}

Zestral::Image* GameApp::GetArrowImage(int dx, int dy) {
  int index = ArrowIndex(dx, dy);
  return index < 0 ? nullptr : mArrows[index].get();
}

}  // namespace Saltmere
