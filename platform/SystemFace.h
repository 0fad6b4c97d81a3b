#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// A font face of the machine, found by family name through fontconfig (which falls back to a
// face the machine has) and rasterised by FreeType with anti-aliasing. Text is 8-bit Latin-1, as
// the framework keeps it.
namespace Platform {

struct FaceDescription {
  std::string family;  // "SansSerif", "Arial", "Courier New", ...
  int pixelHeight = 16;  // the em height in pixels
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

class SystemFace {
 public:
  // Null when no face at all can be loaded.
  static std::unique_ptr<SystemFace> Open(const FaceDescription& description);
  ~SystemFace();
  SystemFace(const SystemFace&) = delete;
  SystemFace& operator=(const SystemFace&) = delete;

  const FaceDescription& Description() const { return mDescription; }
  const std::string& FilePath() const { return mPath; }  // the face fontconfig chose
  int Ascent() const { return mAscent; }
  int Height() const { return mHeight; }  // ascent + descent
  int TextWidth(const std::string& text) const;

  // Calls plot(x, y, coverage 1..255) for every covered pixel of the text whose pen starts at
  // (x, baseline). Pixels may come in any order; coverage 0 is never reported.
  using Plot = std::function<void(int x, int y, int coverage)>;
  void Render(const std::string& text, int x, int baseline, const Plot& plot) const;

 private:
  struct Impl;
  SystemFace(FaceDescription description, std::unique_ptr<Impl> impl);
  FaceDescription mDescription;
  std::unique_ptr<Impl> mImpl;
  std::string mPath;
  int mAscent = 0;
  int mHeight = 0;
};

// Pixels per inch used to turn point sizes into pixels: 96 unless set (tests do). Text is drawn
// on the fixed logical screen, which the window scales as a whole, so the monitor's own density
// does not enter.
int ScreenPixelsPerInch();
void SetScreenPixelsPerInch(int ppi);

}  // namespace Platform
