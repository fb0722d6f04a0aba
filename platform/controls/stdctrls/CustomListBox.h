#pragma once
// TCustomListBox and TListBox: the wrapper of a native LISTBOX. Items is a
// TStrings over the window; when the window is made again (RecreateWnd, a
// change of Style or Sorted) the strings, their objects, the selection and
// the top item are kept in the wrapper and put back. Owner-drawn styles
// draw through OnDrawItem on the list's Canvas (or a plain item when it is
// not assigned) and measure through OnMeasureItem.

#include "platform/controls/WinControl.h"
#include "platform/controls/stdctrls/ListBoxStrings.h"
#include "platform/core/Set.h"
#include "platform/graphics/Canvas.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

enum TListBoxStyle : std::uint8_t { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

// The low byte of the native item state.
enum TOwnerDrawStateItem : std::uint8_t { odSelected, odGrayed, odDisabled, odChecked, odFocused };
using TOwnerDrawState = TSet<TOwnerDrawStateItem, 5>;

using TDrawItemEvent =
    TEvent<"TDrawItemEvent", void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = TEvent<"TMeasureItemEvent", void(TWinControl* Control, int Index, int& Height)>;

class TCustomListBox : public TWinControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TCustomListBox(TComponent* AOwner);
  ~TCustomListBox() override;

  TStrings* GetItems() const { return FItems.get(); }
  void SetItems(const TStrings* Value) { FItems->Assign(Value); }
  int GetItemIndex();
  void SetItemIndex(int Value);
  int GetTopIndex();
  void SetTopIndex(int Value);
  int GetItemHeight() const;
  void SetItemHeight(int Value);
  TListBoxStyle GetStyle() const { return FStyle; }
  void SetStyle(TListBoxStyle Value);
  bool GetSorted() const { return FSorted; }
  void SetSorted(bool Value);
  bool GetIntegralHeight() const { return FIntegralHeight; }
  void SetIntegralHeight(bool Value);
  TCanvas* GetCanvas() const { return FCanvas.get(); }
  // The rectangle of an item in client coordinates.
  TRect ItemRect(int Index);
  // The item at a client point; -1 there is none, or, unless Existing,
  // the count when the point lies below the last item.
  int ItemAtPos(TPoint Pos, bool Existing);

  const TDrawItemEvent& GetOnDrawItem() const { return FOnDrawItem; }
  void SetOnDrawItem(const TDrawItemEvent& Value) { FOnDrawItem = Value; }
  const TMeasureItemEvent& GetOnMeasureItem() const { return FOnMeasureItem; }
  void SetOnMeasureItem(const TMeasureItemEvent& Value) { FOnMeasureItem = Value; }

  void Dispatch(TMessage& Message) override;

protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  virtual void DrawItem(int Index, TRect Rect, TOwnerDrawState State);
  virtual void MeasureItem(int Index, int& Height);
  // For the owner drawing of one item (this class's and a descendant's):
  // the item's state from its ODS_* bits, the canvas set to the list's
  // font and colour, and the highlight colours of a selected item.
  static TOwnerDrawState ItemDrawState(UINT ItemState);
  void PrepareItemCanvas();
  void HighlightItemCanvas();

private:
  friend class TListBoxStrings;
  void CNCommand(TMessage& M);
  void CNDrawItem(TMessage& M);
  void CNMeasureItem(TMessage& M);

  std::unique_ptr<TListBoxStrings> FItems;
  std::unique_ptr<TCanvas> FCanvas;
  TListBoxStyle FStyle = lbStandard;
  bool FSorted = false;
  bool FIntegralHeight = false;
  int FItemHeight = 16;
  // Kept while there is no window.
  struct TSaved {
    std::vector<std::string> Strings;
    std::vector<TObject*> Objects;
    int ItemIndex = -1;
    int TopIndex = 0;
  };
  std::unique_ptr<TSaved> FSaved;
  TDrawItemEvent FOnDrawItem;
  TMeasureItemEvent FOnMeasureItem;
  TLogBrush FColorBrush;
};

class TListBox : public TCustomListBox {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TCustomListBox::TCustomListBox;
};

template <>
struct EnumInfo<TListBoxStyle> {
  static constexpr const char* Name = "TListBoxStyle";
  static constexpr const char* Values[] = {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"};
};

template <>
struct Published<TCustomListBox> {
  using T = TCustomListBox;
  static constexpr auto Declared =
      std::tuple{Prop<&T::GetIntegralHeight, &T::SetIntegralHeight>("IntegralHeight", false),
                 Prop<&T::GetItemHeight, &T::SetItemHeight>("ItemHeight", 16),
                 Prop<&T::GetItems, &T::SetItems>("Items"),
                 Prop<&T::GetSorted, &T::SetSorted>("Sorted", false),
                 Prop<&T::GetStyle, &T::SetStyle>("Style", lbStandard),
                 Prop<&T::GetOnDrawItem, &T::SetOnDrawItem>("OnDrawItem"),
                 Prop<&T::GetOnMeasureItem, &T::SetOnMeasureItem>("OnMeasureItem")};
};

template <>
struct Published<TListBox> {
  using T = TListBox;
  static constexpr auto Props =
      std::tuple{Prop<&T::GetAlign, &T::SetAlign>("Align", alNone),
                 Prop<&T::GetColor, &T::SetColor>("Color", clWindow).StoredWhen(&T::IsColorStored),
                 Prop<&T::GetCtl3D, &T::SetCtl3D>("Ctl3D").StoredWhen(&T::IsCtl3DStored),
                 Prop<&T::GetCursor, &T::SetCursor>("Cursor", crDefault),
                 Prop<&T::GetDragCursor, &T::SetDragCursor>("DragCursor", crDrag),
                 Prop<&T::GetDragMode, &T::SetDragMode>("DragMode", dmManual),
                 Prop<&T::GetEnabled, &T::SetEnabled>("Enabled", true),
                 Prop<&T::GetFont>("Font").StoredWhen(&T::IsFontStored),
                 Prop<&T::GetHelpContext, &T::SetHelpContext>("HelpContext", 0),
                 Prop<&T::GetHint, &T::SetHint>("Hint"),
                 Prop<&T::GetIntegralHeight, &T::SetIntegralHeight>("IntegralHeight", false),
                 Prop<&T::GetItemHeight, &T::SetItemHeight>("ItemHeight", 16),
                 Prop<&T::GetItems, &T::SetItems>("Items"),
                 Prop<&T::GetParentColor, &T::SetParentColor>("ParentColor", false),
                 Prop<&T::GetParentCtl3D, &T::SetParentCtl3D>("ParentCtl3D", true),
                 Prop<&T::GetParentFont, &T::SetParentFont>("ParentFont", true),
                 Prop<&T::GetParentShowHint, &T::SetParentShowHint>("ParentShowHint", true),
                 Prop<&T::GetPopupMenu, &T::SetPopupMenu>("PopupMenu"),
                 Prop<&T::GetShowHint, &T::SetShowHint>("ShowHint").StoredWhen(&T::IsShowHintStored),
                 Prop<&T::GetSorted, &T::SetSorted>("Sorted", false),
                 Prop<&T::GetStyle, &T::SetStyle>("Style", lbStandard),
                 Prop<&T::GetTabOrder, &T::SetTabOrder>("TabOrder", -1),
                 Prop<&T::GetTabStop, &T::SetTabStop>("TabStop", true),
                 Prop<&T::GetVisible, &T::SetVisible>("Visible", true),
                 Prop<&T::GetOnClick, &T::SetOnClick>("OnClick"),
                 Prop<&T::GetOnDblClick, &T::SetOnDblClick>("OnDblClick"),
                 Prop<&T::GetOnDragDrop, &T::SetOnDragDrop>("OnDragDrop"),
                 Prop<&T::GetOnDragOver, &T::SetOnDragOver>("OnDragOver"),
                 Prop<&T::GetOnDrawItem, &T::SetOnDrawItem>("OnDrawItem"),
                 Prop<&T::GetOnEndDrag, &T::SetOnEndDrag>("OnEndDrag"),
                 Prop<&T::GetOnEnter, &T::SetOnEnter>("OnEnter"),
                 Prop<&T::GetOnExit, &T::SetOnExit>("OnExit"),
                 Prop<&T::GetOnKeyDown, &T::SetOnKeyDown>("OnKeyDown"),
                 Prop<&T::GetOnKeyPress, &T::SetOnKeyPress>("OnKeyPress"),
                 Prop<&T::GetOnKeyUp, &T::SetOnKeyUp>("OnKeyUp"),
                 Prop<&T::GetOnMeasureItem, &T::SetOnMeasureItem>("OnMeasureItem"),
                 Prop<&T::GetOnMouseDown, &T::SetOnMouseDown>("OnMouseDown"),
                 Prop<&T::GetOnMouseMove, &T::SetOnMouseMove>("OnMouseMove"),
                 Prop<&T::GetOnMouseUp, &T::SetOnMouseUp>("OnMouseUp"),
                 Prop<&T::GetOnStartDrag, &T::SetOnStartDrag>("OnStartDrag")};
};

} // namespace platform
