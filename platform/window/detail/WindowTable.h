#pragma once
// The handle table and the window tree under the desktop. Handles are
// numbers counted up from the desktop's and never given out again.

#include "platform/window/detail/WindowRecord.h"

#include <functional>
#include <unordered_map>

namespace platform::detail {

class TWindowTable {
public:
  TWindowTable();

  TWindowRecord& Desktop() { return *FDesktop; }
  // The live window of a handle; nullptr for 0, the dead and the unknown.
  TWindowPtr Find(HWND Wnd) const;
  TWindowRecord* Get(HWND Wnd) const { return Find(Wnd).get(); }

  TWindowPtr Create();
  // Takes a dead window out of the table; handles to it no longer resolve.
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
  std::unordered_map<std::uintptr_t, TWindowPtr> FTable;
  TWindowPtr FDesktop;
  std::uintptr_t FNextId = TWindowRecord::DesktopId;
};

} // namespace platform::detail
