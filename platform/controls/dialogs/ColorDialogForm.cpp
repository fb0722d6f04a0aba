/*
 * Implements a colour chooser made of a palette grid and the modal form around it. Mouse and arrow
 * keys both lead to the palette's Choose, which moves the selection and fires the change event;
 * the form answers by updating its chosen colour and the sample panel. The form's colour begins as
 * the one passed in and stays so until a swatch is chosen. Its owner reads it after the modal run
 * ends with OK.
 */
#include "platform/controls/dialogs/ColorDialogForm.h"

#include "platform/controls/CustomPanel.h"
#include "platform/controls/dialogs/DialogParts.h"
#include "platform/graphics/Gdi.h"
#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"

#include <algorithm>

namespace platform {

// The classic basic colours, row by row.
const std::array<TColor, TColorPalette::Columns* TColorPalette::Rows> TColorPalette::Colors = {
    RGB(255, 128, 128), RGB(255, 255, 128), RGB(128, 255, 128), RGB(0, 255, 128),   RGB(128, 255, 255),
    RGB(0, 128, 255),   RGB(255, 128, 192), RGB(255, 128, 255), RGB(255, 0, 0),     RGB(255, 255, 0),
    RGB(128, 255, 0),   RGB(0, 255, 64),    RGB(0, 255, 255),   RGB(0, 128, 192),   RGB(128, 128, 192),
    RGB(255, 0, 255),   RGB(128, 64, 64),   RGB(255, 128, 64),  RGB(0, 255, 0),     RGB(0, 128, 128),
    RGB(0, 64, 128),    RGB(128, 128, 255), RGB(128, 0, 64),    RGB(255, 0, 128),   RGB(128, 0, 0),
    RGB(255, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 64),    RGB(0, 0, 255),     RGB(0, 0, 160),
    RGB(128, 0, 128),   RGB(128, 0, 255),   RGB(64, 0, 0),      RGB(128, 64, 0),    RGB(0, 64, 0),
    RGB(0, 64, 64),     RGB(0, 0, 128),     RGB(0, 0, 64),      RGB(64, 0, 64),     RGB(64, 0, 128),
    RGB(0, 0, 0),       RGB(128, 128, 0),   RGB(128, 128, 64),  RGB(128, 128, 128), RGB(64, 128, 128),
    RGB(192, 192, 192), RGB(64, 64, 64),    RGB(255, 255, 255),
};

TColorPalette::TColorPalette(TComponent* AOwner) : TCustomControl(AOwner) {
  SetTabStop(true);
  SetBounds(0, 0, Columns * CellWidth, Rows * CellHeight);
}

TRect TColorPalette::CellRect(int Index) {
  const int Column = Index % Columns, Row = Index / Columns;
  return Bounds(Column * CellWidth, Row * CellHeight, CellWidth, CellHeight);
}

int TColorPalette::CellAt(TPoint P) {
  if (P.X < 0 || P.Y < 0) return -1;
  const int Column = P.X / CellWidth, Row = P.Y / CellHeight;
  // The column needs its own check: a point right of the grid would otherwise count as a cell in
  // the next row. Dividing negative coordinates rounds towards zero, which is why they are refused
  // first.
  return Column < Columns && Row < Rows ? Row * Columns + Column : -1;
}

void TColorPalette::SetSelected(int Index) {
  // Any index outside the table means no selection, so callers may pass the position of a failed
  // search.
  if (Index < -1 || Index >= static_cast<int>(Colors.size())) Index = -1;
  if (Index == FSelected) return;
  FSelected = Index;
  Invalidate();
}

// The path for user input: unlike SetSelected it fires OnChange, and only when the selection
// really moves. A click outside the cells gives -1 and keeps the current choice.
void TColorPalette::Choose(int Index) {
  if (Index < 0 || Index == FSelected) return;
  SetSelected(Index);
  if (FOnChange) FOnChange(this);
}

void TColorPalette::Dispatch(TMessage& M) {
  if (M.Msg == WM_GETDLGCODE) {
    // Asks for the arrow keys only, so Tab, Return and Escape still reach the form as dialog keys.
    M.Result = DLGC_WANTARROWS;
    return;
  }
  // The focus rectangle depends on the focus, so both gaining and losing it need a repaint.
  if (M.Msg == WM_SETFOCUS || M.Msg == WM_KILLFOCUS) Invalidate();
  TCustomControl::Dispatch(M);
}

void TColorPalette::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (CanFocus()) SetFocus();
  if (Button == mbLeft) Choose(CellAt({X, Y}));
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TColorPalette::KeyDown(WORD& Key, TShiftState Shift) {
  const int Last = static_cast<int>(Colors.size()) - 1;
  // With nothing selected, movement counts from cell 0: Left, Up and Home-side limits end at 0,
  // while Right goes to 1.
  const int From = FSelected < 0 ? 0 : FSelected;
  switch (Key) {
  case VK_LEFT: Choose(std::max(0, From - 1)); break;
  case VK_RIGHT: Choose(std::min(Last, From + 1)); break;
  // In the top row the index stays as it is, so Choose does nothing unless there was no selection
  // yet. Down treats the last row the same way.
  case VK_UP: Choose(From >= Columns ? From - Columns : From); break;
  case VK_DOWN: Choose(From + Columns <= Last ? From + Columns : From); break;
  default: TCustomControl::KeyDown(Key, Shift); return;
  }
}

// Each swatch is a sunken square; the chosen one is framed in the text
// colour, with the focus rectangle around it while the palette has the focus.
void TColorPalette::Paint() {
  TCanvas& C = *GetCanvas();
  C.GetBrush()->SetColor(GetColor());
  C.FillRect(GetClientRect());
  for (int I = 0; I < static_cast<int>(Colors.size()); ++I) {
    TRect Cell = CellRect(I);
    TRect Swatch = Cell;
    InflateRect(Swatch, -3, -3);
    DrawEdge(C.GetHandle(), Swatch, EDGE_SUNKEN, BF_RECT);
    // The sunken edge is two pixels wide, so the colour fill moves in by that much to leave it
    // visible. Together with the first inset, the fill is 10 pixels narrower and lower than its
    // cell.
    InflateRect(Swatch, -2, -2);
    C.GetBrush()->SetColor(Colors[I]);
    C.FillRect(Swatch);
    if (I != FSelected) continue;
    TRect Mark = Cell;
    InflateRect(Mark, -1, -1);
    C.GetBrush()->SetColor(clWindowText);
    C.FrameRect(Mark);
    if (Focused()) C.DrawFocusRect(Cell);
  }
}

TColorDialogForm::TColorDialogForm(TColor Start) : TForm(nullptr), FChosen(Start) {
  SetCaption("Color");
  SetBorderStyle(bsDialog);
  const int PaletteWidth = TColorPalette::Columns * TColorPalette::CellWidth;
  const int PaletteHeight = TColorPalette::Rows * TColorPalette::CellHeight;
  SetBounds(0, 0, PaletteWidth + 24, PaletteHeight + 136);
  AddLabel(this, Bounds(8, 6, PaletteWidth, 18), "&Basic colors:");
  FPalette = PlaceOn<TColorPalette>(this, Bounds(8, 26, PaletteWidth, PaletteHeight));
  // When Start isn't in the palette, find returns the end, whose index equals the table size, and
  // SetSelected turns that into no selection. FChosen still holds Start, so OK then returns it
  // unchanged.
  FPalette->SetSelected(static_cast<int>(std::find(TColorPalette::Colors.begin(), TColorPalette::Colors.end(), Start) -
                                         TColorPalette::Colors.begin()));
  FPalette->SetOnChange(TNotifyEvent(this, &TColorDialogForm::PaletteChange));
  FPalette->SetOnDblClick(TNotifyEvent(this, &TColorDialogForm::PaletteDblClick));
  // The rows are stacked from the palette's height: the sample starts 8 pixels below it, and the
  // buttons 33 below that, which is the sample's 25 plus a gap of 8.
  const int Below = 26 + PaletteHeight + 8;
  AddLabel(this, Bounds(8, Below, 56, 25), "Sample:");
  FSample = PlaceOn<TPanel>(this, Bounds(64, Below, PaletteWidth - 56, 25));
  FSample->SetBevelOuter(bvLowered);
  FSample->SetColor(Start);
  const int Buttons = Below + 33;
  FOk = AddButton(this, Bounds(PaletteWidth - 152, Buttons, 76, 25), "OK", mrOk);
  FOk->SetDefault(true);
  // The right edge is PaletteWidth - 68 + 76, or PaletteWidth + 8, in line with the palette, which
  // starts at 8.
  FCancel = AddButton(this, Bounds(PaletteWidth - 68, Buttons, 76, 25), "Cancel", mrCancel);
  FCancel->SetCancel(true);
  SetActiveControl(FPalette);
}

void TColorDialogForm::PaletteChange(TObject*) {
  const int Index = FPalette->GetSelected();
  if (Index < 0) return;
  FChosen = TColorPalette::Colors[Index];
  FSample->SetColor(FChosen);
}

void TColorDialogForm::PaletteDblClick(TObject*) {
  // The first click of the pair has already made the choice through MouseDown, so the double click
  // only has to close the form as OK would.
  if (FPalette->GetSelected() >= 0) SetModalResult(mrOk);
}

} // namespace platform
