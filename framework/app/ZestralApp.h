#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/AppStats.h"
#include "framework/font/FontHost.h"
#include "framework/graphics/MemoryImageRegistry.h"
#include "framework/graphics/Rect.h"
#include "framework/widgets/CursorKind.h"
#include "framework/widgets/WidgetHost.h"
#include "platform/Event.h"
#include "platform/SettingsStore.h"

namespace Platform {
class AudioEngine;
class Window;
}  // namespace Platform

namespace Zestral {

class DDImage;
class DDInterface;
class Dialog;
class Image;
class MemoryImage;
class MusicInterface;
class SoundManager;
class Widget;
class WidgetManager;

// The one application object: the main window and its display, the widget manager, sound and
// music, open dialogs and the framework's texts. It runs a fixed-step loop of 100 updates a
// second, draws only what changed (and at least once a second), and runs resource loading on a
// second thread. Games derive from it; there is exactly one.
class ZestralApp : public WidgetHost, public MemoryImageRegistry, public FontHost {
 public:
  ZestralApp();
  ~ZestralApp() override;
  ZestralApp(const ZestralApp&) = delete;
  ZestralApp& operator=(const ZestralApp&) = delete;

  virtual void RunFrame();
  virtual void UpdateFrame();
  virtual bool DrawIfDue();
  virtual void CreateMainWindow();
  virtual void UpdateCursor();
  virtual void Redraw();
  virtual void RebuildImages();
  // Runs on the loading thread; the game loads its sounds and animations here.
  virtual void LoadResources() {}
  // Once, on the main thread, after LoadResources returned.
  virtual void ResourcesLoaded() {}
  void ShowFatalMessage(const std::string& text) override;
  // The widget is destroyed at the end of the current frame; returns the list's new length.
  virtual int DeferDelete(Widget* widget);
  virtual void UrlOpenFailed(const std::string& url);
  virtual void UrlOpened(const std::string& url);
  // Success is only known when the application loses activation to the browser.
  virtual bool OpenURL(const std::string& url, bool shutdownWhenOpened = false);
  // Writes "temp\tplNNNN.html" from the template with %name% replaced, and opens it.
  virtual void OpenTemplatePage(const std::string& templateFile,
                                const std::map<std::string, std::string>& variables);
  // The version this program was built as, for its own executable; "" for any other file.
  virtual std::string GetProductVersion(const std::string& path);
  virtual void SaveSettings();
  virtual void LoadSettings();
  virtual void HideWindow();
  virtual std::string GetStatsText();
  virtual void Shutdown();
  virtual void Start();
  virtual void Init();
  virtual void PlaySample(int id, int pan);
  virtual void PlaySample(int id);
  virtual double GetMasterVolume();
  virtual double GetMusicVolume() { return mMusicVolume; }
  virtual double GetSfxVolume() { return mSfxVolume; }
  virtual bool IsMuted() { return mMuteCount > 0; }
  virtual void SetMasterVolume(double volume);
  virtual void SetMusicVolume(double volume);
  virtual void SetSfxVolume(double volume);
  // Mute sources stack (the user's toggle, a minimised window): sound returns when all are gone.
  virtual void Mute();
  virtual void Unmute();
  virtual double LoadingProgress();
  virtual void SetScreenMode(bool windowed);
  virtual void SetBackBufferInVideoMemory(bool videoMemory);
  // The game's dialog factory; the framework makes none.
  virtual Dialog* MakeDialog(int id, bool modal, const std::string& header,
                             const std::string& lines, const std::string& footer, int buttonMode);
  virtual Dialog* ShowDialog(int id, bool modal, const std::string& header,
                             const std::string& lines, const std::string& footer, int buttonMode);
  virtual Dialog* FindDialog(int id);
  // Takes ownership; an open dialog of the same id is closed first.
  virtual void AddDialog(int id, Dialog* dialog);
  virtual bool CloseDialog(int id);
  virtual int GetDialogCount();
  virtual void ModalOpen() {}
  virtual void ModalClose() {}
  virtual void GotFocus() {}
  virtual void LostFocus() {}

  void SetClipboard(const std::string& text) override;
  std::string GetClipboard() override;
  void SetCursor(int kind) override;
  void EnableCustomCursors(bool enabled);
  // kind 0..3; the image is not owned.
  void SetCursorImage(int kind, Image* image);
  void SetString(const std::string& id, const std::string& text);
  // The text for an id; "" when there is none.
  std::string GetString(const std::string& id) const;
  DDImage* LoadImageFile(const std::string& fileName);
  DDImage* CopyImage(Image* image, const Rect& rect);
  DDImage* CopyImage(Image* image);
  // hue, saturation and lightness 0..255; the colour packed as 0xFFRRGGBB.
  static uint32_t HSLToRGB(int hue, int saturation, int lightness);

  // The image set, walked when the display is set up again.
  void AddMemoryImage(MemoryImage* image) override;
  void RemoveMemoryImage(MemoryImage* image) override;
  MemoryImageRegistry* GetMemoryImageRegistry() override { return this; }

  // The persisted values (the game keeps its own here too); written to disk by Shutdown.
  Platform::SettingsStore& GetSettingsStore() { return mSettings; }
  Platform::Window* GetWindow() { return mWindow.get(); }
  DDInterface* GetDDInterface() { return mDDInterface.get(); }
  const AppStats& GetStats() const { return mStats; }

  // Identity and strings
  std::string mProductName = "Product";
  std::string mFrameworkName = "ZestralApp";
  std::string mRegKey;
  std::string mTitle;
  std::string mProductVersion;
  std::string mExecutablePath;
  std::map<std::string, std::string> mStringTable;

  // Window and display
  int mWidth = 640;
  int mHeight = 480;
  bool mIsWindowed = true;
  bool mForceFullscreen = false;  // the desktop's colour depth cannot show a window
  bool mFullScreenNotPossible = false;
  bool mVideoOnlyBackBuffer = false;
  WidgetManager* mWidgetManager = nullptr;
  bool mInitialized = false;
  bool mWindowHidden = false;
  std::atomic<bool> mShutdown{false};
  bool mQuitAfterUrl = false;
  bool mCloseRequested = false;  // set by anyone wanting a clean exit at the next frame
  bool mActive = true;
  bool mMinimized = false;
  bool mHasFocus = false;
  bool mMouseIn = false;
  bool mRunning = false;

  // Cursors
  int mCursorNum = CURSOR_POINTER;
  Image* mCursorImages[NUM_CURSORS] = {};
  bool mCustomCursorsEnabled = false;
  bool mSystemCursorShown = true;

  // Timing (milliseconds of Platform::TickCount)
  int mFrameTime = 10;  // the update interval
  int mNonDrawCount = 0;  // consecutive updates without a draw
  uint32_t mLastTime = 0;  // last update
  uint32_t mLastDrawTick = 0;
  uint32_t mNextDrawTick = 0;
  uint32_t mStartTick = 0;
  std::thread::id mPrimaryThreadId;

  // Loading thread
  std::atomic<bool> mLoadingThreadStarted{false};
  std::atomic<bool> mLoadingThreadCompleted{false};
  bool mLoadingCompletedAcknowledged = false;
  std::atomic<int> mNumLoadingThreadTasks{0};
  std::atomic<int> mCompletedLoadingThreadTasks{0};

  // Sound
  double mMusicVolume = 0.85;
  double mSfxVolume = 0.85;
  int mMuteCount = 0;
  // Made by Init unless already set (tests and tools may give their own); owned.
  SoundManager* mSoundManager = nullptr;
  MusicInterface* mMusicInterface = nullptr;

  // Dialogs and deferred work
  std::map<int, Dialog*> mDialogMap;
  std::vector<Widget*> mDeferredDelete;
  std::deque<Platform::Event> mMessageQueue;
  bool mStopQueueing = false;
  std::set<MemoryImage*> mMemoryImages;
  std::mutex mMemoryImagesLock;  // images are made on the loading thread and its helper too

  // URL opening
  bool mIsOpeningUrl = false;
  bool mShutdownOnUrlOpened = false;
  std::string mOpeningUrl;
  uint32_t mOpeningUrlTick = 0;
  uint32_t mLastTimerTick = 0;
  uint32_t mTimerRestartTick = 0;

  // Persisted
  int mLastVerCheckQueryTime = 0;
  bool mInternetTestSucceeded = false;

 protected:
  // Every waiting window event is taken; painting, activation, Alt+Enter and F11 act at once,
  // the rest is queued for ProcessMessages.
  void PumpMessages();
  void ProcessMessages();
  virtual void ProcessMessage(const Platform::Event& event);
  // What a 10 ms window timer did: the URL timeout and whether the mouse is in the window.
  void TimerTick();
  void UpdateFocus();
  void ToggleScreenModeKey();
  void DeleteDeferred();
  void StartLoadingThread();
  void WaitForLoadingThread();
  void WriteStats(uint32_t elapsedMs);
  void ShowSystemCursor(bool shown);  // only on change
  // Gives the widget manager the display's (new) screen image and redraws everything.
  void ScreenRebuilt();
  void DestroyDisplay();
  // The sound manager and music interface on one audio engine, unless they already exist.
  void CreateSound();
  void DestroySound();
  void UpdateMusic();
  void StopMusic();
  // Renders the headless engine's output for one update interval; nothing on a real device.
  void AdvanceHeadlessAudio();
  // Writes the settings store, reporting a failure on standard error.
  void SaveSettingsStore();
  // The last steps of a shutdown, none of them overridable.
  void CloseDown();
  // Ends the process after a fatal display error; tests replace it.
  virtual void Terminate(int exitCode);

  std::unique_ptr<Platform::Window> mWindow;
  std::unique_ptr<DDInterface> mDDInterface;
  std::unique_ptr<Platform::AudioEngine> mAudioEngine;
  Platform::SettingsStore mSettings;
  std::thread mLoadingThread;
  bool mPresentPending = false;  // drawn into the screen image, not yet shown
  // Where the screen image may differ from the picture last shown. Unlike the flag above it
  // outlives a failed present: the window still lacks it, but no present is owed before the
  // next draw.
  Rect mUnshownArea;
  int mAudioFrameRemainder = 0;  // thousandths of a frame owed to the headless output
  AppStats mStats;
};

}  // namespace Zestral
