#pragma once
// The pixels of the top-level windows, one bitmap each, as large as the
// window; children draw into their top-level window's bitmap. The screen
// is composed from these on demand, so overlapping windows keep their
// pixels and only what a window itself uncovers in its own area is painted
// again. Also the device contexts handed out (BeginPaint, GetDC), and the
// recorders that log the drawing calls made on a window's contexts.

#include "platform/graphics/BitmapImage.h"
#include "platform/graphics/CairoDC.h"
#include "platform/graphics/RecordingDC.h"
#include "platform/window/WinTypes.h"
#include "platform/window/detail/WindowRecord.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::detail {

class TSurfaceStore {
public:
  // The bitmap of a top-level window, made or resized (keeping what fits)
  // to the window's size. A window far larger than the screen keeps only
  // its first MaxSurfaceSide pixels each way: drawing beyond is clipped.
  TBitmapImage& SurfaceOf(const TWindowRecord& Root);
  static TSize SurfaceSize(const TWindowRecord& Root, TSize Screen);

  // What painting touched in a top-level window's bitmap since the host
  // last took it (kept only while a host is attached).
  void AddDamage(std::uintptr_t Root, const TRegion& Area) { FDamage[Root].Union(Area); }
  TRegion TakeDamage(std::uintptr_t Root);
  // nullptr when the window never drew.
  TBitmapImage* Find(const TWindowRecord& Root) const;
  void Drop(std::uintptr_t Id) {
    FSurfaces.erase(Id);
    FDamage.erase(Id);
  }
  // A small bitmap for contexts that only measure (GetDC of no window).
  TBitmapImage& Scratch();

  // A context on Image for Owner's drawing: Clip bounds it (device
  // pixels), Origin places the owner's (0, 0). Recorded when a recorder
  // watches Owner.
  HDC Open(HWND Owner, TBitmapImage& Image, const TRegion& Clip, TPoint Origin);
  // Closes a context handed out for Owner; false for an unknown one.
  bool Close(HWND Owner, HDC DC);
  void CloseAllOf(HWND Owner);

  int AddRecorder(HWND Wnd, std::vector<TDrawCall>* Sink);
  void RemoveRecorder(int Id);

  void Clear();

private:
  struct TOpenDC {
    HWND Owner = nullptr;
    std::unique_ptr<TCairoDC> Target;
    std::unique_ptr<TRecordingDC> Recorder;
    HDC Handle() const;
  };
  struct TRecorderEntry {
    int Id = 0;
    HWND Wnd = nullptr;
    std::vector<TDrawCall>* Sink = nullptr;
  };
  void Flush(const TOpenDC& DC);

  std::unordered_map<std::uintptr_t, std::unique_ptr<TBitmapImage>> FSurfaces;
  std::unordered_map<std::uintptr_t, TRegion> FDamage;
  std::vector<std::unique_ptr<TOpenDC>> FOpen;
  std::vector<TRecorderEntry> FRecorders;
  std::unique_ptr<TBitmapImage> FScratch;
  int FNextRecorder = 1;
};

} // namespace platform::detail
