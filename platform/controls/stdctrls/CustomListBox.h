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

using TDrawItemEvent = TDelegate<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = TDelegate<void(TWinControl* Control, int Index, int& Height)>;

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
  static constexpr auto Props = std::tuple{Prop<&T::GetIntegralHeight, &T::SetIntegralHeight>("IntegralHeight", false),
                                           Prop<&T::GetSorted, &T::SetSorted>("Sorted", false),
                                           Prop<&T::GetStyle, &T::SetStyle>("Style", lbStandard)};
};

} // namespace platform
