#include "apps/designer/probe/StateDump.h"

#include "apps/designer/probe/Dumpable.h"
#include "apps/designer/probe/InspectorDump.h"
#include "apps/designer/probe/Json.h"
#include "buttons/StartButton.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/controls/Screen.h"
#include "platform/controls/menus/Menu.h"
#include "platform/controls/menus/MenuPaint.h"
#include "platform/controls/menus/MenuTracker.h"
#include "platform/controls/menus/MenuWindow.h"
#include "platform/controls/stdctrls/CustomComboBox.h"
#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/core/SafeFile.h"
#include "platform/design/Palette.h"
#include "platform/window/Focus.h"
#include "platform/window/MenuBar.h"
#include "platform/window/WindowPos.h"
#include "uniedit/UniEdit.h"
#include "unilist/UniList.h"

namespace designer {

using namespace platform;

namespace {

const char* const CheckStateNames[] = {"unchecked", "checked", "grayed"};
const char* const ItemStateNames[] = {"hidden",      "disabled", "expanded", "canExpand",
                                      "canCollapse", "user1",    "user2",    "user3"};

const char* CheckStateName(int State) { return State >= 0 && State <= 2 ? CheckStateNames[State] : "?"; }

void WriteRect(TJsonWriter& J, const char* Name, const TRect& R) {
  J.Key(Name);
  J.BeginObject();
  J.Member("left", R.Left);
  J.Member("top", R.Top);
  J.Member("width", R.Width());
  J.Member("height", R.Height());
  J.EndObject();
}

// Where the control is on the screen: a window's own rectangle (a
// floating list lives on the desktop, whatever its parent), else its
// place within its parent's client area.
TRect ScreenRect(TControl* C) {
  if (auto* W = dynamic_cast<TWinControl*>(C); W && W->HandleAllocated()) {
    TRect R;
    if (GetWindowRect(W->Handle(), R)) return R;
  }
  const TPoint Origin =
      C->GetParent() ? C->GetParent()->ClientToScreen({C->GetLeft(), C->GetTop()}) : TPoint{C->GetLeft(), C->GetTop()};
  return Bounds(Origin.X, Origin.Y, C->GetWidth(), C->GetHeight());
}

void WriteRecord(TJsonWriter& J, const UniList::TItemInfo& Info) {
  J.Key("record");
  J.BeginObject();
  J.Member("checkState", CheckStateName(Info.CheckState));
  J.Key("states");
  J.BeginArray();
  for (int S = 0; S < 8; ++S)
    if (Info.States.Contains(static_cast<UniList::TUniItemState>(S))) J.String(ItemStateNames[S]);
  J.EndArray();
  J.Member("level", int{Info.Level});
  J.Member("spare", int{Info.Spare});
  J.EndObject();
}

// List: the list box whose items these are, so each item's place on the
// screen goes with it; nullptr for a combo box.
void WriteItems(TJsonWriter& J, TStrings* Items, TCustomListBox* List) {
  auto* Records = dynamic_cast<UniList::TUniList*>(List);
  J.Key("items");
  J.BeginArray();
  for (int I = 0; I < Items->Count(); ++I) {
    J.BeginObject();
    J.Member("text", Items->Strings(I));
    if (List && List->HandleAllocated()) {
      TRect R = List->ItemRect(I);
      const TPoint Origin = List->ClientToScreen({0, 0});
      OffsetRect(R, Origin.X, Origin.Y);
      WriteRect(J, "screen", R);
    }
    if (Records && I < Records->RecordCount()) WriteRecord(J, Records->GetItemInfo(I));
    J.EndObject();
  }
  J.EndArray();
}

// A multi-part edit: its style, check state, whether its pick list is open
// (the list itself is among its controls) and where each button is.
void WriteUniEdit(TJsonWriter& J, UniEdit::TUniEdit& E) {
  static const char* const PartNames[] = {"dropDown", "ellipsis", "up", "down"};
  J.Member("editStyle", platform::EnumInfo<UniEdit::TUniEditStyle>::Values[E.GetEditStyle()]);
  J.Member("checkState", CheckStateName(E.GetCheckState()));
  // Looked for among its controls: PickList() would make one.
  bool Open = false;
  for (int I = 0; I < E.ControlCount(); ++I)
    if (auto* L = dynamic_cast<UniList::TPopupListBox*>(E.Controls(I))) Open = L->GetVisible();
  J.Member("droppedDown", Open);
  J.Key("buttons");
  J.BeginArray();
  for (int I = 0; I < 4; ++I) {
    TSpeedButton* B = E.Button(I);
    J.BeginObject();
    J.Member("part", PartNames[I]);
    J.Member("visible", B->GetVisible() && B->GetWidth() > 0);
    WriteRect(J, "screen", ScreenRect(B));
    J.EndObject();
  }
  J.EndArray();
}

void WriteKindMembers(TJsonWriter& J, TControl* C) {
  if (auto* L = dynamic_cast<TLabel*>(C)) J.Member("textWidth", L->TextWidth());
  if (auto* B = dynamic_cast<UniButton::TUniButton*>(C)) {
    if (B->GetButtonStyle() != UniButton::bsGroupBox) J.Member("checkState", CheckStateName(B->GetCheckState()));
    if (auto* S = dynamic_cast<StartButton::TStartButton*>(C)) J.Member("caption2", S->GetCaption2());
  }
  if (auto* E = dynamic_cast<TCustomEdit*>(C)) {
    J.Member("text", E->GetText());
    J.Member("selStart", E->GetSelStart());
    J.Member("selLength", E->GetSelLength());
  }
  if (auto* L = dynamic_cast<TCustomListBox*>(C)) {
    J.Member("itemIndex", L->GetItemIndex());
    WriteItems(J, L->GetItems(), L);
  }
  if (auto* Box = dynamic_cast<TCustomComboBox*>(C)) {
    J.Member("itemIndex", Box->GetItemIndex());
    J.Member("droppedDown", Box->GetDroppedDown());
    WriteItems(J, Box->GetItems(), nullptr);
  }
  if (auto* U = dynamic_cast<UniEdit::TUniEdit*>(C)) WriteUniEdit(J, *U);
  if (auto* P = dynamic_cast<PropCtrl::TPropListBox*>(C)) WriteInspector(J, *P);
  if (auto* D = dynamic_cast<const TDumpable*>(C)) D->WriteState(J);
}

// Bar: the places of the items on the menu bar, for the top level only.
void WriteMenuItems(TJsonWriter& J, const TMenuItem* Parent, const std::vector<TRect>& Bar = {}) {
  J.Key("items");
  J.BeginArray();
  for (int I = 0; I < Parent->Count(); ++I) {
    const TMenuItem* M = Parent->Items(I);
    J.BeginObject();
    if (static_cast<std::size_t>(I) < Bar.size()) WriteRect(J, "screen", Bar[static_cast<std::size_t>(I)]);
    J.Member("name", M->GetName());
    J.Member("caption", M->GetCaption());
    J.Member("shortCut", ShortCutToText(M->GetShortCut()));
    J.Member("enabled", M->GetEnabled());
    J.Member("checked", M->GetChecked());
    if (M->Count() > 0) WriteMenuItems(J, M);
    J.EndObject();
  }
  J.EndArray();
}

void WriteMainMenu(TJsonWriter& J, TCustomForm& F) {
  const TMenuItem& Root = *static_cast<TMainMenu*>(F.GetMenu())->GetItems();
  // The band is in window coordinates.
  std::vector<TRect> Bar = MenuBarLayout(Root, GetMenuBarRect(F.Handle()));
  for (TRect& R : Bar) OffsetRect(R, F.GetLeft(), F.GetTop());
  J.Key("mainMenu");
  J.BeginObject();
  J.Member("name", F.GetMenu()->GetName());
  WriteMenuItems(J, &Root, Bar);
  J.EndObject();
}

// The open menu: which one, the highlighted bar item, and each open
// drop-down with the item it belongs to, its highlight and its place.
void WriteOpenMenu(TJsonWriter& J) {
  J.Key("openMenu");
  J.BeginObject();
  J.Member("tracking", MenuTracking());
  TMenu* M = TrackedMenu();
  J.Member("menu", M ? M->GetName() : std::string());
  auto* Main = dynamic_cast<TMainMenu*>(M);
  J.Member("barIndex", Main && Main->GetForm() ? TrackedBarIndex(Main->GetForm()) : -1);
  J.Key("dropDowns");
  J.BeginArray();
  for (int L = 0; L < TrackedLevels(); ++L) {
    TMenuWindow* W = TrackedWindow(L);
    if (!W) continue;
    J.BeginObject();
    J.Member("item", W->ItemsShown() ? W->ItemsShown()->GetName() : std::string());
    J.Member("highlight", W->GetHighlight());
    WriteRect(J, "screen", ScreenRect(W));
    J.EndObject();
  }
  J.EndArray();
  J.EndObject();
}

void WriteControl(TJsonWriter& J, TControl* C) {
  J.BeginObject();
  J.Member("class", C->ClassType().Name());
  J.Member("name", C->GetName());
  J.Member("caption", C->GetCaption());
  WriteRect(J, "bounds", Bounds(C->GetLeft(), C->GetTop(), C->GetWidth(), C->GetHeight()));
  WriteRect(J, "screen", ScreenRect(C));
  J.Member("visible", C->GetVisible());
  J.Member("enabled", C->GetEnabled());
  if (!C->GetHint().empty()) J.Member("hint", C->GetHint());
  auto* W = dynamic_cast<TWinControl*>(C);
  J.Member("focused", W && W->Focused());
  WriteKindMembers(J, C);
  if (auto* F = dynamic_cast<TCustomForm*>(C); F && dynamic_cast<TMainMenu*>(F->GetMenu())) WriteMainMenu(J, *F);
  if (W && W->ControlCount() > 0) {
    J.Key("controls");
    J.BeginArray();
    for (int I = 0; I < W->ControlCount(); ++I) WriteControl(J, W->Controls(I));
    J.EndArray();
  }
  J.EndObject();
}

std::string NameOf(const TComponent* C) { return C ? C->GetName() : std::string(); }

// A part without a name of its own (the navigator's editor) is named by
// the control it is part of.
std::string FocusName(TControl* C) {
  while (C && C->GetName().empty()) C = C->GetParent();
  return NameOf(C);
}

// The hint window: whether it shows, its text and its place.
void WriteHint(TJsonWriter& J) {
  THintWindow* W = Application->HintWindow();
  const bool Showing = W && W->IsShowing();
  J.Key("hint");
  J.BeginObject();
  J.Member("showing", Showing);
  J.Member("text", Showing ? W->GetCaption() : std::string());
  if (Showing) WriteRect(J, "screen", ScreenRect(W));
  J.EndObject();
}

// The palette pages in order, each with its classes in order.
void WritePalette(TJsonWriter& J) {
  J.Key("palette");
  J.BeginArray();
  for (const std::string& Page : GetPalettePages()) {
    J.BeginObject();
    J.Member("page", Page);
    J.Key("classes");
    J.BeginArray();
    for (const TClassInfo* Class : GetPaletteClasses(Page)) J.String(Class->Name());
    J.EndArray();
    J.EndObject();
  }
  J.EndArray();
}

} // namespace

std::string DumpState(long Sequence) {
  TJsonWriter J;
  J.BeginObject();
  J.Member("sequence", static_cast<std::int64_t>(Sequence));
  // The control that really has the keyboard focus, not a form's memory of it.
  J.Member("focus", FocusName(FindControl(GetFocus())));
  J.Member("activeForm", NameOf(Screen->GetActiveForm()));
  // The control holding the mouse (empty when none): a press not yet
  // released, as the program has seen it.
  J.Member("capture", FocusName(GetCaptureControl()));
  WriteOpenMenu(J);
  WriteHint(J);
  WriteMessageBoxes(J);
  WritePalette(J);
  J.Key("forms");
  J.BeginArray();
  // A form framed in a control (the example form) shows among its controls.
  for (int I = 0; I < Screen->FormCount(); ++I)
    if (!Screen->Forms(I)->GetParent()) WriteControl(J, Screen->Forms(I));
  J.EndArray();
  J.EndObject();
  return J.Text() + "\n";
}

void WriteStateFile(const std::string& FileName, long Sequence) { ReplaceFile(FileName, DumpState(Sequence)); }

} // namespace designer
