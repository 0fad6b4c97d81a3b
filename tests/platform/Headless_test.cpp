/*
 * Checks the headless backend that SelectBackend hands out: a clock moved only by Sleep or
 * explicit advances that wraps at 32 bits, an event queue the test fills, and a screen copy filled
 * by Present that can be written and read back as PNG. It also checks that message boxes, opened
 * URLs, clipboard text and cursor settings are recorded for the test to read. The free tests cover
 * the URL opener's refusal of option-like arguments and the whole-number scale that SdlWindow
 * picks for a 640x480 game.
 */
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/Clock.h"
#include "platform/OpenUrl.h"
#include "platform/PngFile.h"
#include "platform/VirtualKeys.h"
#include "platform/sdl/SdlWindow.h"
#include "tests/platform/TempDir.h"

namespace {

using namespace Platform;

class HeadlessTest : public ::testing::Test {
 protected:
  // The cast relies on SelectBackend returning the headless backend for HEADLESS; each test
  // selects it afresh.
  void SetUp() override { mBackend = static_cast<HeadlessBackend*>(&SelectBackend(BackendKind::HEADLESS)); }
  HeadlessBackend* mBackend = nullptr;
};

TEST_F(HeadlessTest, TheFactoryHandsOutTheHeadlessBackend) {
  EXPECT_TRUE(GetBackend().IsHeadless());
  EXPECT_EQ(GetHeadlessBackend(), mBackend);
}

TEST_F(HeadlessTest, TimeMovesOnlyWhenSleepingOrAdvanced) {
  const uint32_t start = TickCount();
  EXPECT_EQ(TickCount(), start);
  Sleep(5000);  // returns at once
  EXPECT_EQ(TickCount(), start + 5000);
  mBackend->Clock().Advance(10);
  EXPECT_EQ(TickCount(), start + 5010);
}

TEST_F(HeadlessTest, TheClockWrapsLikeATickCounter) {
  // 0xFFFFFFF0 plus 0x20 passes 2^32 and wraps to 0x10.
  mBackend->Clock().Set(0xFFFFFFF0u);
  Sleep(0x20);
  EXPECT_EQ(TickCount(), 0x10u);
}

TEST_F(HeadlessTest, EventsComeOutInTheOrderInjected) {
  Event down;
  down.type = EventType::MOUSE_DOWN;
  down.x = 10;
  Event key;
  key.type = EventType::KEY_DOWN;
  key.key = VK_LEFT;
  mBackend->PushEvent(down);
  mBackend->PushEvent(key);
  Event out;
  ASSERT_TRUE(mBackend->PollEvent(out));
  EXPECT_EQ(out.type, EventType::MOUSE_DOWN);
  EXPECT_EQ(out.x, 10);
  ASSERT_TRUE(mBackend->PollEvent(out));
  EXPECT_EQ(out.key, VK_LEFT);
  // The queue is empty once both events are out.
  EXPECT_FALSE(mBackend->PollEvent(out));
}

TEST_F(HeadlessTest, PresentedScreenIsReadableAndWritesAsPng) {
  TempDir dir;
  auto window = mBackend->CreateWindow({"t", 4, 2, false});
  auto display = mBackend->CreateDisplay(*window);
  auto primary = display->CreatePrimarySurface(4, 2, false);
  ASSERT_TRUE(primary);
  uint8_t* p = primary->Lock();
  const uint32_t orange = 0x00FF8000;  // x8r8g8b8
  // Pitch is the byte length of a row, so pitch + 12 is the fourth 4-byte pixel of the second row,
  // index 7 of the 4x2 screen.
  std::memcpy(p + primary->Pitch() + 12, &orange, 4);
  primary->Unlock();
  ASSERT_TRUE(display->Present(*primary, {0, 0, 4, 2}));
  EXPECT_EQ(mBackend->PresentCount(), 1);
  ASSERT_EQ(mBackend->Screen().size(), 8u);
  // The screen holds the orange opaque, with red in the lowest byte and blue in the highest.
  EXPECT_EQ(mBackend->Screen()[7], 0xFF0080FFu);
  // A later present copies what it is told changed.
  p = primary->Lock();
  std::memcpy(p, &orange, 4);
  primary->Unlock();
  ASSERT_TRUE(display->Present(*primary, {0, 0, 1, 1}));
  EXPECT_EQ(mBackend->Screen()[0], 0xFF0080FFu);
  // Pixel 7 lies outside the 1x1 rectangle, so it keeps the value of the first present.
  EXPECT_EQ(mBackend->Screen()[7], 0xFF0080FFu);
  const std::string path = dir.Path() + "/screen.png";
  ASSERT_TRUE(mBackend->WriteScreenPng(path));
  std::vector<uint32_t> back;
  int w = 0, h = 0;
  ASSERT_TRUE(ReadPng(path, back, w, h));
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 2);
  // The PNG read back must match the screen word for word.
  EXPECT_EQ(back, mBackend->Screen());
}

TEST_F(HeadlessTest, PngReadingRefusesDamagedFiles) {
  TempDir dir;
  const std::string path = dir.Path() + "/bad.png";
  std::vector<uint32_t> pixels(4, 0xFF00FF00u);
  ASSERT_TRUE(WritePng(path, pixels, 2, 2));
  // Cut the file in half: the reader must fail cleanly.
  std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
  std::vector<uint32_t> out;
  int w = 0, h = 0;
  EXPECT_FALSE(ReadPng(path, out, w, h));
  EXPECT_FALSE(ReadPng(dir.Path() + "/missing.png", out, w, h));
  // Four pixels cannot fill a 3x3 image.
  EXPECT_FALSE(WritePng(path, pixels, 3, 3)) << "size does not match the pixels";
  EXPECT_FALSE(WritePng(dir.Path() + "/no/such/folder.png", pixels, 2, 2));
}

TEST_F(HeadlessTest, SystemRequestsAreRecorded) {
  mBackend->ShowMessageBox("Notice", "recorded by the headless backend", MessageBoxIcon::ERROR);
  ASSERT_EQ(mBackend->MessageBoxes().size(), 1u);
  EXPECT_EQ(mBackend->MessageBoxes()[0].title, "Notice");
  EXPECT_TRUE(mBackend->OpenUrl("http://example.invalid/"));
  mBackend->SetOpenUrlResult(false);
  EXPECT_FALSE(mBackend->OpenUrl("http://example.invalid/2"));
  // A refused URL is still recorded, so both calls count.
  EXPECT_EQ(mBackend->OpenedUrls().size(), 2u);
  mBackend->SetClipboardText("hello");
  EXPECT_EQ(mBackend->GetClipboardText(), "hello");
  mBackend->SetCursor(CursorKind::HAND);
  EXPECT_EQ(mBackend->Cursor(), CursorKind::HAND);
}

TEST_F(HeadlessTest, CursorPositionReportsWhetherInside) {
  auto window = mBackend->CreateWindow({});
  int x = -1, y = -1;
  // Before the backend is given a position, the cursor counts as outside the window.
  EXPECT_FALSE(window->CursorPosition(x, y));
  mBackend->SetCursorPosition(20, 30, true);
  EXPECT_TRUE(window->CursorPosition(x, y));
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 30);
}

TEST(SpawnUrlOpener, RefusesWhatWouldBeReadAsAnOption) {
  // An empty string and one starting with a dash are refused.
  EXPECT_FALSE(SpawnUrlOpener(""));
  EXPECT_FALSE(SpawnUrlOpener("--help"));
}

TEST(SdlWindowScale, LargestWholeFactorThatFits) {
  const struct {
    int usableW, usableH, scale;
  } cases[] = {
      {1920, 1040, 2}, {2560, 1400, 2}, {3840, 2120, 4}, {1280, 960, 2},
      {1279, 960, 1},  {800, 600, 1},   {320, 200, 1},   {0, 0, 1},
  };
  for (const auto& c : cases) {
    // Both ratios are cut to whole numbers and the smaller one wins, never below 1: 3840x2120
    // gives min(6, 4) = 4, 1279x960 gives 1 because 1279 / 640 is 1, and 0x0 still gives 1.
    EXPECT_EQ(SdlWindow::ScaleFactor(640, 480, c.usableW, c.usableH), c.scale) << c.usableW << "x" << c.usableH;
  }
}

}  // namespace
