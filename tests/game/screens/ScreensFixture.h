/*
 * Shared fixture for the screen tests. ArtResources loads the game's images and fonts through the
 * headless application the first time each id is asked for and keeps them. FakeHost implements
 * every screen host interface: queries return fields the test sets, and requests are appended to a
 * string log that Take drains. ScreensTest gives each test a private temporary folder, points the
 * user, config and data variables at it, selects the headless backend and seeds the random
 * sequence. It then builds the application, and provides Add and input helpers that feed the
 * widget manager. Widgets added through Add are taken off the manager before the art and
 * application are destroyed.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/ZestralApp.h"
#include "framework/font/ImageFont.h"
#include "framework/graphics/DDImage.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/screens/OptionsDialog.h"
#include "game/screens/ScreenHost.h"
#include "platform/Backend.h"
#include "platform/Rand.h"

namespace Saltmere::testing {

using Log = std::vector<std::string>;

// The game's art and fonts from its data folder, loaded on first use through a headless
// application, as GameApp's tables hold them.
class ArtResources : public GameResources {
 public:
  // The application is not owned here and must outlive this object.
  explicit ArtResources(Zestral::ZestralApp* app) : mApp(app) {}
  Zestral::Image* GetImage(int id) override {
    // operator[] inserts an empty slot on first use. An id with no ImageName keeps a null slot and
    // returns nullptr every time.
    auto& image = mImages[id];
    if (!image && ImageName(id))
      image.reset(mApp->LoadImageFile(std::string("images\\") + ImageName(id)));
    return image.get();
  }
  Zestral::Font* GetFont(int id) override {
    auto& font = mFonts[id];
    if (!font && FontDescriptor(id))
      font = std::make_unique<Zestral::ImageFont>(mApp, FontDescriptor(id));
    return font.get();
  }
  // Returns nullptr for every argument.
  Zestral::Image* GetArrowImage(int, int) override { return nullptr; }

 private:
  Zestral::ZestralApp* mApp;
  std::map<int, std::unique_ptr<Zestral::Image>> mImages;
  std::map<int, std::unique_ptr<Zestral::Font>> mFonts;
};

// Every screen's host at once: values the test sets, and a log of what the screens asked for.
class FakeHost : public LoadingHost,
                 public SidePanelHost,
                 public PirateHeadHost,
                 public TitleHost,
                 public OptionsHost {
 public:
  // LoadingHost
  double LoadingProgress() override { return progress; }
  bool LoadingThreadDone() override { return threadDone; }
  void PlayLinkOffered() override { log.push_back("play link offered"); }
  void PlayChosen() override { log.push_back("play chosen"); }
  std::string ProductVersion() override { return "1.0.3"; }
  // SidePanelHost
  PanelFigures GetPanelFigures() override { return figures; }
  int Difficulty() const override { return difficulty; }
  // The test reads the last cursor kind a screen asked for. The initial -1 means none has been
  // set.
  void SetCursorKind(int kind) override { cursorKind = kind; }
  // PirateHeadHost
  bool HowToPlayShowing() override { return howToPlay; }
  // TitleHost
  bool WelcomeGreetingEnabled() override { return greeting; }
  void PlaySample(int id) override { log.push_back("sound " + std::to_string(id)); }
  void SetTutorialMode(bool on) override { log.push_back(on ? "tutorial on" : "tutorial off"); }
  void SetDifficulty(int level) override { log.push_back("difficulty " + std::to_string(level)); }
  void FadeOutMusic() override { log.push_back("music fades"); }
  void StartGame() override { log.push_back("start game"); }
  // OptionsHost
  double MusicVolume() override { return musicVolume; }
  double SfxVolume() override { return sfxVolume; }
  void SetMusicVolume(double v) override { musicVolume = v; }
  void SetSfxVolume(double v) override { sfxVolume = v; }
  bool IsWindowed() override { return windowed; }
  bool ForcedFullscreen() override { return forcedFullscreen; }
  bool CustomCursorsEnabled() override { return customCursors; }
  void ShowWindowedRefused() override { log.push_back("windowed refused"); }
  void ShowHowToPlay() override { log.push_back("how to play"); }
  void ShowHighScores() override { log.push_back("high scores"); }
  void OpenSitePage() override { log.push_back("site page"); }

  // Swapping hands back everything logged since the last Take and leaves the log empty for the
  // next step of the test.
  Log Take() {
    Log taken;
    taken.swap(log);
    return taken;
  }

  Log log;
  double progress = 0.0;
  bool threadDone = false;
  PanelFigures figures;
  int difficulty = 1;
  int cursorKind = -1;
  bool howToPlay = false;
  bool greeting = true;
  double musicVolume = 0.4, sfxVolume = 0.7;
  bool windowed = true, forcedFullscreen = false, customCursors = true;
};

// A headless application with its widget manager, the art, private user folders, a known random
// sequence, and events injected into the manager as the main loop delivers them.
class ScreensTest : public ::testing::Test {
 public:
  // The order matters. The variables are set before the application exists so its user, config and
  // data folders resolve inside `dir`. The backend is chosen before Init, and srand(1) makes
  // random choices repeat from run to run.
  ScreensTest() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "saltmere-screens-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer itself, so `pattern` holds the created folder's
    // name afterwards. A failure is recorded, but construction continues.
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary folder";
    dir = pattern;
    setenv("SALTMERE_USER_DIR", (dir + "/user").c_str(), 1);
    setenv("SALTMERE_CONFIG_DIR", (dir + "/config").c_str(), 1);
    setenv("SALTMERE_DATA_DIR", SALTMERE_SOURCE_DIR "/gamedata", 1);  // other tests point it away
    Platform::SelectBackend(Platform::BackendKind::HEADLESS);
    Platform::srand(1);
    app = std::make_unique<Zestral::ZestralApp>();
    app->Init();
    manager = app->mWidgetManager;
    art = std::make_unique<ArtResources>(app.get());
  }
  // Widgets are removed from the manager before `owned` frees them. The art, made through the
  // application, goes before the application, and the temporary folder is deleted last. The error
  // code keeps a failed removal from throwing.
  ~ScreensTest() override {
    for (auto& w : owned) manager->RemoveWidget(w.get());
    owned.clear();
    art.reset();
    app.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void SetUp() override {
    // Stops the test at once if the art cannot be loaded, rather than letting it fail later on
    // null images.
    ASSERT_NE(art->GetImage(IMAGE_TITLE), nullptr) << "the game's data folder was not found";
  }

  // Owned by the test, placed, added to the manager, and taken off before the application goes.
  template <class W>
  W* Add(W* widget, const Zestral::Rect& rect) {
    // The fixture takes ownership first, so the widget is freed at teardown whatever the test does
    // with the manager.
    owned.emplace_back(widget);
    widget->Resize(rect);
    manager->AddWidget(widget);
    return widget;
  }

  void Move(int x, int y) { manager->MouseMove(x, y); }
  void Click(int x, int y) {
    manager->MouseMove(x, y);
    manager->MouseDown(x, y, 1);
    manager->MouseUp(x, y, 1);
  }
  // Clicks the centre. Worked: mX 411 and width 100 give x 461.
  void ClickOn(Zestral::Widget* w) { Click(w->mX + w->mWidth / 2, w->mY + w->mHeight / 2); }
  void Updates(int n) {
    for (int i = 0; i < n; ++i) manager->UpdateFrame();
  }
  // The options dialog placed and registered as the application does.
  OptionsDialog* OpenOptions() {
    auto* dialog = new OptionsDialog(art.get(), &host);
    // The height is the dialog's preferred height for the fixed 380-pixel width.
    dialog->Resize(215, 50, 380, dialog->GetPreferredHeight(380));
    app->AddDialog(DIALOG_OPTIONS, dialog);
    return dialog;
  }
  // Drags a slider's thumb from where it stands by `dx` pixels.
  void DragThumb(Zestral::Slider* slider, int dx) {
    const int thumbWidth = slider->mThumbImage->GetWidth();
    // The thumb's centre comes from its travel. Worked: width 200, thumb 20 and value 0.4 give mX
    // + 180 * 0.4 + 10 = mX + 82.
    const int x = slider->mX + static_cast<int>((slider->mWidth - thumbWidth) * slider->mValue) +
                  thumbWidth / 2;
    const int y = slider->mY + slider->mHeight / 2;
    manager->MouseMove(x, y);
    manager->MouseDown(x, y, 1);
    manager->MouseDrag(x + dx, y);
    // Pressing on the thumb's centre and releasing after the drag moves it by `dx` as the manager
    // would see a real drag.
    manager->MouseUp(x + dx, y, 1);
  }

  std::string dir;
  std::unique_ptr<Zestral::ZestralApp> app;
  // Owned by the application, not by the fixture.
  Zestral::WidgetManager* manager = nullptr;
  std::unique_ptr<ArtResources> art;
  std::vector<std::unique_ptr<Zestral::Widget>> owned;
  FakeHost host;
};

}  // namespace Saltmere::testing
