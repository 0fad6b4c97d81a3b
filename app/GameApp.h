#pragma once
#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/ZestralApp.h"
#include "game/board/BoardHost.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/board/AnimDef.h"
#include "game/screens/AnimDefHost.h"
#include "game/screens/GameOverHost.h"
#include "game/screens/HowToPlayHost.h"
#include "game/screens/ScreenHost.h"
#include "game/tutorial/OpeningDemoHost.h"

namespace Zestral {
class DDImage;
class Font;
class MemoryImage;
}  // namespace Zestral

namespace Saltmere {

class Board;
class GameDialog;
class GameOverScreen;
class HowToPlayScreen;
class JournalPlayer;
class JournalRecorder;
class MenuButton;
class OpeningDemo;
class OptionsDialog;
class PirateHead;
class PirateMap;
class SidePanel;

// The game's application object: the tables of images, sounds and fonts and their loading, the
// game's settings, the screens around the board and the flow between them, and the answer to
// every menu button and dialog. It is the host of the board, of the opening demonstration and of
// the screens; it can record the player's input to a journal and replay one.
class GameApp : public Zestral::ZestralApp,
                public BoardHost,
                public OpeningDemoHost,
                public GameResources,
                public AnimDefHost,
                public LoadingHost,
                public SidePanelHost,
                public PirateHeadHost,
                public TitleHost,
                public OptionsHost,
                public GameOverHost,
                public HowToPlayHost {
 public:
  GameApp();
  ~GameApp() override;

  // The music's level against the effects': the music interface plays a module at 100/256 of its
  // own level, which measured 0.69 of the effects' loudness (bench/game/MusicBalance.cpp); this
  // brings it to 0.9, still under the effects.
  static constexpr double MUSIC_GAIN = 1.3;

  // Before Init: the screen mode for this run only (the stored choice is kept).
  void OverrideScreenMode(bool windowed) { mScreenModeOverride = windowed; }
  // Before Init: write the session's journal here; false when the file cannot be made.
  bool RecordJournal(const std::string& path, std::string& error);
  // Before Init: replay this journal (already read) instead of taking the player's input.
  void ReplayJournal(std::unique_ptr<JournalPlayer> player);

  // ZestralApp.
  void Init() override;
  void Shutdown() override;
  void RunFrame() override;
  void UpdateFrame() override;
  // A controller's B and Start press the undo and options buttons (MenuButtonOfKey) while those
  // are shown and nothing blocks the keyboard, once per press.
  void PressMenuButtonsByKey();
  void UpdateCursor() override;
  void LoadResources() override;
  void LoadSettings() override;
  void SaveSettings() override;
  void ButtonPressed(int id) override;
  void ButtonClicked(int id) override;
  Zestral::Dialog* MakeDialog(int id, bool modal, const std::string& header,
                              const std::string& lines, const std::string& footer,
                              int buttonMode) override;
  void ShowFatalMessage(const std::string& text) override;
  void PlaySample(int id) override;
  void PlaySample(int id, int pan) override;
  void PlaySample(SoundId id) override { PlaySample(static_cast<int>(id)); }
  void PlaySample(SoundId id, int pan) override { PlaySample(static_cast<int>(id), pan); }
  double LoadingProgress() override;
  void SetMusicVolume(double volume) override;

  // Game operations.
  bool LoadGameImage(int id);
  void StartGame() override;
  void NewGame();
  void ContinueGame();
  void ShowTitle() override;
  void GameOver() override;
  void LevelComplete() override;
  void ShowWarning(WarningKind kind) override;
  void ShowBonusIntro() override;
  void ShowOptions();
  void ShowHighScores() override;
  void ShowHowToPlay() override;
  void ShowNameEntry(const std::string& message) override;
  void ShowSubmitScore() override;
  void ConfirmNewGame();
  void ConfirmQuit();
  void AskContinue();
  void PlayMusicCue(int order, bool fade) override;
  void SetDifficulty(int level) override;

  // GameResources.
  Zestral::Image* GetImage(int imageId) override;
  Zestral::Font* GetFont(int fontId) override;
  Zestral::Image* GetArrowImage(int dx, int dy) override;

  // BoardHost (and the screens' hosts where they share a call).
  int Difficulty() const override { return mDifficulty; }
  bool TutorialMode() const override { return mTutorialMode; }
  void SetTutorialMode(bool on) override { mTutorialMode = on; }
  bool SavingForbidden() const override { return mGameOverScreen != nullptr; }
  bool KeyboardBlocked() const override;
  bool IsKeyDown(int virtualKey) const override;
  const AnimDef* GetAnim(const std::string& name) override;
  uint32_t CalendarTime() const override;
  GameResources& Resources() override { return *this; }
  void ShowPirateMap() override;
  void SetCursorKind(int kind) override { SetCursor(kind); }
  void GameStarted() override;
  void ScoreChanged(int score) override;
  void ShowPirateHead() override;
  void KeepPirateHeadInFront() override;
  bool PirateHeadInView() const override;
  void Talk(TalkId id) override;
  void PointerMovedOverBoard(int screenX, int screenY) override;

  // OpeningDemoHost (PlaySample and GetAnim are the board's).
  void StartPlaying() override;

  // AnimDefHost.
  Zestral::Image* FindImage(const std::string& name) override;
  Zestral::Image* LoadImage(const std::string& name) override;
  void RequestClose() override;

  // LoadingHost.
  bool LoadingThreadDone() override;
  void PlayLinkOffered() override;
  void PlayChosen() override;
  std::string ProductVersion() override { return mProductVersion; }

  // SidePanelHost, PirateHeadHost, TitleHost, OptionsHost.
  PanelFigures GetPanelFigures() override;
  bool HowToPlayShowing() override { return mHowToPlay != nullptr; }
  bool WelcomeGreetingEnabled() override { return mWelcomeGreeting; }
  void FadeOutMusic() override;
  double MusicVolume() override { return GetMusicVolume(); }
  double SfxVolume() override { return GetSfxVolume(); }
  void SetSfxVolume(double volume) override { ZestralApp::SetSfxVolume(volume); }
  bool IsWindowed() override { return mIsWindowed; }
  bool ForcedFullscreen() override { return mForceFullscreen; }
  bool CustomCursorsEnabled() override { return mCustomCursorsEnabled; }
  void ShowWindowedRefused() override;
  void OpenSitePage() override;

  // GameOverHost (the rest is above). The score page opens without shutting down.
  using ZestralApp::OpenURL;
  void OpenURL(const std::string& url) override;
  int GamesStarted() const override { return mGamesStarted; }

  // HowToPlayHost (the rest is above).
  // The game in progress, saved before it is left: not in the tutorial, not once it is lost.
  void SaveGameInProgress() override;
  void CloseHowToPlay() override;
  bool HeadShown() const override { return mHeadShown; }
  void SetHeadShown(bool shown) override { mHeadShown = shown; }
  int HeadFadeTarget() const override;
  void SetHeadFadeTarget(int target) override;
  double HeadAlpha() const override;

  // The game's values (public, as the framework's are: tests and tools read and set them).
  int mDifficulty = 1;
  bool mTutorialMode = true;
  bool mWelcomeGreeting = true;
  bool mBonusNag = true;
  std::array<bool, WARNING_COUNT> mWarnNag = {true, true, true, true};
  std::string mLastScoreName;
  std::string mLastInternetScoreName;
  int mMusicSlot = 0;
  int mGamesStarted = 0;
  bool mHeadShown = false;
  uint32_t mSeed = 0;         // what rand() was seeded with
  uint32_t mSessionTime = 0;  // calendar seconds at start
  int mUpdateNumber = 0;      // updates since the main loop started

  // Screens; each null while absent. The board and the screens that come and go are owned here
  // and handed to the deferred-delete list when they leave.
  Zestral::Widget* mLoadingScreen = nullptr;
  Zestral::Widget* mTitleScreen = nullptr;
  Board* mBoard = nullptr;
  PirateMap* mPirateMap = nullptr;
  OpeningDemo* mOpeningDemo = nullptr;
  GameOverScreen* mGameOverScreen = nullptr;
  HowToPlayScreen* mHowToPlay = nullptr;
  std::unique_ptr<SidePanel> mSidePanel;
  std::unique_ptr<PirateHead> mPirateHead;
  std::map<int, std::unique_ptr<MenuButton>> mMenuButtons;
  std::map<int, bool> mMenuKeysHeld;  // by controller key, as at the last update

 protected:
  void ProcessMessage(const Platform::Event& event) override;

 private:
  // Loading.
  void MakeFonts();
  void SetCursorImages();
  void StartMusic();
  bool LoadSounds();
  // The main screen: side panel, menu buttons and pirate head; then the title.
  void BuildMainScreen();
  void ShowMenuButton(int id, bool shown);
  void HidePirateHead();
  // Removes a screen from the manager and hands it to the deferred-delete list.
  void Discard(Zestral::Widget*& screen);
  template <typename T>
  void Discard(T*& screen) {
    Zestral::Widget* w = screen;
    Discard(w);
    screen = nullptr;
  }
  void PlaceOnBoard(Zestral::Widget* screen, bool front);
  void StartBoard(bool load);
  void ShowOpeningDemo();
  void ClosePirateMap();
  // A dialog of the game with its place and registration.
  void PlaceDialog(GameDialog* dialog, int id, int x, int y, int width, int heightWidth);

  // The dialog open under this id when it is of that class, else null.
  template <typename T>
  T* OpenDialog(int id) {
    return dynamic_cast<T*>(FindDialog(id));
  }

  // The screens of the other flows (GameAppScreens.cpp).
  GameDialog* MakeLevelCompleteDialog();
  GameDialog* MakeWarningDialog(int kind);
  GameDialog* MakeBonusIntroDialog();
  GameDialog* MakeNameEntryDialog(const std::string& message);
  GameDialog* MakeSubmitScoreDialog();
  GameDialog* MakeHighScoresDialog();
  GameOverScreen* MakeGameOverScreen();
  HowToPlayScreen* MakeHowToPlayScreen();
  PirateMap* MakePirateMap();
  OpeningDemo* MakeOpeningDemo();

  // Button handling (GameAppButtons.cpp): the table of ids and their answers.
  using ButtonHandler = void (GameApp::*)();
  static const std::map<int, ButtonHandler>& ButtonHandlers();
  void AnswerNewGame();
  void AnswerQuit();
  void AnswerOptions();
  void AnswerLevelComplete();
  void AnswerNameEntry();
  void AnswerSubmitScore();
  void AnswerBonusIntro();
  void AnswerWarning();
  void AnswerContinueYes();
  void AnswerContinueNo();
  void Undo();

  // Journal (GameAppJournal.cpp).
  void RunJournalLines();
  void HoldForLoading();
  void TakeShot(const std::string& file);
  void Close();
  void NoteHeldButtons(Platform::Event& event);

  // Tables.
  std::array<std::unique_ptr<Zestral::DDImage>, IMAGE_COUNT> mImages;
  std::map<std::string, Zestral::Image*> mImageMap;
  std::vector<std::unique_ptr<Zestral::Image>> mAnimImages;
  AnimMap mAnims;
  std::array<std::unique_ptr<Zestral::Font>, FONT_COUNT> mFonts;
  std::array<std::unique_ptr<Zestral::MemoryImage>, 8> mArrows;

  // The stored screen mode while this run overrides it.
  std::optional<bool> mScreenModeOverride;
  bool mStoredWindowed = true;

  // A fatal failure met on the loading thread, shown by the main thread before it closes.
  std::mutex mFatalMutex;
  std::string mPendingFatal;
  std::atomic<bool> mCloseFromLoading{false};

  // Set while a level is laid out only to be saved: it asks for no screens and no music.
  bool mQuietLevelStart = false;

  std::unique_ptr<JournalRecorder> mRecorder;
  std::unique_ptr<JournalPlayer> mPlayer;
  bool mInjecting = false;  // the journal's own events pass; the player's do not
  int mHeldButtons = 0;
};

}  // namespace Saltmere
