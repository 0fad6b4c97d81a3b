#pragma once
#include <string>

// What each screen around the board needs of the application, one small interface per screen.
// GameApp implements them all; the tests implement them with fakes. Every screen also takes the
// application's GameResources for its images and fonts; sounds go by SoundId (GameIds.h).
// Signatures shared with BoardHost are identical, so one override serves both.
namespace Saltmere {

// The loading screen (before the main screen exists).
class LoadingHost {
 public:
  virtual ~LoadingHost() = default;
  // The loading thread's fraction done, 0..1 (capped at 1).
  virtual double LoadingProgress() = 0;
  // The loading thread has finished (successfully or not).
  virtual bool LoadingThreadDone() = 0;
  // The loading screen has just offered its play link: loading is complete as far as the
  // player can see (a recording notes this update).
  virtual void PlayLinkOffered() = 0;
  // The player clicked "CLICK HERE TO PLAY!": build the main screen and show the title. The
  // loading screen is removed and deleted by this call (deferred).
  virtual void PlayChosen() = 0;
  virtual std::string ProductVersion() = 0;
};

// What the side panel shows of the game in progress.
struct PanelFigures {
  bool hasBoard = false;     // nothing else below is meaningful without a board
  int score = 0;             // the board's score
  int lives = 0;             // ships left, the one being sailed included
  bool lifeBlinking = false; // the board's extra-life timer runs: the newest life blinks
  int level = 0;             // 0 before the first level is laid out
};

// The side panel: score plaque, skull with the following pupils, lives, level, difficulty.
class SidePanelHost {
 public:
  virtual ~SidePanelHost() = default;
  virtual PanelFigures GetPanelFigures() = 0;
  virtual int Difficulty() const = 0;  // 1..3
  // Pointer movement over the panel (or passed on by a dialog) sets the cursor kind to 0.
  virtual void SetCursorKind(int kind) = 0;
};

// The pirate head.
class PirateHeadHost {
 public:
  virtual ~PirateHeadHost() = default;
  // The head is not drawn while the how-to-play screen is up.
  virtual bool HowToPlayShowing() = 0;
};

// The title screen. It drives the pirate head it is given directly (PirateHead::Talk).
class TitleHost {
 public:
  virtual ~TitleHost() = default;
  virtual int Difficulty() const = 0;  // 1..3, the pending difficulty starts here
  virtual bool WelcomeGreetingEnabled() = 0;
  virtual void PlaySample(int soundId) = 0;
  virtual void SetTutorialMode(bool on) = 0;
  // Stores the difficulty and clears tutorial mode.
  virtual void SetDifficulty(int level) = 0;
  // Fades both songs out (speed 0.004), stopping them when silent.
  virtual void FadeOutMusic() = 0;
  // The title's phrase has ended: the game begins (the continue question, a new game).
  virtual void StartGame() = 0;
};

// The options dialog. Volumes apply live; the two check boxes are read by the application on
// DONE (OptionsDialog::FullscreenChecked / CustomCursorsChecked).
class OptionsHost {
 public:
  virtual ~OptionsHost() = default;
  virtual double MusicVolume() = 0;  // 0..1
  virtual double SfxVolume() = 0;    // 0..1
  virtual void SetMusicVolume(double volume) = 0;
  virtual void SetSfxVolume(double volume) = 0;
  virtual bool IsWindowed() = 0;
  // Full screen was forced because the desktop's colour depth allows no window.
  virtual bool ForcedFullscreen() = 0;
  virtual bool CustomCursorsEnabled() = 0;
  virtual void PlaySample(int soundId) = 0;
  // Closes any dialog 16, makes MakeWindowedRefusedDialog's dialog, places and registers it.
  virtual void ShowWindowedRefused() = 0;
  virtual void ShowHowToPlay() = 0;
  virtual void ShowHighScores() = 0;
  // Opens the page that ships with the game (site/index.html in the game's data) in the
  // player's browser, without shutting down.
  virtual void OpenSitePage() = 0;
};

}  // namespace Saltmere
