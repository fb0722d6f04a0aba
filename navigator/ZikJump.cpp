// TDBJump's data side: the position, the counter text, the enabled states
// of the buttons, the page, the editor's syntax and the data link.
#include "navigator/ZikJump.h"

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/Types.h"
#include "platform/window/Beep.h"
#include "platform/window/KeyState.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowPos.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace ZikJump {

using namespace platform;

namespace {

int ClampToInt(std::int64_t V) { return static_cast<int>(std::clamp<std::int64_t>(V, INT_MIN, INT_MAX)); }

// A * B / C rounded half away from zero, as MulDiv, but kept in range
// instead of turning a large share into -1.
int ShareOf(int A, int B, int C) {
  const std::int64_t P = static_cast<std::int64_t>(A) * B;
  const std::int64_t Q = (P >= 0 ? P + C / 2 : P - C / 2) / C;
  return ClampToInt(Q);
}

bool IsDigit(char C) { return C >= '0' && C <= '9'; }

} // namespace

// ---- link

void TDBJumpDataLink::ActiveChanged() {
  if (FJump) FJump->DataSetChanged();
}

void TDBJumpDataLink::DataSetChanged() {
  if (FJump) FJump->DataSetChanged();
}

void TDBJumpDataLink::DataSetScrolled(int Distance) {
  if (FJump) FJump->DataSetScrolled(Distance);
}

// Editing starts or ends without a data change notice, yet the counter
// ("***" while editing) and the page (3 and 4) depend on it: all of it is
// recomputed, the editing buttons included.
void TDBJumpDataLink::EditingChanged() {
  if (FJump) FJump->DataSetChanged();
}

// ---- position

int TDBJump::GetPosition() const {
  if (!FDataLink.Active()) return -1;
  if (DataSet()->IsSequenced()) return DataSet()->RecNo();
  return FRecNo;
}

bool TDBJump::PositionKnown() const { return FDataLink.Active() && (DataSet()->IsSequenced() || FRecNo > 0); }

void TDBJump::SetPosition(int Value) {
  if (!FDataLink.Active()) return;
  TDataSet* DS = DataSet();
  if (!PositionKnown()) {
    // Counted from the first record, where the count starts again.
    auto Alive = AliveToken();
    DS->First();
    if (Alive.expired() || !FDataLink.Active()) return;
  }
  DS->MoveBy(ClampToInt(static_cast<std::int64_t>(Value) - GetPosition()));
}

void TDBJump::DataSetChanged() {
  if (ComponentState().Contains(csDestroying) || !FEditor) return;
  const bool Active = FDataLink.Active();
  TDataSet* DS = Active ? DataSet() : nullptr;
  const bool Up = Active && !DS->Bof();
  const bool Down = Active && !DS->Eof();
  std::string Text;
  if (Active) {
    const int Count = DS->RecordCount();
    if (DS->Bof())
      FRecNo = 1;
    else if (DS->Eof())
      FRecNo = std::max(Count, 0); // 0: a set without a count leaves it unknown
    const int Pos = GetPosition();
    std::string Fmt = FFormatStr.empty() ? std::string("%d:%d") : FFormatStr.substr(0, 32);
    // Without a count to show, the position stands alone.
    if (Count < 0) Fmt = "%d";
    // The record being edited shows no position: "***" takes the place of
    // the first directive, and the count fills what is left.
    const bool Editing = FDataLink.Editing();
    if (Editing) Fmt = "***" + Fmt.substr(std::min<std::size_t>(2, Fmt.size()));
    const bool Known = PositionKnown() || Editing;
    const std::string Counter = !Known ? std::string("?") : Editing ? Format(Fmt, {Count}) : Format(Fmt, {Pos, Count});
    FEditor->SetHint(Counter + "|" + GetHint());
    if (!FShowCounter)
      Text = PositionKnown() ? Format("%d", {Pos}) : std::string("?");
    else
      Text = Counter.substr(0, 32);
  }
  FEditor->SetText(Text);
  FButtons[nbFirst]->SetEnabled(Up);
  FButtons[nbPrior]->SetEnabled(Up);
  FButtons[nbLast]->SetEnabled(Down);
  FButtons[nbNext]->SetEnabled(Down);
  FButtons[nbRefresh]->SetEnabled(Active);
  EditingChanged();
  CheckPage(this);
}

void TDBJump::EditingChanged() {
  if (ComponentState().Contains(csDestroying) || !FEditor) return;
  const bool M = FDataLink.Active() && DataSet()->CanModify();
  FButtons[nbDelete]->SetEnabled(M && FAllowDelete);
  FButtons[nbEdit]->SetEnabled(M);
  FButtons[nbInsert]->SetEnabled(M && FAllowInsert);
  FButtons[nbPost]->SetEnabled(M);
  FButtons[nbCancel]->SetEnabled(M);
}

void TDBJump::DataSetScrolled(int Distance) {
  if (!FDataLink.Active()) return;
  // An unknown position stays unknown until the set reaches an end.
  if (FRecNo > 0) FRecNo = ClampToInt(static_cast<std::int64_t>(FRecNo) + Distance);
  DataSetChanged();
}

bool TDBJump::PointerOver() const {
  if (!HandleAllocated()) return false;
  TPoint P;
  TRect R;
  return GetCursorPos(P) && GetWindowRect(WindowHandle(), R) && PtInRect(R, P);
}

int TDBJump::PageForView() const {
  if (GetKeyState(VK_CONTROL) < 0 && PointerOver()) return 5;
  if (!FDataLink.Active()) return 0;
  TDataSet* DS = DataSet();
  if (FDataLink.Editing()) return DS->Bof() ? 3 : 4;
  if (FAllowInsert) {
    if (DS->Eof()) return 2;
    if (DS->Bof()) return 1;
  }
  return 0;
}

void TDBJump::CheckPage(TObject*) {
  if (ComponentState().Contains(csDestroying) || !FEditor) return;
  const int Old = FPage;
  const int New = PageForView();
  FPage = static_cast<std::uint16_t>(New);
  if (New == Old) return;
  for (int I = 0; I < 10; ++I) FButtons[I]->SetVisible((PageButtons[New] >> I) & 1);
  const bool OldLeft = Old == 1 || Old == 3;
  const bool NewLeft = New == 1 || New == 3;
  if (OldLeft != NewLeft) Resize();
}

void TDBJump::UpdatePosition() {
  std::string Text = FEditor->GetText().substr(0, 20);
  int Sign = 0;
  if (!Text.empty() && (Text[0] == '+' || Text[0] == '-')) {
    Sign = Text[0] == '+' ? 1 : -1;
    Text.erase(0, 1);
  }
  // Digits, and at most one character after them (a final "%").
  const std::size_t Stop = std::find_if_not(Text.begin(), Text.end(), IsDigit) - Text.begin();
  if (Stop + 1 < Text.size()) Text.resize(Stop);
  bool Percent = false;
  if (const std::size_t P = Text.find('%'); P != std::string::npos) {
    Text.resize(P);
    Percent = true;
  }
  int V = 0;
  const int Count = FDataLink.Active() ? DataSet()->RecordCount() : -1;
  // A percentage of a count the set cannot tell, or a step from a
  // position the navigator does not know, means nothing.
  if (!TryStrToInt(Text, V) || (Percent && Count < 0) || (Sign != 0 && !PositionKnown())) {
    MessageBeep(0);
    DataSetChanged();
    return;
  }
  if (Percent) V = ShareOf(Count, V, 100);
  if (Sign != 0) V = ClampToInt(static_cast<std::int64_t>(GetPosition()) + static_cast<std::int64_t>(V) * Sign);
  auto Alive = AliveToken();
  SetPosition(V);
  // A move of nothing sends no notice: the counter replaces what was typed
  // all the same.
  if (!Alive.expired()) DataSetChanged();
}

// ---- accessors

TDataSource* TDBJump::GetDataSource() const { return FDataLink.DataSource(); }

void TDBJump::SetDataSource(TDataSource* Value) {
  if (Value == FDataLink.DataSource()) return;
  FRecNo = 0;
  if (TDataSource* Old = FDataLink.DataSource()) Old->RemoveFreeNotification(this);
  FDataLink.SetDataSource(Value);
  if (Value) Value->FreeNotification(this);
  // A link active before and after hears no notice of the change.
  DataSetChanged();
}

void TDBJump::SetFormatStr(const std::string& Value) {
  FFormatStr = Value.starts_with("%d") ? Value : std::string();
  DataSetChanged();
}

void TDBJump::SetShowCounter(bool Value) {
  if (Value == FShowCounter) return;
  FShowCounter = Value;
  DataSetChanged();
}

void TDBJump::SetAllowDelete(bool Value) {
  if (Value == FAllowDelete) return;
  FAllowDelete = Value;
  // Only where deleting is possible at all: a read-only set keeps it off.
  EditingChanged();
}

void TDBJump::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomPanel::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FDataLink.DataSource() && AComponent) SetDataSource(nullptr);
}

} // namespace ZikJump
