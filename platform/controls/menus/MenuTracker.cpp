// The open menu's state, its keys and mouse, and the keys a form's menu
// answers while closed.
#include "platform/controls/menus/MenuTracker.h"

#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/controls/HintWindow.h"
#include "platform/controls/menus/MenuPaint.h"
#include "platform/controls/menus/MenuWindow.h"
#include "platform/window/Capture.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Focus.h"
#include "platform/window/KeyState.h"
#include "platform/window/MenuBar.h"
#include "platform/window/Messages.h"
#include "platform/window/Screen.h"
#include "platform/window/Styles.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"

#include <algorithm>

#include <memory>
#include <vector>

namespace platform {
namespace {

// The one open menu. Menu is null when nothing is open, and Form tells a bar (set) from a pop-up
// (null). Levels[0] is the first drop-down, and each further entry is the sub-menu of a line in
// the one before; on a bar Levels may be empty, with just a bar item highlighted. AltPending and
// SwallowUp serve while no menu is open.
struct TTrackState {
  TMenu* Menu = nullptr;
  TCustomForm* Form = nullptr; // the bar's form; nullptr for a pop-up
  int Bar = -1;
  std::vector<std::unique_ptr<TMenuWindow>> Levels;
  bool AltPending = false; // Alt went down with no other key yet
  UINT SwallowUp = 0;      // the release of the press that closed the menu
  // The hint to show once the state is settled: Application's OnHint is
  // user code, which may close the menu.
  const TMenuItem* HintItem = nullptr;
  bool HintDue = false;
};

TTrackState& State() {
  static TTrackState S;
  return S;
}

bool Tracking() { return State().Menu != nullptr; }

void ShowHintOf(const TMenuItem* Item) {
  State().HintItem = Item;
  State().HintDue = true;
}

void FlushHint() {
  TTrackState& S = State();
  if (!S.HintDue) return;
  // Cleared before SetHint, whose user code may come back here through CloseAll.
  S.HintDue = false;
  const std::string Hint = S.HintItem ? GetLongHint(S.HintItem->GetHint()) : std::string();
  if (Application) Application->SetHint(Hint);
}

void RedrawBar() {
  TTrackState& S = State();
  if (S.Form && S.Form->HandleAllocated()) DrawMenuBar(S.Form->Handle());
}

void CloseLevelsFrom(std::size_t Level) {
  TTrackState& S = State();
  while (S.Levels.size() > Level) S.Levels.pop_back();
}

void CloseAll() {
  TTrackState& S = State();
  if (!S.Menu) return;
  CloseLevelsFrom(0);
  // The bar is found through S.Form, so this comes before the reset. The reset also wipes
  // SwallowUp and any pending hint, which is why the empty hint is recorded after it.
  RedrawBar();
  S = TTrackState();
  ShowHintOf(nullptr);
  FlushHint();
}

// Null for a null parent or an index out of range, so callers can pass a highlight of -1 as it is.
TMenuItem* ItemAt(const TMenuItem* Parent, int Index) {
  return Parent && Index >= 0 && Index < Parent->Count() ? Parent->Items(Index) : nullptr;
}

// The next line the highlight may rest on, from From in steps of Step
// (wrapping); -1 when there is none.
int NextSelectable(const TMenuItem& Parent, int From, int Step) {
  const int N = Parent.Count();
  for (int K = 1; K <= N; ++K) {
    // Adding N brings negative remainders back into range: with 5 items, From 0 and Step -1 give
    // -1, then 4. From itself comes last, so a single selectable item finds itself again. Disabled
    // items count as selectable.
    const int I = ((From + Step * K) % N + N) % N;
    if (Parent.Items(I)->Selectable()) return I;
  }
  return -1;
}

TRect BarBand() {
  TTrackState& S = State();
  return S.Form && S.Form->HandleAllocated() ? GetMenuBarRect(S.Form->Handle()) : TRect{};
}

// The bar item rectangle on the screen.
TRect BarItemOnScreen(int Index) {
  TTrackState& S = State();
  const std::vector<TRect> Layout = MenuBarLayout(*S.Menu->GetItems(), BarBand());
  if (Index < 0 || Index >= static_cast<int>(Layout.size())) return {};
  TRect R = Layout[static_cast<std::size_t>(Index)];
  TRect Window;
  GetWindowRect(S.Form->Handle(), Window);
  OffsetRect(R, Window.Left, Window.Top);
  return R;
}

// Keeps a drop-down of Size on the screen; FlipX is where its right edge
// goes when it would leave at the right (a sub-menu then opens to the left
// of its parent, a bar's drop-down ends under its item).
TPoint OnScreen(TPoint At, TSize Size, int FlipX) {
  const TSize Screen = GetScreenSize();
  // On a screen 800 wide, a 200-wide drop-down at 700 would end at 900; with FlipX 720 it moves to
  // 520. The next line handles a flip target that itself lies too far right.
  if (At.X + Size.cx > Screen.cx) At.X = FlipX - Size.cx;
  if (At.X + Size.cx > Screen.cx) At.X = Screen.cx - Size.cx;
  if (At.Y + Size.cy > Screen.cy) At.Y = Screen.cy - Size.cy;
  // Done last, so that a drop-down larger than the screen keeps its top-left corner in view.
  At.X = std::max(At.X, 0);
  At.Y = std::max(At.Y, 0);
  return At;
}

void Highlight(std::size_t Level, int Index) {
  TTrackState& S = State();
  TMenuWindow& W = *S.Levels[Level];
  W.SetHighlight(Index);
  ShowHintOf(ItemAt(W.ItemsShown(), Index));
}

void OpenLevel(TMenuItem* Parent, TPoint At, int FlipX, bool HighlightFirst) {
  TTrackState& S = State();
  auto W = std::make_unique<TMenuWindow>(Parent);
  W->ShowAt(OnScreen(At, DropDownSize(*Parent), FlipX));
  S.Levels.push_back(std::move(W));
  if (HighlightFirst) Highlight(S.Levels.size() - 1, NextSelectable(*Parent, -1, 1));
}

// The drop-down of the bar item: highlighted, and open when Open.
void SelectBar(int Index, bool Open, bool HighlightFirst) {
  TTrackState& S = State();
  // Whatever hung from the former bar item closes first. On the early return below Levels stays
  // empty, and TrackingMessage then sends the keys to BarKey.
  CloseLevelsFrom(0);
  S.Bar = Index;
  TMenuItem* Item = ItemAt(S.Menu->GetItems(), Index);
  ShowHintOf(Item);
  RedrawBar();
  if (!Open || !Item || !Item->GetEnabled() || !Item->HasVisibleItems()) return;
  const TRect R = BarItemOnScreen(Index);
  OpenLevel(Item, {R.Left, R.Bottom}, R.Right, HighlightFirst);
}

void OpenSubMenu(std::size_t Level, int Index, bool HighlightFirst) {
  TTrackState& S = State();
  TMenuWindow& W = *S.Levels[Level];
  TMenuItem* Item = ItemAt(W.ItemsShown(), Index);
  if (!Item || !Item->GetEnabled() || !Item->HasVisibleItems()) return;
  // Mouse moves over the same line come here again and again; the sub-menu already open then stays
  // as it is.
  if (S.Levels.size() > Level + 1 && S.Levels[Level + 1]->ItemsShown() == Item) return;
  CloseLevelsFrom(Level + 1);
  const TRect Line = DropDownLayout(*W.ItemsShown())[static_cast<std::size_t>(Index)];
  const TRect Box = W.BoundsRect();
  // The sub-menu overlaps its parent by the frame, and its first line is level with the parent's
  // line: for a line at 21 the box starts at 18, and its own frame of 3 brings the first line back
  // to 21.
  OpenLevel(Item, {Box.Right - MenuMetrics::Frame, Box.Top + Line.Top - MenuMetrics::Frame},
            Box.Left + MenuMetrics::Frame, HighlightFirst);
}

// A line was chosen: a sub-menu opens; an enabled item closes everything
// and is clicked, the last thing done here.
void Choose(std::size_t Level, int Index) {
  TMenuItem* Item = ItemAt(State().Levels[Level]->ItemsShown(), Index);
  if (!Item || !Item->Selectable()) return;
  if (Item->HasVisibleItems()) {
    OpenSubMenu(Level, Index, true);
    return;
  }
  if (!Item->GetEnabled()) return;
  // Click runs user code that may open another menu or free the form, so tracking ends first and
  // no state is used after it. The item is not part of the closed windows, which merely show it.
  CloseAll();
  Item->Click();
}

// A bar item was chosen: its drop-down opens; a command item (one without
// sub-items) closes the menu and is clicked, the last thing done here.
void ChooseBar(int Index) {
  TMenuItem* Item = ItemAt(State().Menu->GetItems(), Index);
  if (!Item || !Item->Selectable()) return;
  if (Item->HasVisibleItems()) {
    SelectBar(Index, true, true);
    return;
  }
  if (!Item->GetEnabled()) return;
  CloseAll();
  Item->Click();
}

// The items whose accelerator is Key among Parent's: the first after
// From, and whether it is the only one.
int AcceleratorItem(const TMenuItem& Parent, char Key, int From, bool& Only) {
  int First = -1, Count = 0;
  for (int K = 1; K <= Parent.Count(); ++K) {
    // Starts one past From and ends on From: with 4 items and From 1 the order is 2, 3, 0, 1.
    // Repeating a letter shared by several items thus walks through them; From -1 starts at 0.
    const int I = (From + K + Parent.Count()) % Parent.Count();
    const TMenuItem* Item = Parent.Items(I);
    if (!Item->Selectable() || Item->Accelerator() != Key) continue;
    if (First < 0) First = I;
    ++Count;
  }
  Only = Count == 1;
  return First;
}

// Virtual-key codes of letters and digits equal their upper-case characters, so a code can be
// compared with Accelerator() directly.
bool IsAcceleratorKey(WPARAM Key) { return (Key >= 'A' && Key <= 'Z') || (Key >= '0' && Key <= '9'); }

void BarKey(WPARAM Key) {
  TTrackState& S = State();
  TMenuItem& Root = *S.Menu->GetItems();
  switch (Key) {
  case VK_LEFT:
  case VK_RIGHT: SelectBar(NextSelectable(Root, S.Bar, Key == VK_LEFT ? -1 : 1), false, false); return;
  case VK_UP:
  case VK_DOWN: SelectBar(S.Bar, true, true); return;
  case VK_RETURN: ChooseBar(S.Bar); return;
  case VK_ESCAPE:
  case VK_MENU:
  case VK_F10: CloseAll(); return;
  default: break;
  }
  if (!IsAcceleratorKey(Key)) return;
  bool Only = false;
  const int I = AcceleratorItem(Root, static_cast<char>(Key), S.Bar, Only);
  if (I < 0) return;
  // A unique letter acts at once; a shared one just moves the highlight, and Enter or the down key
  // then decides.
  if (Only)
    ChooseBar(I);
  else
    SelectBar(I, false, false);
}

void DropDownKey(WPARAM Key) {
  TTrackState& S = State();
  // The deepest level has the keyboard. The caller makes sure there is one, as an empty Levels
  // would wrap this index around.
  const std::size_t Last = S.Levels.size() - 1;
  TMenuWindow& W = *S.Levels[Last];
  TMenuItem& Parent = *W.ItemsShown();
  const bool OnBar = S.Form != nullptr;
  switch (Key) {
  case VK_UP:
  case VK_DOWN: Highlight(Last, NextSelectable(Parent, W.GetHighlight(), Key == VK_UP ? -1 : 1)); return;
  case VK_HOME: Highlight(Last, NextSelectable(Parent, -1, 1)); return;
  case VK_END: Highlight(Last, NextSelectable(Parent, 0, -1)); return;
  case VK_LEFT:
    // Left closes a sub-menu; in a bar's first drop-down it moves to the previous bar item; in a
    // pop-up's first level it does nothing.
    if (Last > 0)
      CloseLevelsFrom(Last);
    else if (OnBar)
      SelectBar(NextSelectable(*S.Menu->GetItems(), S.Bar, -1), true, true);
    return;
  case VK_RIGHT: {
    TMenuItem* Lit = ItemAt(&Parent, W.GetHighlight());
    // A disabled line does not open its sub-menu; on a bar, Right then goes on to the next bar
    // item.
    if (Lit && Lit->GetEnabled() && Lit->HasVisibleItems())
      OpenSubMenu(Last, W.GetHighlight(), true);
    else if (OnBar)
      SelectBar(NextSelectable(*S.Menu->GetItems(), S.Bar, 1), true, true);
    return;
  }
  case VK_RETURN: Choose(Last, W.GetHighlight()); return;
  case VK_ESCAPE:
    // Escape goes back one level at a time. After a bar's first drop-down the bar item stays
    // highlighted and takes the keys; a pop-up has no bar to fall back to, so leaving its first
    // level ends the tracking.
    if (Last > 0 || OnBar) {
      CloseLevelsFrom(Last);
      if (Last == 0) ShowHintOf(ItemAt(S.Menu->GetItems(), S.Bar));
    } else {
      CloseAll();
    }
    return;
  case VK_MENU:
  case VK_F10: CloseAll(); return;
  default: break;
  }
  if (!IsAcceleratorKey(Key)) return;
  bool Only = false;
  const int I = AcceleratorItem(Parent, static_cast<char>(Key), W.GetHighlight(), Only);
  if (I < 0) return;
  Highlight(Last, I);
  if (Only) Choose(Last, I);
}

bool IsKeyMessage(UINT Msg) { return Msg >= WM_KEYFIRST && Msg <= WM_KEYLAST; }

bool IsMouse(UINT Msg) {
  return (Msg >= WM_MOUSEFIRST && Msg <= WM_MOUSELAST) || (Msg >= WM_NCMOUSEMOVE && Msg <= WM_NCMBUTTONDBLCLK);
}

UINT ReleaseOf(UINT Press) {
  switch (Press) {
  case WM_LBUTTONDOWN:
  case WM_LBUTTONDBLCLK: return WM_LBUTTONUP;
  case WM_RBUTTONDOWN:
  case WM_RBUTTONDBLCLK: return WM_RBUTTONUP;
  case WM_MBUTTONDOWN:
  case WM_MBUTTONDBLCLK: return WM_MBUTTONUP;
  case WM_NCLBUTTONDOWN:
  case WM_NCLBUTTONDBLCLK: return WM_NCLBUTTONUP;
  case WM_NCRBUTTONDOWN: return WM_NCRBUTTONUP;
  case WM_NCMBUTTONDOWN: return WM_NCMBUTTONUP;
  default: return 0;
  }
}

// A press is a message with a release to wait for.
bool IsPress(UINT Msg) { return ReleaseOf(Msg) != 0; }

int LevelOf(HWND Wnd) {
  TTrackState& S = State();
  for (std::size_t I = 0; I < S.Levels.size(); ++I)
    if (S.Levels[I]->HandleAllocated() && S.Levels[I]->WindowHandle() == Wnd) return static_cast<int>(I);
  return -1;
}

// The form with a shown bar whose window is Wnd.
TCustomForm* BarFormOf(HWND Wnd, TMainMenu*& Menu) {
  auto* Form = dynamic_cast<TCustomForm*>(FindControl(Wnd));
  Menu = Form ? Form->GetMenu() : nullptr;
  if (!Menu || !HasMenuBar(Wnd)) return nullptr;
  return Form;
}

int BarItemAtScreen(HWND Wnd, const TMainMenu& Menu, TPoint Screen) {
  TRect Window;
  GetWindowRect(Wnd, Window);
  const TPoint P{Screen.X - Window.Left, Screen.Y - Window.Top};
  const int I = MenuItemAt(MenuBarLayout(*Menu.GetItems(), GetMenuBarRect(Wnd)), P);
  // Separators on the bar count as empty space.
  return I >= 0 && Menu.GetItems()->Items(I)->Selectable() ? I : -1;
}

void LevelMouse(std::size_t Level, const MSG& Msg) {
  TTrackState& S = State();
  TMenuWindow& W = *S.Levels[Level];
  const int I = MenuItemAt(DropDownLayout(*W.ItemsShown()), LParamToPoint(Msg.lParam));
  const TMenuItem* Item = ItemAt(W.ItemsShown(), I);
  switch (Msg.message) {
  case WM_MOUSEMOVE:
    if (Item && Item->Selectable()) {
      if (W.GetHighlight() != I) Highlight(Level, I);
      const bool SubOpen = S.Levels.size() > Level + 1 && S.Levels[Level + 1]->ItemsShown() == Item;
      // Moving to another line closes the sub-menus of the former one; OpenSubMenu then opens the
      // new line's, or does nothing when it has none.
      if (!SubOpen) CloseLevelsFrom(Level + 1);
      OpenSubMenu(Level, I, false);
    } else if (S.Levels.size() == Level + 1) {
      // Off the lines, the highlight is cleared on the deepest level alone; above it, the line
      // that led to the open sub-menu stays lit.
      Highlight(Level, -1);
    }
    return;
  case WM_LBUTTONUP: Choose(Level, I); return;
  case WM_RBUTTONUP:
    // A pop-up's lines answer the right button too.
    if (!S.Form) Choose(Level, I);
    return;
  default: return;
  }
}

void BarMouse(HWND Wnd, const MSG& Msg) {
  TTrackState& S = State();
  // The cast holds because BarMouse runs only with S.Form set, and TrackMenuBar, which sets it,
  // takes a TMainMenu.
  const int I = BarItemAtScreen(Wnd, *static_cast<TMainMenu*>(S.Menu), Msg.pt);
  if (Msg.message == WM_NCMOUSEMOVE) {
    // Sliding along the bar keeps the mode: with a drop-down open the next one opens, otherwise
    // the highlight alone moves.
    if (I >= 0 && I != S.Bar) SelectBar(I, !S.Levels.empty(), false);
    return;
  }
  // A command item on the bar answers the release over it.
  if (Msg.message == WM_NCLBUTTONUP) {
    TMenuItem* Item = ItemAt(S.Menu->GetItems(), I);
    if (I >= 0 && I == S.Bar && Item && !Item->HasVisibleItems()) ChooseBar(I);
    return;
  }
  if (Msg.message != WM_NCLBUTTONDOWN && Msg.message != WM_NCLBUTTONDBLCLK) return;
  // A second press on the item whose drop-down is open closes the menu, as does a press beside the
  // items.
  if (I < 0 || (I == S.Bar && !S.Levels.empty()))
    CloseAll();
  else
    SelectBar(I, true, false);
}

// While a menu is open: every key and mouse message is the menu's.
bool TrackingMessage(const MSG& Msg) {
  TTrackState& S = State();
  // A bar whose form went inactive (another window was activated) closes.
  if (S.Form && (!S.Form->HandleAllocated() || GetActiveWindow() != S.Form->Handle())) {
    CloseAll();
    return false;
  }
  // Key releases and characters are taken as well, though only key presses act, so they do not
  // reach the focused control.
  if (IsKeyMessage(Msg.message)) {
    if (Msg.message == WM_KEYDOWN || Msg.message == WM_SYSKEYDOWN) {
      if (S.Levels.empty())
        BarKey(Msg.wParam);
      else
        DropDownKey(Msg.wParam);
    }
    return true;
  }
  if (!IsMouse(Msg.message)) return false;
  if (const int L = LevelOf(Msg.hwnd); L >= 0) {
    LevelMouse(static_cast<std::size_t>(L), Msg);
    return true;
  }
  const bool OnBar = S.Form && S.Form->HandleAllocated() && Msg.hwnd == S.Form->Handle() &&
                     Msg.message >= WM_NCMOUSEMOVE && Msg.wParam == static_cast<WPARAM>(HTMENU);
  if (OnBar) {
    BarMouse(Msg.hwnd, Msg);
    return true;
  }
  // A press elsewhere closes the menu and is not passed on to the window under it. SwallowUp is
  // set after CloseAll, whose reset would clear it.
  if (IsPress(Msg.message)) {
    CloseAll();
    // Its release belongs to the press, which went to the menu.
    State().SwallowUp = ReleaseOf(Msg.message);
  }
  return true;
}

TWinControl* ControlOf(HWND Wnd) {
  for (; Wnd && Wnd != GetDesktopWindow(); Wnd = GetAncestor(Wnd, GA_PARENT))
    if (TWinControl* C = FindControl(Wnd)) return C;
  return nullptr;
}

// While no menu is open: shortcuts, Alt, F10, Alt+letter, the
// context-menu key.
bool ClosedMessage(const MSG& Msg) {
  TTrackState& S = State();
  if (S.SwallowUp && IsMouse(Msg.message) && Msg.message != WM_MOUSEMOVE && Msg.message != WM_NCMOUSEMOVE) {
    const bool Release = Msg.message == S.SwallowUp;
    S.SwallowUp = 0;
    if (Release) return true;
  }
  // Alt with a press or a release between its down and up (Alt held
  // through a drag) is a modifier, not the way to the bar.
  if (IsPress(Msg.message) || (IsMouse(Msg.message) && Msg.message != WM_MOUSEMOVE && Msg.message != WM_NCMOUSEMOVE))
    S.AltPending = false;
  if ((Msg.message == WM_NCLBUTTONDOWN || Msg.message == WM_NCLBUTTONDBLCLK) &&
      Msg.wParam == static_cast<WPARAM>(HTMENU)) {
    TMainMenu* Menu = nullptr;
    TCustomForm* Form = BarFormOf(Msg.hwnd, Menu);
    // A designed form shows its bar but opens nothing and clicks nothing.
    if (!Form || Form->ComponentState().Contains(csDesigning)) return false;
    const int I = BarItemAtScreen(Msg.hwnd, *Menu, Msg.pt);
    if (I >= 0) TrackMenuBar(Form, Menu, I, true);
    return true;
  }
  if (!IsKeyMessage(Msg.message)) return false;
  TWinControl* Control = ControlOf(Msg.hwnd);
  if (!Control) return false;
  TCustomForm* Form = GetParentForm(Control);
  TMainMenu* Menu = Form ? Form->GetMenu() : nullptr;
  const bool Bar = Menu && Form->HandleAllocated() && HasMenuBar(Form->Handle());
  const bool Repeat = (static_cast<DWORD>(Msg.lParam) & (1u << 30)) != 0;
  switch (Msg.message) {
  case WM_KEYDOWN:
  case WM_SYSKEYDOWN: {
    const WORD Key = static_cast<WORD>(Msg.wParam);
    if (Key == VK_MENU) {
      if (!Repeat) S.AltPending = true;
      return false;
    }
    S.AltPending = false;
    if (Key != VK_SHIFT && Key != VK_CONTROL && DispatchShortCut(Control, Key, KeyboardStateToShiftState()))
      return true;
    // The context-menu key, or Shift+F10: the focused control's pop-up menu.
    const bool Shifted = GetKeyState(VK_SHIFT) < 0;
    if (Key == VK_APPS || (Key == VK_F10 && Shifted && GetKeyState(VK_CONTROL) >= 0)) {
      SendMessage(Msg.hwnd, WM_CONTEXTMENU, HandleToWParam(Msg.hwnd), PointToLParam({-1, -1}));
      return true;
    }
    if (Key == VK_F10 && Bar && !Shifted && GetKeyState(VK_CONTROL) >= 0) {
      TrackMenuBar(Form, Menu, -1, false);
      return true;
    }
    return false;
  }
  case WM_SYSKEYUP:
    if (Msg.wParam == VK_MENU && S.AltPending && Bar) {
      S.AltPending = false;
      TrackMenuBar(Form, Menu, -1, false);
      return true;
    }
    return false;
  case WM_SYSCHAR: {
    if (!Bar) return false;
    const char C = static_cast<char>(Msg.wParam);
    const char Key = (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C;
    bool Only = false;
    const int I = AcceleratorItem(*Menu->GetItems(), Key, -1, Only);
    if (I < 0) return false;
    TrackMenuBar(Form, Menu, I, false);
    if (Only) ChooseBar(I);
    return true;
  }
  default: return false;
  }
}

} // namespace

namespace {

// A menu that opens ends what the focused control had going (a dropped
// list, a press held with the capture).
void CancelModeForMenu(const TControl* Sender) {
  if (HWND Captured = GetCapture()) SendMessage(Captured, WM_CANCELMODE, 0, 0);
  if (TWinControl* Focused = FindControl(GetFocus())) Focused->Perform(CM_CANCELMODE, 0, ControlToLParam(Sender));
}

} // namespace

// An open menu is closed first, and with no selectable item nothing new opens. Menu and Form are
// set only after the cancel messages, so the handlers of those messages run with no menu tracked.
void TrackMenuBar(TCustomForm* Form, TMainMenu* Menu, int Index, bool Open, bool HighlightFirst) {
  if (!Form || !Menu) return;
  CloseAll();
  if (Index < 0) Index = NextSelectable(*Menu->GetItems(), -1, 1);
  if (Index < 0) return;
  if (Application) Application->CancelHint();
  CancelModeForMenu(Form);
  TTrackState& S = State();
  S.Menu = Menu;
  S.Form = Form;
  SelectBar(Index, Open, HighlightFirst);
  FlushHint();
}

void TrackPopupMenu(TPopupMenu* Menu, TPoint Screen) {
  CloseAll();
  if (!Menu || !Menu->GetItems()->HasVisibleItems()) return;
  if (Application) Application->CancelHint();
  CancelModeForMenu(nullptr);
  TTrackState& S = State();
  S.Menu = Menu;
  // FlipX is the point itself, so near the right edge the pop-up ends at the point instead of
  // starting there. S.Form stays null, the mark of a pop-up.
  OpenLevel(Menu->GetItems(), Screen, Screen.X, false);
  FlushHint();
}

void EndMenuTracking() { CloseAll(); }

void CancelMenuTracking(const TComponent* Gone) {
  TTrackState& S = State();
  if (!S.Menu || !Gone) return;
  // The state keeps plain pointers to the menu, the form and the hinted item; when the menu, the
  // form or an item of the open tree goes, the whole menu closes.
  if (Gone == S.Menu || Gone == S.Form) {
    CloseAll();
    return;
  }
  auto* Item = dynamic_cast<const TMenuItem*>(Gone);
  if (Item && Item->GetParentMenu() == S.Menu) CloseAll();
}

void MenuTrackingChanged(const TMenu* Menu) {
  TTrackState& S = State();
  if (!Menu || S.Menu != Menu) return;
  for (auto& W : S.Levels) W->Refit();
}

bool MenuTracking() { return Tracking(); }
TMenu* TrackedMenu() { return State().Menu; }
int TrackedBarIndex(const TCustomForm* Form) { return Form && State().Form == Form ? State().Bar : -1; }
int TrackedLevels() { return static_cast<int>(State().Levels.size()); }

// The pointer is borrowed: the window is freed when its level closes.
TMenuWindow* TrackedWindow(int Level) {
  TTrackState& S = State();
  return Level >= 0 && Level < static_cast<int>(S.Levels.size()) ? S.Levels[static_cast<std::size_t>(Level)].get()
                                                                 : nullptr;
}

bool DispatchShortCut(TWinControl* Control, WORD Key, TShiftState Shift) {
  const TShortCut Code = ShortCut(Key, Shift);
  if (Code == scNone) return false;
  // The pop-up menus of the control and its parents are asked from the inside out, then the form;
  // the first that answers ends the search.
  for (TControl* C = Control; C; C = C->GetParent())
    if (TPopupMenu* Popup = C->GetPopupMenu(); Popup && Popup->IsShortCut(Code)) return true;
  TCustomForm* Form = GetParentForm(Control);
  return Form && Form->IsShortCut(Key, Shift);
}

bool IsMenuMessage(MSG& Msg) {
  try {
    // Which handler gets the message is decided once, before either runs, as both may open or
    // close a menu. The hint follows when the handler has returned and the state is settled.
    const bool Taken = Tracking() ? TrackingMessage(Msg) : ClosedMessage(Msg);
    FlushHint();
    return Taken;
  } catch (const Exception& E) {
    // A failing OnClick must not leave the loop, as in a window procedure:
    // the application reports it.
    if (!Application) throw;
    Application->HandleException(E);
    return true;
  }
}

} // namespace platform
