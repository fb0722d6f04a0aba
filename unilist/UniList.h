#pragma once
// TUniList: an owner-drawn list box whose items carry a check box, a radio
// button or a push-button face and can form a collapsible outline.
//
// Each item has one TItemInfo record, kept in FItemInfos beside the native
// item store: the window procedure follows every item message of the
// native list and inserts, deletes or resets records after it, so entry i
// always belongs to item i. The outline is flat: an item's children are
// the items after it with a greater level, and only what is visible is in
// the list (Expand asks the program for the children; Collapse deletes
// them).
//
// The class is split over four files by concern:
//   UniListItems.cpp   records, accessors, outline, the item messages
//   UniListChecks.cpp  check cells, hit testing, toggling, input
//   UniListWindow.cpp  construction, window parameters, setters, item
//                      heights, the window procedure's reactions
//   UniListDraw.cpp    drawing

#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/core/GapVector.h"
#include "platform/window/native/ListBoxConsts.h"
#include "unilist/UniListTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace UniList {

using platform::TMessage;
using platform::TOwnerDrawState;
using platform::TRect;
using platform::TSize;

// An item for InsertItems: its text, its object and its record.
struct TNewItem {
  std::string Text;
  platform::TObject* Object = nullptr;
  TItemInfo Info;
};

class TUniList : public platform::TListBox {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TUniList(platform::TComponent* AOwner);
  ~TUniList() override;

  // ---- per-item records (an index outside the list raises EListError)
  TItemInfo GetItemInfo(int Index) const;
  void SetItemInfo(int Index, TItemInfo Value);
  TUniItemStates GetItemState(int Index) const { return GetItemInfo(Index).States; }
  void SetItemState(int Index, TUniItemStates Value);
  TCheckBoxState GetCheckState(int Index) const { return GetItemInfo(Index).CheckState; }
  void SetCheckState(int Index, TCheckBoxState Value);
  bool GetChecked(int Index) const { return GetCheckState(Index) != cbUnchecked; }
  void SetChecked(int Index, bool Value) { SetCheckState(Index, Value ? cbChecked : cbUnchecked); }
  bool GetDisabled(int Index) const { return GetItemState(Index).Contains(isDisabled); }
  void SetDisabled(int Index, bool Value) { SetStateFlag(Index, isDisabled, Value); }
  bool GetHidden(int Index) const { return GetItemState(Index).Contains(isHidden); }
  void SetHidden(int Index, bool Value) { SetStateFlag(Index, isHidden, Value); }
  bool GetExpanded(int Index) const { return GetItemState(Index).Contains(isExpanded); }
  // The records themselves, for whoever needs them all at once.
  int RecordCount() const { return static_cast<int>(FItemInfos.size()); }

  // ---- many items in one native message each way
  // Inserts the items before Index (the count appends), in their order and
  // with their records, unsorted as Items.Insert: the list is measured,
  // scrolled and redrawn once for all of them, not once per item.
  void InsertItems(int Index, const std::vector<TNewItem>& Items);
  // Every item's object, or text, in the items' order, into a vector the
  // caller may keep for its room. The texts are views of the native list's
  // own: good until the items next change.
  void ItemObjects(std::vector<platform::TObject*>& Into) const;
  void ItemTextViews(std::vector<std::string_view>& Into) const;

  // ---- outline
  void Expand(int Index);
  void Collapse(int Index);
  void ToggleExpand(int Index);
  void ExpandAll();
  void CollapseAll();
  int ParentIndex(int Index) const;

  // ---- check cells
  bool IsButtonLike() const { return FListOptions.Contains(loPushLike) || FListStyle == lsPushButton; }
  void CheckRect(int Index, TRect& Rect);
  void InvalidateCheck(int Index);
  void CheckAll(TCheckBoxState State);
  void ResetItemHeight() { ResetHeights(); }

  // ---- published
  TUniListStyle GetListStyle() const { return FListStyle; }
  void SetListStyle(TUniListStyle Value);
  TUniListOptions GetListOptions() const { return FListOptions; }
  void SetListOptions(TUniListOptions Value);
  char GetOpenChar() const { return FOpenChar; }
  void SetOpenChar(char Value);
  const TClickCheckEvent& GetOnClickCheck() const { return FOnClickCheck; }
  void SetOnClickCheck(const TClickCheckEvent& Value) { FOnClickCheck = Value; }
  const TExpandEvent& GetOnExpand() const { return FOnExpand; }
  void SetOnExpand(const TExpandEvent& Value) { FOnExpand = Value; }
  const TExpandEvent& GetOnCollapse() const { return FOnCollapse; }
  void SetOnCollapse(const TExpandEvent& Value) { FOnCollapse = Value; }

  // ---- virtual operations, in slot order (descendants rely on it)
  virtual void DrawPath(int Index, TRect& Rect, TOwnerDrawState State);
  virtual void ExpandItem(int Index, TItemInfo ItemInfo);
  virtual void CollapseItem(int Index, TItemInfo ItemInfo);
  virtual void ToggleCheck(int Index);
  virtual TUniHitTest HitTest(int X, int Y, int& Index);
  virtual TSize PathExt();
  virtual void DrawCheck(int Index, TOwnerDrawState State);

  // ---- input and messages
  void KeyPress(char& Key) override;
  void MouseDown(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;
  void MouseUp(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;
  void DblClick() override;
  void WndProc(TMessage& Message) override;
  void Dispatch(TMessage& Message) override;

protected:
  void CreateParams(platform::TCreateParams& Params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override;
  void MeasureItem(int Index, int& Height) override;
  void CNDrawItem(TMessage& Message);

private:
  // The record of an existing item, or EListError.
  TItemInfo& Record(int Index);
  const TItemInfo& Record(int Index) const;
  void SetStateFlag(int Index, TUniItemState Flag, bool Value);
  int Count() const { return RecordCount(); }
  // The native list's own count, which leads the records while an item
  // message is under way.
  int NativeCount();
  // Item messages: the inherited answer, checked, then the records.
  void ItemMessage(TMessage& Message);
  void ItemAdded(int Position);
  void ItemsAdded(int Position, int Added);
  void ResetRecordsToNativeCount();
  // Every record goes, with the positions followed for the hooks.
  void DropRecords();
  void WMEraseBkgnd(TMessage& Message);
  void AfterResize();
  // ResetItemHeight; false when a measuring handler freed the list.
  bool ResetHeights();
  // The text rectangle of an item drawn in R (what is left beside the cell).
  TRect TextRectOf(const TRect& R) const;
  unsigned CheckKind() const;

  TUniListStyle FListStyle = lsStandard;
  TUniListOptions FListOptions{loAutoCheck, loDrawFocus};
  platform::TGapVector<TItemInfo> FItemInfos;
  // The arrays of the batch messages, kept for their room between calls.
  std::vector<platform::TListBoxItem> FBatch;
  mutable std::vector<platform::LONG_PTR> FReadBatch;
  // As wide as an item index, so a list of any length gets its records
  // back after its window is made again; -1 when no restore is under way.
  int FRestoreIndex = -1;
  // Item positions that Expand and Collapse keep while their hooks run.
  class TFollowedIndex;
  std::vector<int*> FFollowed;
  TClickCheckEvent FOnClickCheck;
  TExpandEvent FOnExpand;
  TExpandEvent FOnCollapse;
  char FOpenChar = ' ';
};

// The classes unit UniList puts on the palette page "Zelmar".
std::vector<const platform::TClassInfo*> PaletteClasses();
// Registers the unit's classes for form files and puts them on the palette.
void Register();

} // namespace UniList

// The list box's published properties (inherited), then the outline list's own.
template <>
struct platform::Published<UniList::TUniList> {
  using T = UniList::TUniList;
  static constexpr auto Props =
      std::tuple{Prop<&T::GetListStyle, &T::SetListStyle>("ListStyle", UniList::lsStandard),
                 Prop<&T::GetListOptions, &T::SetListOptions>(
                     "ListOptions", UniList::TUniListOptions{UniList::loAutoCheck, UniList::loDrawFocus}),
                 Prop<&T::GetOpenChar, &T::SetOpenChar>("OpenChar", ' '),
                 Prop<&T::GetOnClickCheck, &T::SetOnClickCheck>("OnClickCheck"),
                 Prop<&T::GetOnExpand, &T::SetOnExpand>("OnExpand"),
                 Prop<&T::GetOnCollapse, &T::SetOnCollapse>("OnCollapse")};
};
