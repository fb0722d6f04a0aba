#pragma once
// The list steps of the stress, shared by TUniList and TPopupListBox: item
// insertions and deletions, record changes, outline commands, option and
// style changes, recreation, focus, and the checks after each step.
//
// Every item the stress adds is named after a tag that its record carries
// in the program's byte (Spare), so the checks see not only one record per
// item but the right record at each item, through sorting, recreation,
// deletion and the outline.

#include "StressSupport.h"

#include "package/Uni.h"
#include "platform/controls/ControlMessages.h"
#include "unilist/UniList.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace zelmar_test::stress {

using namespace UniList;

inline const char* const Words[] = {"alpha", "be", "gamma", "delta", "a", "epsilon", "zeta", "eta", "theta", "iota"};

// The tag of item text "i<tag> ...", or -1.
inline int TagOf(const std::string& Text) {
  if (Text.size() < 2 || Text[0] != 'i') return -1;
  int Tag = 0;
  std::size_t I = 1;
  for (; I < Text.size() && Text[I] >= '0' && Text[I] <= '9'; ++I) Tag = Tag * 10 + (Text[I] - '0');
  return I > 1 ? Tag : -1;
}

// Runs the steps against one list, and keeps what the checks compare.
class TListStress {
public:
  TListStress(StressTest& Test, TRandom& Random, TUniList* List, TControl* Other)
      : T(Test), R(Random), L(List), FOther(Other) {}

  // A tag no record carries now (tags are 1..250).
  int FreeTag() const {
    std::set<int> Used;
    for (int I = 0; I < L->RecordCount(); ++I) Used.insert(L->GetItemInfo(I).Spare);
    for (int Tag = 1 + R.Below(250);; Tag = Tag % 250 + 1)
      if (!Used.count(Tag)) return Tag;
  }
  std::string NewText(int Tag) {
    std::string S = "i" + std::to_string(Tag);
    const int N = R.Between(0, 12);
    for (int I = 0; I < N; ++I) S += std::string(" ") + Words[R.Below(10)];
    return S;
  }
  // Tags the item just added with Text: a sorted list may have put it
  // anywhere, so it is found by its (unique) text.
  void Tag(const std::string& Text, int Tag) {
    const int Index = L->GetItems()->IndexOf(Text);
    TItemInfo Info = L->GetItemInfo(Index);
    Info.Spare = static_cast<std::uint8_t>(Tag);
    L->SetItemInfo(Index, Info);
  }
  // A check state a program may give an item in the present style.
  TCheckBoxState LegalState() {
    const auto S = static_cast<TCheckBoxState>(R.Below(L->GetListStyle() == ls3State ? 3 : 2));
    // A burst may change the style after the write.
    if (S == cbGrayed) FGrayedWritten = true;
    return S;
  }

  std::string Insert() {
    // Short lists as often as long ones: a size drawn anew each time
    // decides whether the list takes one more.
    if (L->GetItems()->Count() >= R.Between(1, 40)) return Delete();
    const int Tag = FreeTag();
    const std::string Text = NewText(Tag);
    int At;
    if (R.Chance(40)) {
      At = L->GetItems()->Add(Text);
    } else {
      At = R.Between(0, L->GetItems()->Count());
      L->GetItems()->Insert(At, Text);
    }
    this->Tag(Text, Tag);
    return "insert " + std::to_string(At) + " \"" + Text + "\"";
  }
  std::string Delete() {
    const int N = L->GetItems()->Count();
    if (N == 0) return "delete skipped (empty)";
    if (R.Chance(5)) {
      L->GetItems()->Clear();
      return "clear";
    }
    const int At = R.Below(N);
    L->GetItems()->Delete(At);
    return "delete " + std::to_string(At);
  }
  std::string Record() {
    const int N = L->RecordCount();
    if (N == 0) return "record skipped (empty)";
    const int I = R.Below(N);
    switch (R.Below(6)) {
    case 0: {
      TItemInfo Info = L->GetItemInfo(I);
      Info.CheckState = LegalState();
      Info.States = TUniItemStates::FromRaw(static_cast<std::uint8_t>(R.Below(256)));
      Info.Level = static_cast<std::uint8_t>(R.Below(4));
      L->SetItemInfo(I, Info);
      return "item info " + std::to_string(I) + " states " + std::to_string(Info.States.Raw()) + " level " +
             std::to_string(Info.Level) + " check " + std::to_string(Info.CheckState);
    }
    case 1: {
      const TCheckBoxState S = LegalState();
      L->SetCheckState(I, S);
      return "check state " + std::to_string(I) + " " + std::to_string(S);
    }
    case 2: {
      const TUniItemStates S{isCanExpand, isCanCollapse};
      L->SetItemState(I, R.Chance(50) ? S : TUniItemStates{});
      return "expandable " + std::to_string(I);
    }
    case 3: L->SetDisabled(I, R.Chance(30)); return "disabled " + std::to_string(I);
    case 4: L->SetHidden(I, R.Chance(30)); return "hidden " + std::to_string(I);
    default: {
      const TCheckBoxState S = LegalState();
      L->CheckAll(S);
      return "check all " + std::to_string(S);
    }
    }
  }
  std::string Outline() {
    const int N = L->RecordCount();
    const int I = N > 0 ? R.Below(N) : 0;
    switch (R.Below(5)) {
    case 0:
      if (N == 0) return "expand skipped";
      L->Expand(I);
      return "expand " + std::to_string(I);
    case 1:
      if (N == 0) return "collapse skipped";
      L->Collapse(I);
      return "collapse " + std::to_string(I);
    case 2:
      if (N == 0) return "toggle skipped";
      L->ToggleExpand(I);
      return "toggle expand " + std::to_string(I);
    case 3: L->ExpandAll(); return "expand all";
    default: L->CollapseAll(); return "collapse all";
    }
  }
  // The program's OnExpand: up to three children, tagged like the rest.
  void OnExpand(int Index) {
    const int Children = R.Below(4);
    for (int C = 0; C < Children && L->GetItems()->Count() < 40; ++C) {
      const int Tag = FreeTag();
      const std::string Text = NewText(Tag);
      L->GetItems()->Insert(Index + 1, Text);
      this->Tag(Text, Tag);
    }
  }
  // The program's other handlers (OnClickCheck, OnCollapse, a drop-down's
  // OnCloseUp): mostly nothing, now and then a change of the list from
  // inside the event, as programs make.
  void FromHandler() {
    if (!R.Chance(20)) return;
    // What the program does here is beyond the rules of user input.
    FHandlerChanged = true;
    switch (R.Below(4)) {
    case 0: Insert(); break;
    case 1: Delete(); break;
    case 2: Record(); break;
    default: Options(); break;
    }
  }
  std::string Options() {
    switch (R.Below(9)) {
    case 0: {
      const auto S = static_cast<TUniListStyle>(R.Below(5));
      L->SetListStyle(S);
      return "list style " + std::to_string(S);
    }
    case 1:
    case 2: {
      TUniListOptions O = L->GetListOptions();
      const auto Flip = static_cast<TUniListOption>(R.Pick<int>({0, 1, 2, 4, 5, 0, 1, 2, 4, 5, 3, 6}));
      if (O.Contains(Flip))
        O.Exclude(Flip);
      else
        O.Include(Flip);
      L->SetListOptions(O);
      return "list options " + std::to_string(O.Raw());
    }
    case 3: {
      const auto S = static_cast<platform::TListBoxStyle>(R.Below(3));
      L->SetStyle(S);
      T.MaybePump(50);
      return "style " + std::to_string(S);
    }
    case 4: L->SetSorted(R.Chance(40)); return std::string("sorted ") + (L->GetSorted() ? "on" : "off");
    case 5: L->SetIntegralHeight(R.Chance(50)); return "integral height";
    case 6: {
      const int H = R.Pick<int>({1, 8, 16, 24, 60});
      L->SetItemHeight(H);
      return "item height " + std::to_string(H);
    }
    case 7: {
      const char C = R.Pick<char>({' ', '.', '|', '>'});
      L->SetOpenChar(C);
      return std::string("open char ") + C;
    }
    default:
      L->SetEnabled(!L->GetEnabled() || R.Chance(70));
      return std::string("enabled ") + (L->GetEnabled() ? "on" : "off");
    }
  }
  // Two to four program changes before the message loop runs.
  std::string Burst() {
    T.InBurst = true;
    std::string What = "burst:";
    for (int N = R.Between(2, 4); N > 0; --N) {
      switch (R.Below(5)) {
      case 0: What += " [" + Options() + "]"; break;
      case 1: What += " [" + T.FontStep(L) + "]"; break;
      case 2: What += " [" + T.BoundsStep(L) + "]"; break;
      case 3: What += " [" + Insert() + "]"; break;
      default: What += " [" + Record() + "]"; break;
      }
    }
    T.InBurst = false;
    return What;
  }
  std::string Recreate() {
    switch (R.Below(3)) {
    case 0: L->Perform(platform::CM_RECREATEWND, 0, 0); return "recreate now";
    case 1: L->RecreateWnd(); return "recreate posted";
    default:
      L->RecreateWnd();
      T.Pump();
      return "recreate and pump";
    }
  }
  std::string Focus(platform::TForm* Form) {
    switch (R.Below(6)) {
    case 0:
      if (L->CanFocus()) L->SetFocus();
      return "focus list";
    case 1:
      if (auto* W = dynamic_cast<platform::TWinControl*>(FOther); W && W->CanFocus()) W->SetFocus();
      return "focus other";
    case 2:
      L->SetVisible(!L->GetVisible() || R.Chance(70));
      return std::string("visible ") + (L->GetVisible() ? "on" : "off");
    case 3:
      if (Form->GetVisible())
        Form->Hide();
      else
        Form->Show();
      return std::string("form ") + (Form->GetVisible() ? "shown" : "hidden");
    default:
      if (!Form->GetVisible()) Form->Show();
      if (L->CanFocus()) L->SetFocus();
      return "form shown, focus list";
    }
  }

  // Before a step: each tag's check state, and the checked count.
  void Snapshot() {
    FGrayedWritten = false;
    FHandlerChanged = false;
    FBefore.clear();
    FCheckedBefore = 0;
    for (int I = 0; I < L->RecordCount(); ++I) {
      const TItemInfo Info = L->GetItemInfo(I);
      FBefore[Info.Spare] = Info.CheckState;
      FCheckedBefore += Info.CheckState != cbUnchecked;
    }
  }
  bool Input = false; // the step was user input

  std::string Check() const {
    const int Records = L->RecordCount();
    const int Items = L->GetItems()->Count();
    if (Records != Items)
      return std::to_string(Records) + " records for " + std::to_string(Items) + " items" +
             (L->HandleAllocated() ? "" : " (no window)");
    int Checked = 0;
    for (int I = 0; I < Records; ++I) {
      const TItemInfo Info = L->GetItemInfo(I);
      const std::string Text = L->GetItems()->Strings(I);
      if (TagOf(Text) != Info.Spare) {
        std::string Dump;
        for (int J = 0; J < Records; ++J)
          Dump +=
              " " + std::to_string(TagOf(L->GetItems()->Strings(J))) + "/" + std::to_string(L->GetItemInfo(J).Spare);
        return "item " + std::to_string(I) + " \"" + Text + "\" has the record of tag " + std::to_string(Info.Spare) +
               "; items/records:" + Dump;
      }
      if (Info.CheckState > cbGrayed)
        return "item " + std::to_string(I) + " has check state " + std::to_string(Info.CheckState);
      if (Info.CheckState == cbGrayed && L->GetListStyle() != ls3State && !FGrayedWritten && !FHandlerChanged) {
        const auto Was = FBefore.find(Info.Spare);
        if (Was == FBefore.end() || Was->second != cbGrayed)
          return "item " + std::to_string(I) + " became grayed in a two-state style";
      }
      Checked += Info.CheckState != cbUnchecked;
    }
    if (Input && !FHandlerChanged && L->GetListStyle() == lsRadioButton && Checked > std::max(1, FCheckedBefore))
      return "a radio list has " + std::to_string(Checked) +
             " items checked after input (before: " + std::to_string(FCheckedBefore) + ")";
    return {};
  }

private:
  StressTest& T;
  TRandom& R;
  TUniList* L;
  TControl* FOther;
  std::map<int, TCheckBoxState> FBefore;
  int FCheckedBefore = 0;
  bool FGrayedWritten = false;
  bool FHandlerChanged = false;
};

// The fixture of the list stresses: the check-cell size started, and the
// list steps above on one list.
class ListStressTest : public StressTest {
protected:
  void SetUp() override {
    StressTest::SetUp();
    Uni::Initialize();
  }
  void TearDown() override {
    StressTest::TearDown();
    Uni::Finalize();
  }
  // Puts the steps on List, with the program's handlers.
  void Stress(TUniList* List, platform::TControl* Other) {
    FList = List;
    FOther = Other;
    List->SetOnExpand(TExpandEvent([this](platform::TObject*, int Index, TItemInfo) { Lists().OnExpand(Index); }));
    List->SetOnCollapse(TExpandEvent([this](platform::TObject*, int, TItemInfo) { Lists().FromHandler(); }));
    List->SetOnClickCheck(TClickCheckEvent([this](platform::TObject*, int) { Lists().FromHandler(); }));
  }
  TListStress& Lists() {
    if (!FLists) FLists = std::make_unique<TListStress>(*this, Random(), FList, FOther);
    return *FLists;
  }

private:
  TUniList* FList = nullptr;
  platform::TControl* FOther = nullptr;
  std::unique_ptr<TListStress> FLists;
};

} // namespace zelmar_test::stress
