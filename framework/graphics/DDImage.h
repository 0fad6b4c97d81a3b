#pragma once
#include <memory>

#include "framework/graphics/MemoryImage.h"
#include "platform/Surface.h"

namespace Zestral {

class DDInterface;
struct NativeFormat;

// A memory image that may also live in a display surface. An image with no partial alpha is
// drawn onto through its surface with the display-format routines (the memory bits are dropped
// then: the surface holds the pixels); an image with alpha keeps drawing in memory. GetBits reads
// a surface back when there are no memory bits.
class DDImage : public MemoryImage {
 public:
  // Blits of at least this many source pixels draw a mostly transparent picture from its sparse
  // form (MemoryImage::GetSparsePixels), building it if need be.
  static constexpr int64_t kSparseBlitPixels = 256 * 256;

  // The image registers itself with the display (which may be null: a pure memory image).
  explicit DDImage(DDInterface* ddInterface);
  ~DDImage() override;

  void FillRect(const Rect& rect, const Color& color, DrawMode drawMode) override;
  void DrawLine(double startX, double startY, double endX, double endY, const Color& color,
                DrawMode drawMode) override;
  void Blt(Image* src, int x, int y, const Rect& srcRect, const Color& color,
           DrawMode drawMode) override;
  // The source rectangle is placed with its top-left corner at (x, y) and turned by rotation
  // radians (counter-clockwise on screen) about (x + rotCenterX, y + rotCenterY).
  void BltRotated(Image* src, double x, double y, const Rect& srcRect, const Color& color,
                  DrawMode drawMode, double rotation, double rotCenterX, double rotCenterY) override;
  void StretchBlt(Image* src, const Rect& destRect, const FRect& srcRect, const Color& color,
                  DrawMode drawMode, bool fastStretch) override;
  // The caches are built from the memory pixels, read back from the surface if need be.
  uint32_t* GetNativeAlpha(int bitsPerPixel, uint32_t redMask, uint32_t greenMask,
                           uint32_t blueMask) override;
  const uint8_t* GetAlphaRuns() override;
  const uint8_t* GetAdditiveRuns(int bitsPerPixel, uint32_t redMask, uint32_t greenMask,
                                 uint32_t blueMask) override;
  // Memory pixels changed: the surface is out of date and is released, except a surface the
  // image was given (the screen), which takes the new pixels instead.
  void PixelsChanged() override;
  void CommitPixels() override;
  void Create(int width, int height) override;
  uint32_t* GetBits() override;
  bool MakePalette() override;

  virtual void SetVideoMemory(bool flag);
  // Makes the surface and sets its first pixel's value as the source colour key (16 and 32 bits
  // per pixel), for opaque pictures drawn on a plain background.
  virtual void BuildKeyedSurface();
  virtual void FillRectNormal(const Rect& rect, const Color& color);
  virtual void FillRectAdditive(const Rect& rect, const Color& color);
  virtual void BlitNormal(Image* src, int x, int y, const Rect& srcRect, const Color& color);
  virtual void BlitAdditive(Image* src, int x, int y, const Rect& srcRect, const Color& color);
  virtual void DrawLineNormal(double startX, double startY, double endX, double endY,
                              const Color& color);
  virtual void DrawLineAdditive(double startX, double startY, double endX, double endY,
                                const Color& color);
  virtual bool LockSurface();
  virtual bool UnlockSurface();
  // Takes a reference to the surface as this image's pixels (size from the surface); clears
  // hardware only. Later memory drawing is written back into it.
  virtual void SetSurface(std::shared_ptr<Platform::Surface> surface);

  // Makes the surface for an opaque or keyed picture (nothing for an image with alpha or one
  // that has a surface). False when there is none afterwards.
  bool BuildSurface();
  void ReleaseSurface();
  // For the display when it goes away or switches mode: keep the pixels in memory, drop the surface.
  void SaveToMemory();
  void Detach() { mDDInterface = nullptr; }

  bool HasSurface() const { return mSurface != nullptr; }
  const std::shared_ptr<Platform::Surface>& GetSurface() const { return mSurface; }
  bool IsHardwareOnly() const { return mNoLock; }
  void SetHardwareOnly(bool flag) { mNoLock = flag; }
  bool IsVideoMemory() const { return mVideoMemory; }
  int GetLockCount() const { return mLockCount; }
  DDInterface* GetDDInterface() const { return mDDInterface; }

 private:
  const NativeFormat* Format() const;
  // True when drawing goes to the surface: an opaque image with a display to draw for.
  bool UsesSurfacePath();
  // Ready to draw on the surface: made if need be and locked. Unlock with UnlockSurface.
  bool BeginSurfaceDraw();
  void EndSurfaceDraw();
  void WriteBitsToSurface();
  // The surface's pixels under rect (clipped to the image) into out, rect.mWidth a row.
  bool ReadRegion(const Rect& rect, uint32_t* out);
  void DrawViaMemory(const MemoryImage& picture, int x, int y, const Color& color, DrawMode mode);

  DDInterface* mDDInterface;
  std::shared_ptr<Platform::Surface> mSurface;
  bool mNoLock = false;         // hardware only
  bool mVideoMemory = false;
  int mLockCount = 0;
  uint8_t* mLockedBits = nullptr;
  bool mSurfaceGiven = false;   // set by SetSurface: memory changes are written back
  bool mUseColorKey = false;    // the surface's colour key marks transparent pixels
};

}  // namespace Zestral
