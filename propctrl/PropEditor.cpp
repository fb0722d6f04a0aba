// TPropEditor: loading a property, applying texts, the value list and the
// dialog, the keys that walk the inspector, and RectToScreen.
#include "propctrl/PropEditor.h"

#include "package/Uni.h"
#include "platform/core/Published.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/BitmapResources.h"
#include "platform/window/Beep.h"
#include "platform/window/Dispatch.h"
#include "platform/window/MessageBox.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowCanvas.h"
#include "platform/window/WindowPos.h"
#include "platform/window/native/EditConsts.h"
#include "propctrl/PropListBox.h"

#include <algorithm>
#include <cstdint>

namespace PropCtrl {

using namespace platform;

namespace {

// These numbers serve twice: as the bitmap resources that RegisterGlyphs provides, and as the
// button's tag, from which Click tells whether to drop the list or run the dialog.
constexpr int GlyphValueList = 2;
constexpr int GlyphDialog = 3;

// Removes one pending message Msg of Wnd; a quit request taken on the way
// is put back.
void RemovePendingMessage(HWND Wnd, UINT Msg) {
  MSG M;
  if (PeekMessage(M, Wnd, Msg, Msg, PM_REMOVE) && M.message == WM_QUIT) PostQuitMessage(static_cast<int>(M.wParam));
}

// Scopes FSettingText, so that the program's own text changes are not
// taken for the user's.
struct TSettingText {
  bool& Flag;
  // Old reads through Flag, so Flag must stay declared before it. Putting Old back instead of
  // false lets scopes nest; EditorChanged uses the same type for FTyping.
  bool Old = Flag;
  TSettingText(bool& F) : Flag(F) { Flag = true; }
  ~TSettingText() { Flag = Old; }
};

} // namespace

// Moves R without resizing it. The right and bottom edges are corrected last and so win when R is
// larger than the screen. On a screen 1920 wide, 1900..2000 becomes 1820..1920.
void RectToScreen(TRect& R) {
  const int W = GetSystemMetrics(SM_CXSCREEN);
  const int H = GetSystemMetrics(SM_CYSCREEN);
  if (R.Left < 0) OffsetRect(R, -R.Left, 0);
  if (R.Top < 0) OffsetRect(R, 0, -R.Top);
  if (R.Right >= W) OffsetRect(R, W - R.Right, 0);
  if (R.Bottom >= H) OffsetRect(R, 0, H - R.Bottom);
}

const TClassInfo& TPropEditor::ClassInfo() { return ClassInfoOf<TPropEditor, TMemo>("TPropEditor"); }

// With an owner that is not a TPropListBox, FListBox is null, and NewValue, RunEditor and the key
// handler then return without doing anything.
TPropEditor::TPropEditor(TComponent* AOwner) : TMemo(AOwner), FListBox(dynamic_cast<TPropListBox*>(AOwner)) {
  SetVisible(false);
  TControlStyle Style = GetControlStyle();
  Style.Include(csNoDesignVisible);
  SetControlStyle(Style);
  SetWordWrap(false);
  SetOnKeyDown(TKeyEvent(this, &TPropEditor::EditorKeyDown));
  SetOnDblClick(TNotifyEvent(this, &TPropEditor::EditorDblClick));
  SetOnChange(TNotifyEvent(this, &TPropEditor::EditorChanged));
  FButton = new TSpeedButton(this);
  FButton->SetParent(this);
  FButton->SetFlat(true);
  FButton->SetAlign(alRight);
  FButton->SetVisible(false);
  FButton->SetOnClick(TNotifyEvent(this, &TPropEditor::ButtonClick));
  FButton->SetCursor(crArrow);
  FPickList = new UniList::TPopupListBox(this);
  FPickList->SetParent(this);
  FPickList->SetDropButton(FButton);
  FPickList->SetOnCloseUp(UniList::TCloseUpEvent(this, &TPropEditor::CloseUp));
}

TPropEditor::~TPropEditor() = default;

void TPropEditor::CreateParams(TCreateParams& Params) {
  // The base fills in the styles first; bits cleared before that call could be set again by it.
  TMemo::CreateParams(Params);
  // It lies inside the row's frame: no border of its own.
  Params.Style &= ~WS_BORDER;
  Params.ExStyle &= ~WS_EX_CLIENTEDGE;
}

std::string TPropEditor::ValueText() const {
  // Objects that disagree on the value show as blank text. FProp must not be null here.
  if (FAttributes.Contains(paMultiSelect) && !FProp->AllEqual()) return {};
  return FProp->GetValue();
}

void TPropEditor::DropProp() {
  // Forgets the property without applying typed text, unlike SetProp(nullptr), which writes a
  // pending edit first.
  FProp = nullptr;
  FAttributes = {};
  if (FPickList) FPickList->SetVisible(false);
}

void TPropEditor::SetProp(TPropertyEditor* Prop) {
  if (Prop == FProp) return;
  auto Alive = AliveToken();
  // Typed text goes to the old property before the switch. That write can run handlers that free
  // this editor, hence the token check before a member is touched again.
  if (FProp && GetModified()) {
    NewValue(GetText());
    if (Alive.expired()) return;
  }
  FProp = Prop;
  FAttributes = {};
  if (!FProp) {
    FButton->SetVisible(false);
    FPickList->SetVisible(false);
    return;
  }
  FProp->Activate();
  FAttributes = FProp->GetAttributes();
  SetMaxLength(FProp->GetEditLimit());
  FPickList->SetSorted(FAttributes.Contains(paSortList));
  {
    // FAttributes already describes the new property, so without this scope EditorChanged would
    // write the text straight back to a property with paAutoUpdate.
    TSettingText Setting(FSettingText);
    SetText(ValueText());
  }
  SelectAll();
  const bool ReadOnly = FAttributes.Contains(paReadOnly);
  SetReadOnly(ReadOnly);
  SetColor(ReadOnly ? TColor(0xC0C0C0) : clWindow);
  FButton->SetVisible(FAttributes.Contains(paValueList) || FAttributes.Contains(paDialog));
  // With both attributes the button drops the list, while a double click runs the dialog.
  ShowGlyph(FAttributes.Contains(paValueList) ? GlyphValueList : FAttributes.Contains(paDialog) ? GlyphDialog : 0);
  FPickList->SetVisible(false);
  if (FAttributes.Contains(paValueList)) {
    // Values of the previous property must go before the new ones are added; the selection is
    // looked up once the list is filled.
    FPickList->GetItems()->Clear();
    FProp->GetValues([this](const std::string& S) { FillListBoxCallback(S); });
    SelectTextInList();
  }
  // Comes last because the text area depends on whether the button was shown above.
  SetEditRect();
}

void TPropEditor::ShowGlyph(int Number) {
  // Tag 0 makes Click ignore the button; the old glyph stays loaded in that case.
  FButton->SetTag(Number);
  if (Number == 0) return;
  // Covers an editor used before Initialize has registered the bitmaps.
  if (!HasBitmapResource(Number)) RegisterGlyphs();
  FButton->GetGlyph()->LoadFromResourceID(Number);
}

void TPropEditor::SelectTextInList() {
  const std::string Text = GetText();
  // The first match wins; -1, for a text that is not in the list, leaves no item selected.
  int Found = -1;
  TStrings* Items = FPickList->GetItems();
  for (int I = 0; I < Items->Count() && Found < 0; ++I)
    if (SameText(Items->Strings(I), Text)) Found = I;
  FPickList->SetItemIndex(Found);
}

void TPropEditor::SetEditRect() {
  if (!HandleAllocated()) return;
  TRect R = GetClientRect();
  FButton->SetBounds(FButton->GetLeft(), 0, Uni::ButtonWidth, R.Height());
  // The text stops one pixel short of the button: a client width of 100 and a button of 16 give a
  // right edge of 83.
  if (FButton->GetVisible()) R.Right -= FButton->GetWidth() + 1;
  SendMessage(Handle(), EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&R));
}

void TPropEditor::FillListBoxCallback(const std::string& S) { FPickList->GetItems()->Add(S); }

void TPropEditor::WndProc(TMessage& Message) {
  // The popup's check and the inherited handling can both run code that frees this editor, so the
  // token is tested after each of them.
  auto Alive = AliveToken();
  if (FPickList && FPickList->IsPopupMessage(Message)) return;
  if (Alive.expired()) return;
  TMemo::WndProc(Message);
  if (Alive.expired()) return;
  // Done after the inherited handling, so that the text area is set for the new size.
  if (Message.Msg == WM_SIZE) SetEditRect();
  // An edit control raises no click events of its own (no csClickEvents):
  // its double click is taken from the message.
  if (Message.Msg == WM_LBUTTONDBLCLK && !GetControlStyle().Contains(csClickEvents) && GetOnDblClick())
    GetOnDblClick()(this);
}

// ---- applying values

void TPropEditor::NewValue(const std::string& Value) {
  // Typed text, list picks, stepping and dialog results all reach the property through here.
  if (!FProp || !FListBox) return;
  auto Alive = AliveToken();
  TPropListBox& List = *FListBox;
  // Held until return, so that the work on rows below is still part of the edit. RunEditor already
  // holds one when it calls this method, so the scopes must nest.
  TPropListBox::TBusy Busy(List);
  try {
    FProp->SetValue(Value);
  } catch (const std::exception& E) {
    // After a failed write the code goes on below and shows the value the property really has. The
    // token is tested before Handle() is used, and again after the box, which lets other messages
    // run.
    if (Alive.expired()) return;
    MessageBox(Handle(), std::string(E.what()) + "\nAll changes will be discarded!", "Error", MB_ICONEXCLAMATION);
  }
  // The rows may have gone under the value (a handler that changed the
  // selection or freed a component): then nothing is left to show.
  if (Alive.expired() || !FProp) return;
  const std::string Shown = FProp->GetValue();
  // The property may store a different form of the text, so its value is read back. While the user
  // types, an equal text is left alone to keep the caret: "12" read back as "12" stays, "012" read
  // back as "12" is replaced and selected.
  if (!FTyping || Shown != GetText()) {
    TSettingText Setting(FSettingText);
    SetText(Shown);
    SelectAll();
  }
  // Otherwise SetProp would take the text for a pending edit and write it again.
  SetModified(false);
  const int Row = List.GetItemIndex();
  if (Row < 0) return;
  // Rows opened beneath this one belong to the value just replaced, so they are closed.
  if (FAttributes.Contains(paSubProperties)) {
    List.Collapse(Row);
    return;
  }
  const int Parent = List.ParentIndex(Row);
  if (Parent < 0) return;
  // An element of a set also changes the text of the set's own row, so that row is repainted.
  if (TPropertyEditor* P = List.GetProps(Parent); P && P->GetPropKind() == tkSet) {
    const TRect R = List.ItemRect(Parent);
    InvalidateRect(List.Handle(), &R, false);
  }
}

void TPropEditor::NextValue(int Step) {
  if (!FAttributes.Contains(paValueList)) return;
  const int Count = FPickList->GetItems()->Count();
  if (Count == 0) return;
  // Adding Count keeps the remainder from being negative, so stepping wraps both ways. With 5
  // values, -1 from index 0 gives (-1 + 5) % 5 = 4, and +1 from 4 gives 0.
  const int Next = ((FPickList->GetItemIndex() + Step) % Count + Count) % Count;
  FPickList->SetItemIndex(Next);
  NewValue(FPickList->GetItems()->Strings(Next));
}

void TPropEditor::RunEditor() {
  if (!FProp || !FListBox) return;
  auto Alive = AliveToken();
  TPropListBox::TBusy Busy(*FListBox);
  // The host's handler runs before the property's dialog and may take the property away, in which
  // case no dialog opens.
  if (FListBox->GetOnCallEdit()) {
    FListBox->GetOnCallEdit()(FListBox);
    if (Alive.expired() || !FProp) return;
  }
  FProp->Edit();
  // A dialog that changed the selection leaves nothing to apply: the list
  // rebuilds once this edit has ended.
  if (Alive.expired() || !FProp) return;
  // Passing the present value through NewValue refreshes the text, the modified flag and the
  // dependent rows after the dialog.
  NewValue(FProp->GetValue());
}

void TPropEditor::CloseUp(bool Accept) {
  const int Index = FPickList->GetItemIndex();
  // The index is checked because an accepted close can still find no item selected.
  if (Accept && Index >= 0 && Index < FPickList->GetItems()->Count()) NewValue(FPickList->GetItems()->Strings(Index));
}

// ---- the button

void TPropEditor::Click() {
  if (!FButton->GetVisible()) return;
  if (FButton->GetTag() == GlyphDialog) {
    RunEditor();
    return;
  }
  if (FButton->GetTag() != GlyphValueList) return;
  auto Alive = AliveToken();
  // Moving the focus can run handlers, hence the check that follows.
  SetFocus();
  if (Alive.expired()) return;
  // A click while the list is open closes it.
  if (FPickList->GetVisible()) {
    FPickList->SetVisible(false);
    return;
  }
  if (FPickList->GetItems()->Count() == 0) {
    MessageBeep(0);
    return;
  }
  // Runs before DropDown measures the list, so items the handler changes are counted in its size.
  if (FListBox && FListBox->GetOnDropDown()) {
    TPropListBox::TBusy Busy(*FListBox);
    FListBox->GetOnDropDown()(FListBox);
    if (Alive.expired() || !FProp) return;
  }
  DropDown();
}

void TPropEditor::DropDown() {
  TRect R = GetClientRect();
  const TPoint TopLeft = ClientToScreen({R.Left, R.Top});
  OffsetRect(R, TopLeft.X - R.Left, TopLeft.Y - R.Top);
  // R0 keeps the editor's place in screen coordinates for the choice between below and above.
  const TRect R0 = R;
  HWND ListWnd = FPickList->Handle();
  TRect Window;
  TRect Client;
  GetWindowRect(ListWnd, Window);
  platform::GetClientRect(ListWnd, Client);
  // The list's bounds include its frame, while rows and texts are measured inside it; the
  // difference is added back to both sizes.
  const auto FrameW = static_cast<std::uint16_t>(Window.Width() - Client.Width());
  const auto FrameH = static_cast<std::uint16_t>(Window.Height() - Client.Height());
  SelectTextInList();
  const int ItemHeight = std::max(FPickList->GetItemHeight(), 1);
  const int Count = FPickList->GetItems()->Count();
  // Whole rows, in at most a third of the screen's height: 1080 / 3 / 16 allows 22 rows, so 30
  // items show 22 and 5 items show 5.
  const auto Rows = static_cast<std::uint16_t>(std::min(Count, GetSystemMetrics(SM_CYSCREEN) / 3 / ItemHeight));
  const auto Height = static_cast<std::uint16_t>(Rows * ItemHeight + FrameH);
  int Widest = 0;
  {
    TCanvas& C = *FPickList->GetCanvas();
    TWindowDCGuard DC(C, ListWnd);
    C.SetFont(FPickList->GetFont());
    for (int I = 0; I < Count; ++I) Widest = std::max(Widest, C.TextWidth(FPickList->GetItems()->Strings(I)));
  }
  auto Width = static_cast<std::uint16_t>(Widest + GetSystemMetrics(SM_CXHTHUMB) + FrameW);
  // The list is at least as wide as the editor.
  if (Width < R.Width()) Width = static_cast<std::uint16_t>(R.Width());
  TRect L{R.Left, R.Bottom, R.Left + Width, R.Bottom + Height};
  // Near the bottom edge this pushes the list up over the editor, which the next test detects. On
  // a screen 1080 high, with the editor at 1000..1016 and a list 354 high, 1016..1370 becomes
  // 726..1080 and then 645..999.
  RectToScreen(L);
  // No room below: above the editor instead.
  if (L.Top < R0.Bottom) OffsetRect(L, 0, (R0.Top - 1) - L.Bottom);
  // Placed before it is shown, so that it does not appear at its old position.
  FPickList->SetBoundsRect(L);
  FPickList->SetVisible(true);
}

// ---- keys and the mouse

void TPropEditor::SelectRow(int Row) {
  if (!FListBox) return;
  const int Count = FListBox->GetItems()->Count();
  if (Count == 0) return;
  // Lets callers pass rows beyond either end: row 3 less a page of 10 is -7 and becomes 0.
  Row = std::clamp(Row, 0, Count - 1);
  FListBox->SetItemIndex(Row);
  FListBox->SelChanged(FListBox);
}

void TPropEditor::EditorKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  if (!FListBox) return;
  const bool Ctrl = Shift.Contains(ssCtrl);
  const bool CtrlOrAlt = Ctrl || Shift.Contains(ssAlt);
  const int Row = FListBox->GetItemIndex();
  // Rows in one page; the lower bound of 1 prevents a division by zero.
  const int Page = FListBox->GetHeight() / std::max(FListBox->GetItemHeight(), 1);
  const WORD Pressed = Key;
  // Key is cleared before the action runs, marking the key as handled; Pressed keeps the code for
  // the second switch. Left and Right are not cleared, so they still move the caret.
  switch (Pressed) {
  case VK_RETURN:
  case VK_ESCAPE:
  case VK_SPACE:
  case VK_PRIOR:
  case VK_NEXT:
  case VK_UP:
  case VK_DOWN: Key = 0; break;
  default: break;
  }
  switch (Pressed) {
  case VK_RETURN:
    // Clearing Key does not take back a character message already queued, which would put a line
    // break into the memo.
    RemovePendingMessage(Handle(), WM_CHAR);
    NewValue(GetText());
    break;
  case VK_ESCAPE:
    // Discards the typed text by writing the property's present value back, which also clears the
    // modified flag.
    if (FProp) NewValue(FProp->GetValue());
    break;
  case VK_SPACE:
    if (Ctrl) Open();
    break;
  case VK_PRIOR: SelectRow(Ctrl ? 0 : Row - Page); break;
  case VK_NEXT: SelectRow(Ctrl ? FListBox->GetItems()->Count() - 1 : Row + Page); break;
  case VK_UP:
    if (CtrlOrAlt)
      Open();
    else
      SelectRow(Row - 1);
    break;
  case VK_DOWN:
    if (CtrlOrAlt)
      Open();
    else
      SelectRow(Row + 1);
    break;
  case VK_LEFT:
    if (CtrlOrAlt) NextValue(-1);
    break;
  case VK_RIGHT:
    if (CtrlOrAlt) NextValue(+1);
    break;
  default: break;
  }
}

void TPropEditor::EditorDblClick(TObject*) {
  if (FAttributes.Contains(paDialog)) {
    RunEditor();
  } else if (FAttributes.Contains(paValueList)) {
    auto Alive = AliveToken();
    // With an empty list this does nothing, and the call below still applies the typed text.
    NextValue(+1);
    if (Alive.expired()) return;
    NewValue(GetText());
  }
}

void TPropEditor::EditorChanged(TObject*) {
  // Without paAutoUpdate the text waits for Return or for a change of property.
  if (FSettingText || !FAttributes.Contains(paAutoUpdate)) return;
  // Tells NewValue that the user is typing, so that it leaves a matching text and its caret alone.
  TSettingText Typing(FTyping);
  NewValue(GetText());
}

} // namespace PropCtrl
