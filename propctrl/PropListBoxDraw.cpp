// TPropListBox: the two-column drawing of a row, the column separator
// (fitted to the names, or dragged), keeping the in-place editor over the
// selected row, and the window procedure's size, key and mouse handling.
//
// The separator drag:
//   idle     --press within 1 px of the separator, rows exist-->  dragging
//   dragging --move with Min < x < Width - Min-->  bar follows x
//   dragging --move elsewhere (past the left edge reads as a large
//              unsigned x)-->  bar stays
//   dragging --release-->  idle, ColumnWidth := last bar position
#include "propctrl/PropListBox.h"

#include "platform/graphics/Frame3D.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/window/Capture.h"
#include "platform/window/Cursors.h"
#include "platform/window/KeyState.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowCanvas.h"
#include "platform/window/WindowData.h"

#include <algorithm>

namespace PropCtrl {

using namespace platform;

namespace {

TColor ColorA(TColor C) { return TColor(C ^ 0x303030); }
TColor ColorB(TColor C) { return TColor(C ^ 0xA0A0A0); }

// The value a row shows: blank for differing values of several objects,
// "(*ERROR*)" for a value that cannot be read.
std::string ValueOf(const TPropertyEditor& Prop) {
  try {
    if (Prop.GetAttributes().Contains(paMultiSelect) && !Prop.AllEqual()) return {};
    return Prop.GetValue();
  } catch (...) {
    return "(*ERROR*)";
  }
}

} // namespace

// ---- drawing

void TPropListBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  TCanvas* C = GetCanvas();
  C->FillRect(Rect);
  if (Index < 0) return;
  const int Col = FColumnWidth;
  TRect Name = Rect;
  DrawPath(Index, Name, State);
  Name = TRect{Name.Left, Rect.Top + 1, Col - 2, Rect.Bottom - 1};
  ExtTextOut(C->GetHandle(), Name.Left, Name.Top, ETO_CLIPPED | ETO_OPAQUE, &Name, GetItems()->Strings(Index));
  if (const TPropertyEditor* Prop = GetProps(Index)) {
    const TRect Value{Col + 4, Rect.Top + 1, Rect.Right - 2, Rect.Bottom - 1};
    ExtTextOut(C->GetHandle(), Value.Left, Value.Top, ETO_CLIPPED | ETO_OPAQUE, &Value, ValueOf(*Prop));
  }
  TPen* Pen = C->GetPen();
  Pen->SetStyle(psSolid);
  Pen->SetColor(ColorA(GetColor()));
  C->MoveTo(Col, Rect.Top);
  C->LineTo(Col, Rect.Bottom);
  Pen->SetColor(ColorB(GetColor()));
  C->MoveTo(Col + 1, Rect.Top);
  C->LineTo(Col + 1, Rect.Bottom);
  if (!State.Contains(odSelected)) {
    Pen->SetStyle(psDot);
    C->MoveTo(Rect.Left, Rect.Top - 1);
    C->LineTo(Rect.Right, Rect.Top - 1);
    C->MoveTo(Rect.Left, Rect.Bottom - 1);
    C->LineTo(Rect.Right, Rect.Bottom - 1);
  } else {
    TRect Frame{Rect.Left, Rect.Top - 1, Rect.Right, Rect.Bottom};
    Frame3D(C, Frame, ColorB(GetColor()), ColorA(GetColor()), 1);
  }
  Pen->SetStyle(psSolid);
}

// ---- the column

void TPropListBox::BestColumnWidth() {
  TCanvas* C = GetCanvas();
  // Measured on the screen's context while the list has no window yet.
  TWindowDCGuard DC(*C, HandleAllocated() ? Handle() : nullptr);
  C->SetFont(GetFont());
  const int E = PathExt().cx;
  TNameWidths& Cache = FNameWidths;
  if (!(Cache.Font == GetFont()->LogFont()) || Cache.Widths.size() > 4096) {
    Cache.Font = GetFont()->LogFont();
    Cache.Widths.clear();
    Cache.LastNames.clear();
    Cache.LastWidths.clear();
  }
  // Views of the items' own texts: nothing below changes the items.
  std::vector<std::string_view>& Names = Cache.Names;
  ItemTextViews(Names);
  Cache.LastNames.resize(Names.size());
  Cache.LastWidths.resize(Names.size(), -1);
  int M = 0;
  for (std::size_t I = 0; I < Names.size(); ++I) {
    int& Width = Cache.LastWidths[I];
    if (Width < 0 || Cache.LastNames[I] != Names[I]) {
      Cache.LastNames[I].assign(Names[I]);
      const auto [Known, Fresh] = Cache.Widths.try_emplace(Cache.LastNames[I], 0);
      if (Fresh) Known->second = C->TextWidth(Cache.LastNames[I]);
      Width = Known->second;
    }
    M = std::max(M, Width + GetItemInfo(static_cast<int>(I)).Level * E);
  }
  SetColumnWidth(static_cast<std::uint16_t>(M + E + 4));
}

void TPropListBox::SetColumnWidth(std::uint16_t Value) {
  if (Value == FColumnWidth) return;
  FColumnWidth = Value;
  MoveSelection();
  Invalidate();
}

// ---- the selected row and the editor over it

void TPropListBox::SelChanged(TObject*) {
  const int Row = GetItemIndex();
  if (Row < 0) return;
  auto Alive = AliveToken();
  {
    TBusy Busy(*this);
    FEditor->SetProp(GetProps(Row));
    if (Alive.expired()) return;
  }
  if (!Alive.expired()) MoveSelection();
}

void TPropListBox::MoveSelection() {
  const int Row = GetItemIndex();
  if (Row < 0 || !FEditor) return;
  const TRect R = ItemRect(Row);
  FEditor->SetBounds(FColumnWidth + 1, R.Top - 1, R.Right - FColumnWidth - 1, R.Bottom - R.Top + 1);
  // A row without a property editor has nothing to edit.
  FEditor->SetVisible(FEditor->GetProp() != nullptr);
}

// ---- the window procedure

std::uint16_t TPropListBox::MessageX(LPARAM LParam) const { return static_cast<std::uint16_t>(LParam & 0xFFFF); }

void TPropListBox::WndProc(TMessage& Message) {
  switch (Message.Msg) {
  case WM_SIZE: MoveSelection(); break;
  case WM_KEYDOWN: KeyMovesSelection(static_cast<WORD>(Message.WParam)); break;
  case WM_MOUSEMOVE:
    if (MouseMoved(MessageX(Message.LParam))) return;
    PressCheck(static_cast<std::uint16_t>((Message.LParam >> 16) & 0xFFFF));
    break;
  case WM_LBUTTONDOWN:
    if (LeftButtonDown(MessageX(Message.LParam), static_cast<std::uint16_t>((Message.LParam >> 16) & 0xFFFF))) return;
    break;
  case WM_LBUTTONUP:
    if (LeftButtonUp(MessageX(Message.LParam))) return;
    break;
  case WM_LBUTTONDBLCLK:
    if (MessageX(Message.LParam) == FColumnWidth) {
      BestColumnWidth();
      return;
    }
    break;
  default: break;
  }
  TUniList::WndProc(Message);
}

void TPropListBox::KeyMovesSelection(WORD Key) {
  const int Row = GetItemIndex();
  const int Last = GetItems()->Count() - 1;
  const bool Back = Key == VK_UP || Key == VK_PRIOR || Key == VK_HOME;
  const bool Forth = Key == VK_DOWN || Key == VK_NEXT || Key == VK_END;
  if ((Back && Row > 0) || (Forth && Row < Last)) FEditor->SetVisible(false);
}

bool TPropListBox::MouseMoved(int X) {
  platform::SetCursor(LoadCursor(FDragging || X == FColumnWidth ? crHSplit : crDefault));
  if (!FDragging || X <= FMinColumnWidth || X >= GetWidth() - FMinColumnWidth) return false;
  InvertBar();
  FDragX = static_cast<std::uint16_t>(X);
  InvertBar();
  return true;
}

void TPropListBox::PressCheck(int Y) {
  if (GetKeyState(VK_LBUTTON) >= 0) return;
  const int Row = ItemAtPos(TPoint{0, Y}, true);
  if (Row != GetItemIndex()) FEditor->SetVisible(false);
}

bool TPropListBox::LeftButtonDown(int X, int Y) {
  if (X + 1 >= FColumnWidth && X <= FColumnWidth + 1 && GetItems()->Count() > 0) {
    SetCapture(Handle());
    FDragging = true;
    FDragX = static_cast<std::uint16_t>(X);
    SetClipChildren(false);
    InvertBar();
    return true;
  }
  PressCheck(Y);
  return false;
}

bool TPropListBox::LeftButtonUp(int X) {
  if (FDragging) {
    ReleaseCapture();
    FDragging = false;
    InvertBar();
    SetClipChildren(true);
    SetColumnWidth(FDragX);
    return true;
  }
  if (X > FColumnWidth) {
    MoveSelection();
    if (FEditor->GetVisible()) FEditor->SetFocus();
  }
  return false;
}

void TPropListBox::InvertBar() {
  TCanvas* C = GetCanvas();
  TWindowDCGuard DC(*C, Handle());
  InvertRect(C->GetHandle(), TRect{FDragX - 1, 0, FDragX + 1, GetClientRect().Bottom});
}

void TPropListBox::SetClipChildren(bool On) {
  const LONG Style = GetWindowLong(Handle(), GWL_STYLE);
  SetWindowLong(Handle(), GWL_STYLE, On ? (Style | WS_CLIPCHILDREN) : (Style & ~LONG(WS_CLIPCHILDREN)));
}

} // namespace PropCtrl
