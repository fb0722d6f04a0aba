#pragma once
// TCustomComboBox and TComboBox: the wrapper of a native drop-down
// COMBOBOX. Items is a TStrings over the window, kept with its objects and
// the selection across a new window. A choice by the user raises OnChange;
// dropping the list raises OnDropDown. Every Style makes a drop-down list
// for now: the native combo box has no edit field yet.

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
  struct TSaved {
    std::vector<std::string> Strings;
    std::vector<TObject*> Objects;
    int ItemIndex = -1;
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
  static constexpr auto Props = std::tuple{
      Prop<&T::GetSorted, &T::SetSorted>("Sorted", false), Prop<&T::GetStyle, &T::SetStyle>("Style", csDropDown),
      Prop<&T::GetOnChange, &T::SetOnChange>("OnChange"), Prop<&T::GetOnDropDown, &T::SetOnDropDown>("OnDropDown")};
};

} // namespace platform
