#pragma once
// The handle table and the window tree under the desktop. Handles are
// numbers counted up from the desktop's and never given out again.
//
// Every message resolves its handle, most several times over (the
// procedure, the styles, the extra bytes, the properties), so the last
// record of each of a few dozen slots is kept beside the table: a slot
// holds a record only while the table does (Remove empties it), and since
// a handle is never reused, a slot that names the handle names its record.

#include "platform/window/detail/WindowRecord.h"

#include <array>
#include <functional>
#include <unordered_map>

namespace platform::detail {

class TWindowTable {
public:
  TWindowTable();

  TWindowRecord& Desktop() { return *FDesktop; }
  // The live window of a handle; nullptr for 0, the dead and the unknown.
  TWindowPtr Find(HWND Wnd) const;
  // The same without a share of the record, for use before the next
  // message can destroy it.
  TWindowRecord* Get(HWND Wnd) const {
    const auto Id = reinterpret_cast<std::uintptr_t>(Wnd);
    const TSlot& S = FSlots[(Id >> 1) % FSlots.size()];
    TWindowRecord* W = S.Id == Id ? S.Record : Miss(Id);
    return W && W->Alive ? W : nullptr;
  }

  TWindowPtr Create();
  // Takes a dead window out of the table; handles to it no longer resolve.
  // A record with a dispatch in progress stays readable until the last
  // one returns (TDispatchHold).
  void Remove(TWindowRecord& Window);

  // Stacking: Children[0] is the top. Top-level windows are kept in two
  // bands, those with WS_EX_TOPMOST above the rest.
  void InsertTop(TWindowRecord& Parent, const TWindowPtr& Child);
  void InsertBottom(TWindowRecord& Parent, const TWindowPtr& Child);
  void InsertAfter(TWindowRecord& Parent, const TWindowPtr& Child, const TWindowRecord& Above);
  void Unlink(TWindowRecord& Child);
  // Puts a top-level window back into its band after a change of
  // WS_EX_TOPMOST, at the top of it.
  void Restack(const TWindowPtr& TopLevel);

  // The top-level window holding Window (Window itself when top-level);
  // nullptr for the desktop.
  static TWindowRecord* Root(TWindowRecord& Window);
  // True when Window is Ancestor or lies inside it.
  static bool IsWithin(const TWindowRecord* Window, const TWindowRecord* Ancestor);

  // Every live window below the desktop, parents before their children,
  // each list from the bottom of the stacking order up.
  void ForEachBottomUp(const std::function<void(TWindowRecord&)>& Visit);
  std::vector<TWindowPtr> TopLevels() const { return FDesktop->Children; }

private:
  struct TSlot {
    std::uintptr_t Id = 0; // 0: empty (no window has handle 0)
    TWindowRecord* Record = nullptr;
  };
  // The record of Id from the table, kept in its slot; nullptr if unknown.
  TWindowRecord* Miss(std::uintptr_t Id) const;

  mutable std::array<TSlot, 64> FSlots;
  std::unordered_map<std::uintptr_t, TWindowPtr> FTable;
  TWindowPtr FDesktop;
  std::uintptr_t FNextId = TWindowRecord::DesktopId;
};

// Marks a dispatch to a window in progress for as long as it lives: if the
// window is destroyed meanwhile, its record stays readable (and dead)
// until the last dispatch to it returns. Counted in the record, so a
// message costs no share of it.
class TDispatchHold {
public:
  explicit TDispatchHold(TWindowRecord& Window) : FWindow(Window) { ++Window.Dispatching; }
  ~TDispatchHold() {
    if (--FWindow.Dispatching == 0 && FWindow.KeepAlive) {
      // The last share may be this one: the record goes with Last.
      TWindowPtr Last = std::move(FWindow.KeepAlive);
    }
  }
  TDispatchHold(const TDispatchHold&) = delete;
  TDispatchHold& operator=(const TDispatchHold&) = delete;

private:
  TWindowRecord& FWindow;
};

} // namespace platform::detail
