/*
 * Lets the user put together a font from a family, a style and a size, with a sample that follows
 * the choice. SelectionChange builds a temporary font for the sample, so the dialog's own font is
 * not changed here. The size edit, not the size list, holds the size: SizeClick copies into it and
 * TypedSize reads it. OkClick ends the form with mrOk only when that size is usable, and Answer
 * then gathers the result from the controls.
 */
#include "platform/controls/dialogs/FontDialogForm.h"

#include "platform/controls/dialogs/DialogParts.h"
#include "platform/controls/dialogs/FontDialog.h"
#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/FontMapper.h"
#include "platform/graphics/Gdi.h"
#include "platform/window/Beep.h"
#include "platform/window/Dispatch.h"
#include "platform/window/native/ListBoxConsts.h"

#include <algorithm>

namespace platform {
namespace {

// In TFontStyles' bit order for Bold and Italic: the index is the set.
constexpr const char* StyleNames[] = {"Regular", "Bold", "Italic", "Bold Italic"};

// Bold adds 1 and italic 2, so a font with both gets 3, Bold Italic.
int StyleIndex(TFontStyles Style) { return (Style.Contains(fsBold) ? 1 : 0) + (Style.Contains(fsItalic) ? 2 : 0); }

// Ignores letter case; -1, for no match, leaves a list without a selection when used as its index.
int IndexOf(TStrings* Items, const std::string& Text) {
  for (int I = 0; I < Items->Count(); ++I)
    if (SameText(Items->Strings(I), Text)) return I;
  return -1;
}

// Shrinks List to whole rows of its font, so that none shows cut in half.
void FitWholeRows(TListBox* List) {
  const int Row = static_cast<int>(SendMessage(List->Handle(), LB_GETITEMHEIGHT, 0, 0));
  if (Row <= 0) return;
  const int Frame = List->GetHeight() - List->ClientHeight();
  // For a height of 150 with 146 inside and rows of 16, nine rows fit and the list becomes 4 + 144
  // = 148 high. At least one row stays.
  List->SetHeight(Frame + std::max(1, List->ClientHeight() / Row) * Row);
}

// The installed family that draws Name, or "" when none can.
std::string FamilyOf(const std::string& Name) {
  // A name that cannot be resolved raises; here it only means that no family gets marked.
  try {
    return ResolveFontFile(Name, false, false).Family;
  } catch (const EInvalidGraphicOperation&) {
    return {};
  }
}

} // namespace

const TClassInfo& TFontSample::ClassInfo() { return ClassInfoOf<TFontSample, TCustomControl>("TFontSample"); }

void TFontSample::Paint() {
  TCanvas& C = *GetCanvas();
  TRect R = GetClientRect();
  C.GetBrush()->SetColor(clWindow);
  C.FillRect(R);
  DrawEdge(C.GetHandle(), R, EDGE_SUNKEN, BF_RECT);
  C.SetFont(GetFont());
  SetBkMode(C.GetHandle(), TRANSPARENT);
  InflateRect(R, -2, -2);
  DrawText(C.GetHandle(), "AaBbYyZz", R, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
}

const std::vector<std::string>& TFontDialogForm::Families() {
  // The machine's fonts do not change while the program runs.
  static const std::vector<std::string> List = InstalledFontFamilies();
  return List;
}

const std::vector<int>& TFontDialogForm::Sizes() {
  static const std::vector<int> List = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
  return List;
}

// Dialog is kept by reference and read again on later clicks, so it has to outlive the form.
TFontDialogForm::TFontDialogForm(TFontDialog& Dialog) : TForm(nullptr), FDialog(Dialog) {
  SetCaption("Font");
  SetBorderStyle(bsDialog);
  SetBounds(0, 0, 440, 300);
  const TFont& Start = *Dialog.GetFont();

  AddLabel(this, Bounds(8, 6, 160, 18), "&Font:");
  FFamilies = PlaceOn<TListBox>(this, Bounds(8, 26, 160, 150));
  for (const std::string& Name : Families()) FFamilies->GetItems()->Add(Name);
  // The font's own name may be a classic one: the family drawing it shows.
  FStartFamily = IndexOf(FFamilies->GetItems(), FamilyOf(Start.GetName()));
  FFamilies->SetItemIndex(FStartFamily);

  AddLabel(this, Bounds(176, 6, 112, 18), "Font st&yle:");
  FStyles = PlaceOn<TListBox>(this, Bounds(176, 26, 112, 150));
  for (const char* Name : StyleNames) FStyles->GetItems()->Add(Name);
  FStyles->SetItemIndex(StyleIndex(Start.GetStyle()));

  AddLabel(this, Bounds(296, 6, 56, 18), "&Size:");
  FSizeEdit = PlaceOn<TEdit>(this, Bounds(296, 26, 56, 21));
  FSizeEdit->SetText(IntToStr(Start.GetSize()));
  FSizes = PlaceOn<TListBox>(this, Bounds(296, 50, 56, 126));
  for (int Size : Sizes())
    if (Dialog.FitSize(Size) == Size) FSizes->GetItems()->Add(IntToStr(Size));
  // A size such as 13 is not in the list, which then marks nothing while the edit still shows it.
  FSizes->SetItemIndex(IndexOf(FSizes->GetItems(), IntToStr(Start.GetSize())));

  AddLabel(this, Bounds(8, 184, 60, 18), "Sample:");
  FSample = PlaceOn<TFontSample>(this, Bounds(8, 204, 280, 60));
  FSample->SetParentFont(false);

  FOk = AddButton(this, Bounds(360, 26, 72, 25), "OK", mrNone);
  FOk->SetDefault(true);
  FOk->SetOnClick(TNotifyEvent(this, &TFontDialogForm::OkClick));
  FCancel = AddButton(this, Bounds(360, 56, 72, 25), "Cancel", mrCancel);
  FCancel->SetCancel(true);

  // Connected only after the controls are filled, so that no handler runs on a half-built form;
  // the call at the end sets up the first sample.
  FFamilies->SetOnClick(TNotifyEvent(this, &TFontDialogForm::SelectionChange));
  FStyles->SetOnClick(TNotifyEvent(this, &TFontDialogForm::SelectionChange));
  FSizes->SetOnClick(TNotifyEvent(this, &TFontDialogForm::SizeClick));
  FSizeEdit->SetOnChange(TNotifyEvent(this, &TFontDialogForm::SelectionChange));
  for (TListBox* List : {FFamilies, FStyles, FSizes}) FitWholeRows(List);
  SetActiveControl(FFamilies);
  SelectionChange(this);
}

int TFontDialogForm::TypedSize() const {
  std::int32_t Size = 0;
  if (!TryStrToInt(Trim(FSizeEdit->GetText()), Size) || Size <= 0 || Size > 1638) return 0;
  // A size beyond the dialog's bounds is refused, not moved to the nearest bound: with MaxFontSize
  // 20, a typed 24 gives 0.
  return FDialog.FitSize(Size) == Size ? Size : 0;
}

TFontStyles TFontDialogForm::ChosenStyle() const {
  const int Index = std::max(0, FStyles->GetItemIndex());
  // Starts from the dialog's font so that styles the list does not offer are kept.
  TFontStyles Style = FDialog.GetFont()->GetStyle();
  Style.Exclude(fsBold);
  Style.Exclude(fsItalic);
  if (Index & 1) Style.Include(fsBold);
  if (Index & 2) Style.Include(fsItalic);
  return Style;
}

void TFontDialogForm::SelectionChange(TObject*) {
  TFont Font;
  Font.Assign(FDialog.GetFont());
  const int Family = FFamilies->GetItemIndex();
  if (Family >= 0) Font.SetName(FFamilies->GetItems()->Strings(Family));
  Font.SetStyle(ChosenStyle());
  // While the typed size is unusable, the sample keeps the size of the dialog's font.
  if (const int Size = TypedSize()) Font.SetSize(Size);
  FSample->SetFont(&Font);
  FSample->Invalidate();
}

void TFontDialogForm::SizeClick(TObject*) {
  const int Index = FSizes->GetItemIndex();
  if (Index >= 0) FSizeEdit->SetText(FSizes->GetItems()->Strings(Index));
}

void TFontDialogForm::OkClick(TObject*) {
  // The form stays open and the focus returns to the size to be corrected.
  if (!TypedSize()) {
    MessageBeep(0);
    FSizeEdit->SetFocus();
    return;
  }
  SetModalResult(mrOk);
}

TDialogAnswer TFontDialogForm::Answer() const {
  // A family left as it was keeps the font's own name (a form's classic
  // name stays in its file).
  const int Family = FFamilies->GetItemIndex();
  // With a start index of 4, index 4 or -1 keeps the original name, and 7 takes the family from
  // the list.
  const bool Chosen = Family >= 0 && Family != FStartFamily;
  return TDialogAnswer::WithFont(Chosen ? FFamilies->GetItems()->Strings(Family) : FDialog.GetFont()->GetName(),
                                 TypedSize(), ChosenStyle());
}

} // namespace platform
