#pragma once
// TCustomComboBox and TComboBox: the wrapper of a native COMBOBOX. Items is
// a TStrings over the window, kept with its objects, the selection and the
// text across a new window. Style csDropDown has an edit field with the
// drop-down list, csSimple the edit field over a list always shown,
// csDropDownList (and the owner-drawn styles) only the list. A choice by
// the user, or typing in the edit field, raises OnChange; dropping the
// list raises OnDropDown. The keys typed into the edit field come through
// this control (OnKeyDown, OnKeyPress, dialog keys) before the edit sees
// them, and the edit field's focus is this control's. Color and Font reach
// the field, the edit and the list.

#include "platform/controls/WinControl.h"
#include "platform/controls/stdctrls/ComboBoxStrings.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

enum TComboBoxStyle : std::uint8_t { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TCustomComboBox : public TWinControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TCustomComboBox(TComponent* AOwner);
  ~TCustomComboBox() override;

  TStrings* GetItems() const { return FItems.get(); }
  void SetItems(const TStrings* Value) { FItems->Assign(Value); }
  int GetItemIndex();
  void SetItemIndex(int Value);
  TComboBoxStyle GetStyle() const { return FStyle; }
  void SetStyle(TComboBoxStyle Value);
  bool GetSorted() const { return FSorted; }
  void SetSorted(bool Value);
  bool GetDroppedDown();
  void SetDroppedDown(bool Value);
  // The edit field's selection (nothing without one).
  int GetSelStart();
  int GetSelLength();
  void SetSelStart(int Value);
  void SetSelLength(int Value);
  // The longest text the edit field takes; 0: no limit.
  int GetMaxLength() const { return FMaxLength; }
  void SetMaxLength(int Value);

  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
  const TNotifyEvent& GetOnDropDown() const { return FOnDropDown; }
  void SetOnDropDown(const TNotifyEvent& Value) { FOnDropDown = Value; }

  void Dispatch(TMessage& Message) override;

protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  virtual void Change();
  virtual void DropDown();

private:
  std::unique_ptr<TComboBoxStrings> FItems;
  TComboBoxStyle FStyle = csDropDown;
  bool FSorted = false;
  int FMaxLength = 0;
  TLogBrush FColorBrush;
  struct TSaved {
    std::vector<std::string> Strings;
    std::vector<TObject*> Objects;
    int ItemIndex = -1;
    std::string Text;
  };
  std::unique_ptr<TSaved> FSaved;
  TNotifyEvent FOnChange;
  TNotifyEvent FOnDropDown;
};

class TComboBox : public TCustomComboBox {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TCustomComboBox::TCustomComboBox;
};

template <>
struct EnumInfo<TComboBoxStyle> {
  static constexpr const char* Name = "TComboBoxStyle";
  static constexpr const char* Values[] = {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed",
                                           "csOwnerDrawVariable"};
};

template <>
struct Published<TCustomComboBox> {
  using T = TCustomComboBox;
  static constexpr auto Declared = std::tuple{Prop<&T::GetItems, &T::SetItems>("Items"),
                                              Prop<&T::GetSorted, &T::SetSorted>("Sorted", false),
                                              Prop<&T::GetStyle, &T::SetStyle>("Style", csDropDown),
                                              Prop<&T::GetText, &T::SetText>("Text"),
                                              Prop<&T::GetOnChange, &T::SetOnChange>("OnChange"),
                                              Prop<&T::GetOnDropDown, &T::SetOnDropDown>("OnDropDown")};
};

// Style first: it may make the window again. Items before Text, so a list
// that picks its text from its items finds it.
template <>
struct Published<TComboBox> {
  using T = TComboBox;
  static constexpr auto Props =
      std::tuple{Prop<&T::GetStyle, &T::SetStyle>("Style", csDropDown),
                 Prop<&T::GetColor, &T::SetColor>("Color", clWindow).StoredWhen(&T::IsColorStored),
                 Prop<&T::GetCtl3D, &T::SetCtl3D>("Ctl3D").StoredWhen(&T::IsCtl3DStored),
                 Prop<&T::GetCursor, &T::SetCursor>("Cursor", crDefault),
                 Prop<&T::GetDragCursor, &T::SetDragCursor>("DragCursor", crDrag),
                 Prop<&T::GetDragMode, &T::SetDragMode>("DragMode", dmManual),
                 Prop<&T::GetEnabled, &T::SetEnabled>("Enabled", true),
                 Prop<&T::GetFont>("Font").StoredWhen(&T::IsFontStored),
                 Prop<&T::GetHelpContext, &T::SetHelpContext>("HelpContext", 0),
                 Prop<&T::GetHint, &T::SetHint>("Hint"),
                 Prop<&T::GetParentColor, &T::SetParentColor>("ParentColor", false),
                 Prop<&T::GetParentCtl3D, &T::SetParentCtl3D>("ParentCtl3D", true),
                 Prop<&T::GetParentFont, &T::SetParentFont>("ParentFont", true),
                 Prop<&T::GetParentShowHint, &T::SetParentShowHint>("ParentShowHint", true),
                 Prop<&T::GetPopupMenu, &T::SetPopupMenu>("PopupMenu"),
                 Prop<&T::GetShowHint, &T::SetShowHint>("ShowHint").StoredWhen(&T::IsShowHintStored),
                 Prop<&T::GetSorted, &T::SetSorted>("Sorted", false),
                 Prop<&T::GetTabOrder, &T::SetTabOrder>("TabOrder", -1),
                 Prop<&T::GetTabStop, &T::SetTabStop>("TabStop", true),
                 Prop<&T::GetVisible, &T::SetVisible>("Visible", true),
                 Prop<&T::GetItems, &T::SetItems>("Items"),
                 Prop<&T::GetText, &T::SetText>("Text"),
                 Prop<&T::GetOnChange, &T::SetOnChange>("OnChange"),
                 Prop<&T::GetOnClick, &T::SetOnClick>("OnClick"),
                 Prop<&T::GetOnDblClick, &T::SetOnDblClick>("OnDblClick"),
                 Prop<&T::GetOnDragDrop, &T::SetOnDragDrop>("OnDragDrop"),
                 Prop<&T::GetOnDragOver, &T::SetOnDragOver>("OnDragOver"),
                 Prop<&T::GetOnDropDown, &T::SetOnDropDown>("OnDropDown"),
                 Prop<&T::GetOnEndDrag, &T::SetOnEndDrag>("OnEndDrag"),
                 Prop<&T::GetOnEnter, &T::SetOnEnter>("OnEnter"),
                 Prop<&T::GetOnExit, &T::SetOnExit>("OnExit"),
                 Prop<&T::GetOnKeyDown, &T::SetOnKeyDown>("OnKeyDown"),
                 Prop<&T::GetOnKeyPress, &T::SetOnKeyPress>("OnKeyPress"),
                 Prop<&T::GetOnKeyUp, &T::SetOnKeyUp>("OnKeyUp"),
                 Prop<&T::GetOnStartDrag, &T::SetOnStartDrag>("OnStartDrag")};
};

} // namespace platform
