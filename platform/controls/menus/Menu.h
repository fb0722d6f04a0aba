#pragma once
// TMenu and its two kinds: TMainMenu, the bar at the top of a form (the
// form's Menu), and TPopupMenu, a drop-down shown at a point, by Popup or
// by a right click on a control whose PopupMenu names it (AutoPopup).
//
// A menu owns its root item, whose sub-items are the bar's items or the
// pop-up's lines; the items themselves are the form's components. In a
// form file the top-level items nest in the menu's block.
//
// IsShortCut finds the enabled, visible item (through enabled, visible
// parents) whose ShortCut is the code and clicks it; the form asks its
// menus this before the focused control sees a key.

#include "platform/controls/menus/MenuItem.h"

namespace platform {

class TCustomForm;
class TControl;

class TMenu : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TMenu(TComponent* AOwner);
  ~TMenu() override;

  TMenuItem* GetItems() const { return FItems; }
  // The item that would answer the shortcut, or nullptr.
  TMenuItem* FindShortCut(TShortCut Code) const;
  // Clicks the item of the shortcut; false when there is none.
  bool IsShortCut(TShortCut Code);
  bool IsShortCut(WORD Key, TShiftState Shift) { return IsShortCut(ShortCut(Key, Shift)); }

  // Something the menu shows changed.
  virtual void MenuChanged() {}

  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

private:
  TMenuItem* FItems;
};

class TMainMenu : public TMenu {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TMainMenu(TComponent* AOwner);
  ~TMainMenu() override;

  // The form showing the bar; the form sets it when its Menu is this.
  TCustomForm* GetForm() const { return FForm; }
  void SetForm(TCustomForm* Form) { FForm = Form; }
  void MenuChanged() override;

private:
  TCustomForm* FForm = nullptr;
};

// Where a pop-up opens against the point: its left edge, its right edge
// or its middle there.
enum TPopupAlignment : std::uint8_t { paLeft, paRight, paCenter };

class TPopupMenu : public TMenu {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TPopupMenu(TComponent* AOwner);
  ~TPopupMenu() override;

  // Raises OnPopup, then shows the items with their top-left corner at the
  // screen point (moved to stay on the screen). Returns at once: the menu
  // stays open until an item is chosen or it is dismissed.
  virtual void Popup(int X, int Y);
  TPopupAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TPopupAlignment Value) { FAlignment = Value; }
  bool GetAutoPopup() const { return FAutoPopup; }
  void SetAutoPopup(bool Value) { FAutoPopup = Value; }
  // The control that was right-clicked to show the menu.
  TComponent* GetPopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(TComponent* Value);
  const TNotifyEvent& GetOnPopup() const { return FOnPopup; }
  void SetOnPopup(const TNotifyEvent& Value) { FOnPopup = Value; }

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  TPopupAlignment FAlignment = paLeft;
  bool FAutoPopup = true;
  TComponent* FPopupComponent = nullptr;
  TNotifyEvent FOnPopup;
};

// Shows the pop-up menu of the control or of its nearest parent that has
// one with AutoPopup, at the screen point; true when one was shown.
bool AutoPopupMenu(TControl* Control, TPoint Screen);

template <>
struct EnumInfo<TPopupAlignment> {
  static constexpr const char* Name = "TPopupAlignment";
  static constexpr const char* Values[] = {"paLeft", "paRight", "paCenter"};
};

template <>
struct Published<TMainMenu> {
  using T = TMainMenu;
  static constexpr auto Props =
      std::tuple{Prop<&T::GetName, &T::SetName>("Name").NotStored(), Prop<&T::GetTag, &T::SetTag>("Tag", 0)};
};

template <>
struct Published<TPopupMenu> {
  using T = TPopupMenu;
  static constexpr auto Props = std::tuple{
      Prop<&T::GetName, &T::SetName>("Name").NotStored(), Prop<&T::GetTag, &T::SetTag>("Tag", 0),
      Prop<&T::GetAlignment, &T::SetAlignment>("Alignment", paLeft),
      Prop<&T::GetAutoPopup, &T::SetAutoPopup>("AutoPopup", true), Prop<&T::GetOnPopup, &T::SetOnPopup>("OnPopup")};
};

} // namespace platform
