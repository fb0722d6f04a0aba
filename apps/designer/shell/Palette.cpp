/*
 * Shows component classes as speed buttons on tabbed pages and reports which one the user picks or
 * drops. Fill makes a child button for each class; after that a page switch only shows and hides
 * buttons, while tabs, frame and focus ring are painted by hand. Clicks and keys both end in
 * Choose, which updates the selection before it calls OnSelect. FCurrent is an index into the
 * active page and starts again at 0 when the page changes, whereas FSelected may belong to a page
 * that is not shown.
 */
#include "apps/designer/shell/Palette.h"

#include "apps/designer/probe/Json.h"
#include "apps/designer/shell/PaletteIcons.h"
#include "platform/core/Published.h"
#include "platform/design/Palette.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/window/KeyState.h"
#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"

#include <algorithm>

namespace designer {

using namespace platform;

namespace {

constexpr int TabWidth = 76;

// A class name as a component name's tail: TUniList's button is
// PaletteTUniList.
std::string ButtonName(const TClassInfo& Class) { return "Palette" + Class.Name(); }

} // namespace

const TClassInfo& TPalette::ClassInfo() { return ClassInfoOf<TPalette, TCustomControl>("TPalette"); }

TPalette::TPalette(TComponent* AOwner) : TCustomControl(AOwner) {
  SetTabStop(true);
  // 22 for the tabs, 30 for one row of cells and 4 above and below it: 60 pixels.
  SetHeight(PreferredHeight);
}

// TPage holds plain pointers, so the buttons are deleted here before the lists naming them go.
// FActive, FCurrent and FSelected still describe the old pages afterwards; Fill resets them.
void TPalette::Clear() {
  for (TPage& P : FPages)
    for (TSpeedButton* B : P.Buttons) delete B;
  FPages.clear();
}

void TPalette::Fill() {
  Clear();
  for (const std::string& Name : GetPalettePages()) {
    TPage Page{Name, GetPaletteClasses(Name), {}};
    // The position this page gets from the push_back below. The click handlers keep indices
    // because FPages may move its elements as it grows.
    const int PageIndex = static_cast<int>(FPages.size());
    for (std::size_t I = 0; I < Page.Classes.size(); ++I) {
      const TClassInfo& Class = *Page.Classes[I];
      auto* B = new TSpeedButton(this);
      B->SetName(ButtonName(Class));
      B->SetHint(Class.Name());
      B->SetShowHint(true);
      B->SetFlat(true);
      // One down at a time across the pages, or none.
      B->SetGroupIndex(1);
      B->SetAllowAllUp(true);
      std::unique_ptr<TBitmap> Icon = PaletteIcon(Class);
      B->SetGlyph(Icon.get());
      B->SetNumGlyphs(1);
      const TRect R = CellRect(static_cast<int>(I));
      // One pixel inside the cell on each side, which leaves room for the focus rectangle Paint
      // draws round it. Button 2 has its cell at X 4 + 2 * 30 = 64 and itself starts at 65.
      B->SetBounds(R.Left + 1, R.Top + 1, Cell - 2, Cell - 2);
      // Hidden before it gets its parent, so that buttons of inactive pages do not appear;
      // ShowButtons at the end of Fill reveals those of page 0.
      B->SetVisible(false);
      B->SetParent(this);
      const int Index = static_cast<int>(I);
      B->SetOnClick([this, PageIndex, Index](TObject*) { ButtonClicked(PageIndex, Index); });
      Page.Buttons.push_back(B);
    }
    FPages.push_back(std::move(Page));
  }
  FActive = 0;
  FCurrent = 0;
  FSelected = nullptr;
  ShowButtons();
}

TRect TPalette::CellRect(int Index) const { return Bounds(Inset + Index * Cell, TabHeight + Inset, Cell, Cell); }

// Page 1 spans X 80 to 156 and Y 2 to 22. The two free pixels above are where Paint lets the
// active tab stand out.
TRect TPalette::TabRect(int Page) const {
  // One width for every tab: the pages' names are short words.
  return Bounds(Inset + Page * TabWidth, 2, TabWidth, TabHeight - 2);
}

void TPalette::ShowButtons() {
  for (int P = 0; P < PageCount(); ++P)
    for (TSpeedButton* B : FPages[static_cast<std::size_t>(P)].Buttons) B->SetVisible(P == FActive);
  Invalidate();
}

// Leaves the selection alone. Asking for the page already shown changes nothing, so FCurrent keeps
// its place then.
void TPalette::SetActivePage(int Page) {
  if (Page < 0 || Page >= PageCount() || Page == FActive) return;
  FActive = Page;
  FCurrent = 0;
  ShowButtons();
}

void TPalette::StepPage(int Delta) {
  if (PageCount() == 0) return;
  // Adding the count keeps the left side of % from going negative: with 3 pages, a step of -1 from
  // page 0 gives (0 - 1 + 3) % 3 = 2.
  SetActivePage((FActive + Delta + PageCount()) % PageCount());
}

// Matches by the address of the class info, not by name, and relies on Classes and Buttons running
// in parallel, as Fill builds them.
TSpeedButton* TPalette::Button(const TClassInfo& Class) const {
  for (const TPage& P : FPages)
    for (std::size_t I = 0; I < P.Classes.size(); ++I)
      if (P.Classes[I] == &Class) return P.Buttons[I];
  return nullptr;
}

void TPalette::SetSelected(const TClassInfo* Class) {
  TSpeedButton* B = Class ? Button(*Class) : nullptr;
  // A class that no page holds counts as no choice, so FSelected is either null or has a button.
  if (!B) Class = nullptr;
  FSelected = Class;
  for (TPage& P : FPages)
    for (TSpeedButton* Each : P.Buttons) Each->SetDown(Each == B);
  if (!B) return;
  for (int Page = 0; Page < PageCount(); ++Page) {
    const auto& Buttons = FPages[static_cast<std::size_t>(Page)].Buttons;
    if (auto It = std::find(Buttons.begin(), Buttons.end(), B); It != Buttons.end()) {
      // Must come before FCurrent is set, since a page change puts it back to 0.
      SetActivePage(Page);
      FCurrent = static_cast<int>(It - Buttons.begin());
      Invalidate();
    }
  }
}

void TPalette::Choose(const TClassInfo* Class) {
  // Shown at once; the listener may set it again (or otherwise).
  SetSelected(Class);
  if (OnSelect) OnSelect(Class);
}

void TPalette::ButtonClicked(int Page, int Index) {
  const TPage& P = FPages.at(static_cast<std::size_t>(Page));
  const TClassInfo* Class = P.Classes.at(static_cast<std::size_t>(Index));
  // Needed when the button was let go: SetSelected(nullptr) returns before it moves FCurrent.
  FCurrent = Index;
  // The grouped button has toggled itself: down chooses, up lets go.
  Choose(P.Buttons[static_cast<std::size_t>(Index)]->GetDown() ? Class : nullptr);
}

void TPalette::MoveCurrent(int Index) {
  if (PageCount() == 0) return;
  const int Count = static_cast<int>(PageClasses(FActive).size());
  // The inner max keeps the upper bound from falling below 0 on an empty page, which std::clamp
  // does not allow. FCurrent is then 0 with no button behind it, so its users check for that.
  FCurrent = std::clamp(Index, 0, std::max(0, Count - 1));
  Invalidate();
}

void TPalette::Dispatch(TMessage& M) {
  if (M.Msg == WM_GETDLGCODE) {
    // Enter and Escape are the palette's; Tab only with Ctrl (page switch).
    M.Result = DLGC_WANTARROWS | DLGC_WANTALLKEYS | (GetKeyState(VK_CONTROL) < 0 ? DLGC_WANTTAB : 0);
    return;
  }
  // The focus rectangle is painted only while the palette has the focus, so either change needs a
  // repaint.
  if (M.Msg == WM_SETFOCUS || M.Msg == WM_KILLFOCUS) Invalidate();
  TCustomControl::Dispatch(M);
}

// Keys used here mostly leave through the end, where Key becomes 0 to mark them as handled; the
// others go on to the inherited method unchanged. Here is null without pages or on an empty page.
void TPalette::KeyDown(WORD& Key, TShiftState Shift) {
  const bool Ctrl = Shift.Contains(ssCtrl);
  const std::vector<const TClassInfo*>* Classes = PageCount() ? &PageClasses(FActive) : nullptr;
  const TClassInfo* Here = Classes && FCurrent < static_cast<int>(Classes->size())
                               ? (*Classes)[static_cast<std::size_t>(FCurrent)]
                               : nullptr;
  switch (Key) {
  case VK_TAB:
    if (!Ctrl) return TCustomControl::KeyDown(Key, Shift);
    StepPage(Shift.Contains(ssShift) ? -1 : 1);
    break;
  case VK_LEFT:
  case VK_RIGHT: {
    const int Delta = Key == VK_LEFT ? -1 : 1;
    if (FOnTabs)
      StepPage(Delta);
    else
      MoveCurrent(FCurrent + Delta);
    break;
  }
  case VK_HOME: MoveCurrent(0); break;
  // Simply a number beyond the last button; MoveCurrent cuts it down to the last index.
  case VK_END: MoveCurrent(1 << 20); break;
  case VK_UP: FOnTabs = true; break;
  case VK_DOWN: FOnTabs = false; break;
  case VK_SPACE:
    if (Here && !FOnTabs) Choose(FSelected == Here ? nullptr : Here);
    break;
  case VK_RETURN:
    if (FOnTabs) {
      FOnTabs = false;
    } else if (Here) {
      Choose(nullptr);
      if (OnDrop) OnDrop(*Here);
      return; // the drop may move the focus; Key is the palette's anyway
    }
    break;
  case VK_ESCAPE:
    // With nothing chosen, Escape is passed on instead of being swallowed.
    if (!FSelected) return TCustomControl::KeyDown(Key, Shift);
    Choose(nullptr);
    break;
  default: return TCustomControl::KeyDown(Key, Shift);
  }
  Key = 0;
  Invalidate();
}

void TPalette::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (CanFocus()) SetFocus();
  if (Button == mbLeft && Y < TabHeight)
    for (int P = 0; P < PageCount(); ++P)
      if (PtInRect(TabRect(P), {X, Y})) {
        FOnTabs = true;
        SetActivePage(P);
      }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TPalette::Paint() {
  TCanvas& C = *GetCanvas();
  C.GetBrush()->SetColor(clBtnFace);
  C.FillRect(GetClientRect());
  C.SetFont(GetFont());
  HDC DC = C.GetHandle();
  const bool HasFocus = Focused();
  for (int P = 0; P < PageCount(); ++P) {
    TRect R = TabRect(P);
    // Top goes from 2 to 0, so the active tab is taller than its neighbours.
    if (P == FActive) R.Top -= 2;
    DrawEdge(DC, R, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT);
    TRect Text = R;
    // Keeps the caption from painting a box behind its letters; the solid style is put back for
    // later fills.
    C.GetBrush()->SetStyle(bsClear);
    DrawText(DC, PageName(P), Text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    C.GetBrush()->SetStyle(bsSolid);
    if (HasFocus && FOnTabs && P == FActive) {
      InflateRect(Text, -3, -3);
      C.DrawFocusRect(Text);
    }
  }
  TRect Page = Rect(0, TabHeight, GetWidth(), GetHeight());
  DrawEdge(DC, Page, EDGE_RAISED, BF_RECT);
  if (HasFocus && !FOnTabs && PageCount() && !PageClasses(FActive).empty()) C.DrawFocusRect(CellRect(FCurrent));
}

void TPalette::WriteState(TJsonWriter& J) const {
  // The check is needed because PageName raises on an index outside FPages, as 0 is when there are
  // no pages.
  J.Member("activePage", PageCount() ? PageName(FActive) : std::string());
  J.Member("current", FCurrent);
  J.Member("onTabs", FOnTabs);
  J.Member("selected", FSelected ? FSelected->Name() : std::string());
  J.Key("pages");
  J.BeginArray();
  for (int P = 0; P < PageCount(); ++P) {
    J.BeginObject();
    J.Member("page", PageName(P));
    J.Key("classes");
    J.BeginArray();
    for (const TClassInfo* Class : PageClasses(P)) J.String(Class->Name());
    J.EndArray();
    const TRect R = TabRect(P);
    const TPoint At = ClientToScreen({R.Left, R.Top});
    J.Key("tab");
    J.BeginObject();
    J.Member("left", At.X);
    J.Member("top", At.Y);
    J.Member("width", R.Width());
    J.Member("height", R.Height());
    J.EndObject();
    J.EndObject();
  }
  J.EndArray();
}

} // namespace designer
