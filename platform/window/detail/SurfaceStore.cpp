/*
 * Holds the pixels of top-level windows by record Id, and the device contexts open on them. Open
 * builds a context over an image and hands out its handle; Close finds the context by that handle,
 * passes what was recorded to the sinks and destroys it. Damage gathers per window until
 * TakeDamage removes it.
 */
#include "platform/window/detail/SurfaceStore.h"

#include <algorithm>

namespace platform::detail {

// Drawing goes through the recorder when there is one. Close compares against this same value, so
// Recorder must not change while the context is open.
HDC TSurfaceStore::TOpenDC::Handle() const {
  return Recorder ? static_cast<HDC>(Recorder.get()) : static_cast<HDC>(Target.get());
}

TSize TSurfaceStore::SurfaceSize(const TWindowRecord& Root, TSize Screen) {
  // Twice the screen each way leaves room to move a large window about;
  // past that nothing would ever be seen of it at once.
  const int MaxW = std::max(2 * Screen.cx, 2048);
  const int MaxH = std::max(2 * Screen.cy, 2048);
  // On a 1920 by 1080 screen the limits are 3840 and 2160; on 800 by 600 both are 2048. A negative
  // width or height becomes 0.
  return {std::clamp(Root.Rect.Width(), 0, MaxW), std::clamp(Root.Rect.Height(), 0, MaxH)};
}

TRegion TSurfaceStore::TakeDamage(std::uintptr_t Root) {
  auto It = FDamage.find(Root);
  if (It == FDamage.end()) return {};
  // Moved out before the erase, which ends the entry It points to.
  TRegion Area = std::move(It->second);
  FDamage.erase(It);
  return Area;
}

TBitmapImage& TSurfaceStore::SurfaceOf(const TWindowRecord& Root) {
  // The parent of a top-level window is the desktop, whose rectangle is the screen.
  const TRect& Screen = Root.Parent ? Root.Parent->Rect : Root.Rect;
  const TSize Size = SurfaceSize(Root, {Screen.Width(), Screen.Height()});
  const int W = Size.cx;
  const int H = Size.cy;
  std::unique_ptr<TBitmapImage>& Slot = FSurfaces[Root.Id];
  if (!Slot)
    Slot = std::make_unique<TBitmapImage>(W, H);
  else if (Slot->Width() != W || Slot->Height() != H)
    Slot = Slot->Resized(W, H);
  return *Slot;
}

TBitmapImage* TSurfaceStore::Find(const TWindowRecord& Root) const {
  auto It = FSurfaces.find(Root.Id);
  return It == FSurfaces.end() ? nullptr : It->second.get();
}

TBitmapImage& TSurfaceStore::Scratch() {
  if (!FScratch) FScratch = std::make_unique<TBitmapImage>(16, 16);
  return *FScratch;
}

HDC TSurfaceStore::Open(HWND Owner, TBitmapImage& Image, const TRegion& Clip, TPoint Origin) {
  auto DC = std::make_unique<TOpenDC>();
  DC->Owner = Owner;
  DC->Target = std::make_unique<TCairoDC>(Image.Surface());
  DC->Target->SetDeviceClip(&Clip);
  DC->Target->SetViewportOrg(Origin.X, Origin.Y);
  // Decided once, here: a context opened while nobody watches its window records nothing, even if
  // a recorder is added before it closes.
  const bool Watched =
      std::any_of(FRecorders.begin(), FRecorders.end(), [&](const TRecorderEntry& R) { return R.Wnd == Owner; });
  // The recorder is built on Target. Being declared after it in TOpenDC, it is also destroyed
  // before it.
  if (Watched) DC->Recorder = std::make_unique<TRecordingDC>(*DC->Target);
  HDC Handle = DC->Handle();
  FOpen.push_back(std::move(DC));
  return Handle;
}

// Appends the whole log to each recorder watching the owner now, so a sink must outlive its entry
// in FRecorders.
void TSurfaceStore::Flush(const TOpenDC& DC) {
  if (!DC.Recorder) return;
  for (const TRecorderEntry& R : FRecorders)
    if (R.Wnd == DC.Owner && R.Sink)
      R.Sink->insert(R.Sink->end(), DC.Recorder->Calls().begin(), DC.Recorder->Calls().end());
}

bool TSurfaceStore::Close(HWND Owner, HDC DC) {
  auto It = std::find_if(FOpen.begin(), FOpen.end(), [&](const std::unique_ptr<TOpenDC>& D) {
    // A null Owner matches the handle whoever owns it.
    return D->Handle() == DC && (!Owner || D->Owner == Owner);
  });
  if (It == FOpen.end()) return false;
  Flush(**It);
  FOpen.erase(It);
  return true;
}

void TSurfaceStore::CloseAllOf(HWND Owner) {
  // No Flush here: what these contexts recorded reaches no sink.
  std::erase_if(FOpen, [&](const std::unique_ptr<TOpenDC>& D) { return D->Owner == Owner; });
}

int TSurfaceStore::AddRecorder(HWND Wnd, std::vector<TDrawCall>* Sink) {
  FRecorders.push_back({FNextRecorder, Wnd, Sink});
  return FNextRecorder++;
}

void TSurfaceStore::RemoveRecorder(int Id) {
  std::erase_if(FRecorders, [&](const TRecorderEntry& R) { return R.Id == Id; });
}

void TSurfaceStore::Clear() {
  // Contexts go before the bitmaps they draw on. FNextRecorder is left alone, so an old recorder
  // id is not given out again.
  FOpen.clear();
  FSurfaces.clear();
  FDamage.clear();
  FRecorders.clear();
}

} // namespace platform::detail
