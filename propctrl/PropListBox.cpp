// TPropListBox: construction, the rows and their editors, the rebuild from
// the designer's selection, aliases, and the expansion and collapse of
// sub-properties.
#include "propctrl/PropListBox.h"

#include "platform/core/Published.h"
#include "platform/core/SysUtils.h"
#include "platform/window/Styles.h"

#include <algorithm>

namespace PropCtrl {

using namespace platform;
using UniList::TItemInfo;

const TClassInfo& TPropListBox::ClassInfo() { return ClassInfoOf<TPropListBox, UniList::TUniList>("TPropListBox"); }

namespace {

// Suspends the items' updates for a scope; the list may be gone at its end.
class TItemsUpdate {
public:
  explicit TItemsUpdate(TPropListBox& List) : FItems(List.GetItems()), FAlive(List.AliveToken()) {
    FItems->BeginUpdate();
  }
  ~TItemsUpdate() {
    if (!FAlive.expired()) FItems->EndUpdate();
  }
  TItemsUpdate(const TItemsUpdate&) = delete;
  TItemsUpdate& operator=(const TItemsUpdate&) = delete;

private:
  TStrings* FItems;
  std::weak_ptr<TControl*> FAlive;
};

} // namespace

// Whatever is left in the temporary list (an exception part way) is
// released, never shown by a later rebuild or expansion.
struct TPropListBox::TLeftOver {
  TPropListBox& List;
  std::weak_ptr<TControl*> Alive = List.AliveToken();
  ~TLeftOver() {
    if (!Alive.expired()) List.ReleaseTempList();
  }
};

// ---- the busy bracket

TPropListBox::TBusy::TBusy(TPropListBox& List) : FAlive(List.AliveToken()), FList(&List), FState(List.FBusy) {
  ++FState->Depth;
}

TPropListBox::TBusy::~TBusy() {
  if (--FState->Depth > 0) return;
  // The last bracket: what was let go of meanwhile goes now, and a rebuild
  // asked for meanwhile happens.
  FState->Retired.clear();
  if (FAlive.expired() || !FState->Stale) return;
  try {
    FList->UpdateItems(nullptr);
  } catch (...) {
    // A destructor must not throw; the rows stay empty.
  }
}

void TPropListBox::Retire(std::unique_ptr<TObject> Object) {
  if (FBusy->Depth > 0) FBusy->Retired.push_back(std::move(Object));
}

// ---- construction

TPropListBox::TPropListBox(TComponent* AOwner) : TUniList(AOwner), FBusy(std::make_shared<TBusyState>()) {
  SetColor(TColor(0xC0C0C0));
  SetItemHeight(16);
  SetStyle(lbOwnerDrawFixed);
  SetOnClick(TNotifyEvent(this, &TPropListBox::SelChanged));
  FEditor = new TPropEditor(this);
  FEditor->SetParent(this);
  FOwnDesigner = new TLightDesigner();
  FOwnDesigner->SetOnSelectionChanged(TNotifyEvent(this, &TPropListBox::ComponentSelectionChanged));
  FDesigner = FOwnDesigner;
}

TPropListBox::~TPropListBox() {
  FAliases.reset();
  ReleaseTempList();
  try {
    ClearItems();
  } catch (...) {
    // The designer and the base list are released whatever happened.
  }
  // A property editor still at work reports to the designer: it lives
  // until that edit ends.
  std::unique_ptr<TObject> Designer(FDesigner);
  FDesigner = FOwnDesigner = nullptr;
  if (FBusy->Depth > 0) Retire(std::move(Designer));
}

void TPropListBox::CreateParams(TCreateParams& Params) {
  TUniList::CreateParams(Params);
  Params.Style |= WS_CLIPCHILDREN;
}

// ---- rows

TPropertyEditor* TPropListBox::GetProps(int Index) const {
  if (FBusy->Stale || Index < 0 || Index >= GetItems()->Count()) return nullptr;
  auto* Row = TPropRow::Of(GetItems()->Objects(Index));
  return Row ? Row->Editor() : nullptr;
}

void TPropListBox::ReleaseRow(int Index) {
  auto* Row = TPropRow::Of(GetItems()->Objects(Index));
  if (!Row) return;
  if (FEditor && FEditor->GetProp() == Row->Editor()) FEditor->DropProp();
  GetItems()->PutObject(Index, nullptr);
  std::unique_ptr<TObject> Owned(Row);
  Retire(std::move(Owned));
}

void TPropListBox::ClearItems() {
  if (FEditor) {
    FEditor->SetVisible(false);
    FEditor->DropProp();
  }
  // The rows' objects are taken first and released after the rows went:
  // one pass over the items, no per-row changes of the native list.
  // Taken for the call: a nested clear (from a row's release) makes its own.
  std::vector<TObject*> Objects = std::move(FOldRows);
  ItemObjects(Objects);
  GetItems()->Clear();
  std::size_t Done = 0;
  // Kept as spares only when no edit is under way: a busy list keeps every
  // row it let go of as it was.
  const bool Spare = FBusy->Depth == 0;
  try {
    for (; Done < Objects.size(); ++Done) {
      auto* Row = TPropRow::Of(Objects[Done]);
      if (!Row) continue;
      if (Spare && FSpareRows.size() < 4096) {
        std::unique_ptr<TPropRow> Kept(Row);
        Kept->Renew(nullptr);
        FSpareRows.push_back(std::move(Kept));
      } else {
        Retire(std::unique_ptr<TObject>(Row));
      }
    }
  } catch (...) {
    for (++Done; Done < Objects.size(); ++Done) delete TPropRow::Of(Objects[Done]);
    throw;
  }
  Objects.clear();
  FOldRows = std::move(Objects);
}

std::unique_ptr<TPropRow> TPropListBox::NewRow(TPropertyEditorPtr Editor) {
  if (FSpareRows.empty()) return std::make_unique<TPropRow>(std::move(Editor));
  std::unique_ptr<TPropRow> Row = std::move(FSpareRows.back());
  FSpareRows.pop_back();
  Row->Renew(std::move(Editor));
  return Row;
}

void TPropListBox::FillListCallback(TPropertyEditorPtr Editor) { FTempList.push_back(std::move(Editor)); }

void TPropListBox::ReleaseTempList() {
  if (FTempList.empty()) return; // keeps its room for the next rebuild
  std::vector<TPropertyEditorPtr> Left = std::move(FTempList);
  FTempList.clear();
  for (TPropertyEditorPtr& E : Left) Retire(std::make_unique<TPropRow>(std::move(E)));
}

void TPropListBox::AppendTempList(int Index, int Level) {
  {
    TItemsUpdate Update(*this);
    TLeftOver LeftOver{*this};
    // The rows go in as one batch (one native message, one redraw); a
    // name or attributes that raise part way still show the rows before.
    std::vector<UniList::TNewItem> Rows = std::move(FBatch); // a nested batch makes its own
    Rows.clear();
    Rows.reserve(FTempList.size());
    const auto Insert = [&] {
      try {
        InsertItems(Index, Rows);
      } catch (...) {
        for (UniList::TNewItem& Row : Rows) Retire(std::unique_ptr<TObject>(Row.Object));
        throw;
      }
    };
    try {
      for (TPropertyEditorPtr& E : FTempList) {
        if (!E) continue;
        std::string Name = E->GetName();
        const bool Sub = E->GetAttributes().Contains(paSubProperties);
        std::unique_ptr<TPropRow> Owned = NewRow(std::move(E));
        UniList::TNewItem& Row = Rows.emplace_back(); // room reserved: cannot fail
        Row.Text = std::move(Name);
        Row.Info.Level = static_cast<std::uint8_t>(Level);
        if (Sub) Row.Info.States.Include(UniList::isCanExpand).Include(UniList::isCanCollapse);
        Row.Object = Owned.release();
      }
    } catch (...) {
      Insert();
      throw;
    }
    Insert();
    Rows.clear();
    FBatch = std::move(Rows);
    FTempList.clear();
    ApplyAliases();
  }
  if (FOnListChanged) FOnListChanged(this);
}

void TPropListBox::ApplyAliases() {
  if (!FAliases) return;
  TStrings& Items = *GetItems();
  for (int L = 0; L < FAliases->Count(); ++L) {
    const std::string Line = FAliases->Strings(L);
    const std::size_t Eq = Line.find('=');
    // A line without "=" or without a name names no row.
    if (Eq == std::string::npos || Eq == 0) continue;
    const std::string Name = Line.substr(0, Eq);
    int Row = -1;
    for (int I = 0; I < Items.Count() && Row < 0; ++I)
      if (SameText(Items.Strings(I), Name)) Row = I;
    if (Row < 0) continue;
    const std::string Alias = FAliases->Values(Name);
    if (!Alias.empty()) {
      // The native list replaces an item by a new one: its record with it.
      const TItemInfo Info = GetItemInfo(Row);
      Items.Put(Row, Alias);
      SetItemInfo(Row, Info);
    } else {
      DeleteWithSubRows(Row);
    }
  }
}

// A hidden row takes its sub-rows along: none may stay behind under the
// row above it.
void TPropListBox::DeleteWithSubRows(int Index) {
  TStrings& Items = *GetItems();
  const int Level = GetItemInfo(Index).Level;
  int End = Index + 1;
  while (End < Items.Count() && GetItemInfo(End).Level > Level) ++End;
  for (int I = End - 1; I >= Index; --I) {
    ReleaseRow(I);
    Items.Delete(I);
  }
}

TStrings* TPropListBox::GetAliases() const {
  if (!FAliases) {
    FAliases = std::make_unique<TStringList>();
    FAliases->SetSorted(true);
    FAliases->SetDuplicates(dupIgnore);
    auto* Self = const_cast<TPropListBox*>(this);
    FAliases->SetOnChange(TNotifyEvent(Self, &TPropListBox::UpdateItems));
  }
  return FAliases.get();
}

void TPropListBox::SetAliases(TStrings* Value) { GetAliases()->Assign(Value); }

// ---- selection

void TPropListBox::Select(TPersistent* Component) { FDesigner->SelectComponent(Component); }

void TPropListBox::SelectAdd(TPersistent* Component) {
  TComponentList List;
  FDesigner->GetSelections(List);
  List.Add(Component);
  FDesigner->SetSelections(List);
}

void TPropListBox::SetDesigner(TFormDesigner* Value) {
  if (!Value || Value == FDesigner) return;
  // The list's own designer is freed once it no longer holds it; one a
  // host assigned before is the list's too, as it owns what it holds.
  std::unique_ptr<TObject> Old(FDesigner);
  FDesigner = Value;
  FOwnDesigner = nullptr;
  Retire(std::move(Old));
  UpdateItems(nullptr);
}

void TPropListBox::SetFilter(TTypeKinds Value) {
  FFilter = Value;
  UpdateItems(nullptr);
}

void TPropListBox::WatchSelection(const TComponentList& List) {
  for (int I = 0; I < List.Count(); ++I)
    if (auto* C = dynamic_cast<TComponent*>(List[I])) FreeNotification(C);
}

void TPropListBox::DropFromSelection(TComponent* Component) {
  if (!FDesigner) return;
  TComponentList Old;
  FDesigner->GetSelections(Old);
  TComponentList Kept;
  bool Found = false;
  for (int I = 0; I < Old.Count(); ++I) {
    if (Old[I] == Component)
      Found = true;
    else
      Kept.Add(Old[I]);
  }
  if (!Found) return;
  FDesigner->SetSelections(Kept);
  // Another designer does not tell the list.
  if (FDesigner != FOwnDesigner) UpdateItems(nullptr);
}

void TPropListBox::Notification(TComponent* AComponent, TOperation Operation) {
  TUniList::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent != this) DropFromSelection(AComponent);
}

// ---- rebuild

void TPropListBox::UpdateItems(TObject*) {
  if (FBusy->Depth > 0) {
    // An edit is under way: its property editor must outlive it.
    FBusy->Stale = true;
    if (FEditor) {
      FEditor->DropProp();
      FEditor->SetVisible(false);
    }
    Invalidate();
    return;
  }
  FBusy->Stale = false;
  auto Alive = AliveToken();
  {
    TItemsUpdate Update(*this);
    TLeftOver LeftOver{*this};
    ClearItems();
    TComponentList Selection;
    if (FDesigner) FDesigner->GetSelections(Selection);
    WatchSelection(Selection);
    GetComponentProperties(Selection, FFilter, FDesigner,
                           [this](TPropertyEditorPtr E) { FillListCallback(std::move(E)); });
    AppendTempList(0, 0);
  }
  if (!Alive.expired()) BestColumnWidth();
}

// ---- outline

void TPropListBox::ExpandItem(int Index, TItemInfo ItemInfo) {
  TPropertyEditor* Prop = GetProps(Index);
  const int Top = GetTopIndex();
  struct TAfter {
    TPropListBox& List;
    int Index;
    int Top;
    // The row is found again by its serial number: alias lines may rename
    // it (a new native item), hide it, or delete rows above it, and
    // OnListChanged may rebuild the list.
    std::uint64_t Serial = [&] {
      const auto* Row = TPropRow::Of(List.GetItems()->Objects(Index));
      return Row ? Row->Serial() : std::uint64_t{0};
    }();
    std::weak_ptr<TControl*> Alive = List.AliveToken();
    ~TAfter() {
      if (Alive.expired()) return; // OnListChanged freed the list
      try {
        const int At = Serial ? List.RowOf(Serial, Index) : Index;
        List.MarkExpanded(At);
        // Whatever happened, the row is the selected one; a hidden row
        // leaves none.
        List.SetItemIndex(At);
        if (At < 0)
          List.FEditor->SetVisible(false);
        else if (List.GetTopIndex() != Top)
          List.MoveSelection();
      } catch (...) {}
    }
  } After{*this, Index, Top};
  TItemsUpdate Update(*this);
  TLeftOver LeftOver{*this};
  if (Prop) Prop->GetProperties([this](TPropertyEditorPtr E) { FillListCallback(std::move(E)); });
  AppendTempList(Index + 1, ItemInfo.Level + 1);
}

int TPropListBox::RowOf(std::uint64_t Serial, int Hint) const {
  // Mostly the row is still where it was: one item read instead of all.
  if (Hint >= 0 && Hint < RecordCount()) {
    const auto* Row = TPropRow::Of(GetItems()->Objects(Hint));
    if (Row && Row->Serial() == Serial) return Hint;
  }
  std::vector<TObject*> Objects;
  ItemObjects(Objects);
  for (std::size_t I = 0; I < Objects.size(); ++I) {
    const auto* Row = TPropRow::Of(Objects[I]);
    if (Row && Row->Serial() == Serial) return static_cast<int>(I);
  }
  return -1;
}

// The base list marks the row it followed through the hook, which loses a
// row that an alias renamed; the row with sub-rows below it is marked here.
void TPropListBox::MarkExpanded(int Index) {
  if (Index < 0 || Index + 1 >= RecordCount()) return;
  TItemInfo Info = GetItemInfo(Index);
  if (GetItemInfo(Index + 1).Level <= Info.Level) return;
  Info.States.Include(UniList::isExpanded);
  SetItemInfo(Index, Info);
}

void TPropListBox::CollapseItem(int Index, TItemInfo ItemInfo) {
  for (int I = Index + 1; I < GetItems()->Count() && GetItemInfo(I).Level > ItemInfo.Level; ++I) ReleaseRow(I);
  TUniList::CollapseItem(Index, ItemInfo);
}

} // namespace PropCtrl
