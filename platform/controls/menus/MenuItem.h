#pragma once
// TMenuItem: one entry of a menu bar, a drop-down or a pop-up menu, and the
// list of its sub-items (a drop-down of its own when it has some).
//
// The caption carries its accelerator after "&" ("&File": Alt+F on the
// bar, F inside an open drop-down; "&&" is a plain "&"); a caption of "-"
// is a separator line. ShortCut is the classic code (ShortCuts.h), shown at
// the right of the item and answered from the keyboard by the form that
// holds the menu. A checked RadioItem unchecks the other radio items of
// its GroupIndex among its siblings.
//
// Items are components: the form owns them, and each item is the parent
// component of its sub-items, so a form file nests them in their parents'
// blocks. An item frees its sub-items when it goes; it leaves its parent's
// list when it is freed first. Every change of something a menu shows is
// reported to the menu, which draws it again.

#include "platform/controls/menus/ShortCuts.h"
#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/core/Exceptions.h"

#include <string>
#include <vector>

namespace platform {

class TMenu;

class EMenuError : public Exception {
public:
  using Exception::Exception;
};

class TMenuItem : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  // ---- sub-items
  int Count() const { return static_cast<int>(FItems.size()); }
  TMenuItem* Items(int Index) const;
  // Raises EMenuError for an item that already has a parent.
  void Add(TMenuItem* Item) { Insert(Count(), Item); }
  void Insert(int Index, TMenuItem* Item);
  // Takes the item out of the list without freeing it.
  void Remove(TMenuItem* Item);
  void Delete(int Index);
  // Frees every sub-item.
  void Clear();
  int IndexOf(const TMenuItem* Item) const;
  TMenuItem* GetParent() const { return FParent; }
  int GetMenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }
  // The menu whose tree holds the item, or nullptr.
  TMenu* GetParentMenu() const;

  bool IsLine() const { return FCaption == "-"; }
  // The accelerator letter, upper case; 0 without one.
  char Accelerator() const;
  // Visible and not a separator: an item the highlight may rest on.
  bool Selectable() const { return FVisible && !IsLine(); }
  bool HasVisibleItems() const;

  // ---- published
  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& Value);
  TShortCut GetShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut Value);
  const std::string& GetHint() const { return FHint; }
  void SetHint(const std::string& Value) { FHint = Value; }
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  bool GetChecked() const { return FChecked; }
  void SetChecked(bool Value);
  bool GetRadioItem() const { return FRadioItem; }
  void SetRadioItem(bool Value);
  std::uint8_t GetGroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(std::uint8_t Value);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool Value);
  bool GetDefault() const { return FDefault; }
  void SetDefault(bool Value);
  const TNotifyEvent& GetOnClick() const { return FOnClick; }
  void SetOnClick(const TNotifyEvent& Value) { FOnClick = Value; }

  // Raises OnClick (the item as sender) when the item is enabled.
  virtual void Click();

  // ---- form files
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

private:
  friend class TMenu;

  void Changed();
  void UncheckSiblings();

  std::vector<TMenuItem*> FItems;
  TMenuItem* FParent = nullptr;
  TMenu* FMenu = nullptr; // set on a menu's root item only
  std::string FCaption;
  TShortCut FShortCut = 0;
  std::string FHint;
  bool FEnabled = true;
  bool FChecked = false;
  bool FRadioItem = false;
  std::uint8_t FGroupIndex = 0;
  bool FVisible = true;
  bool FDefault = false;
  TNotifyEvent FOnClick;
};

// The caption without its "&" marks, as shown.
std::string StripAccelerator(const std::string& Caption);

template <>
struct Published<TMenuItem> {
  using T = TMenuItem;
  // Stream order; Name and Tag are the component's.
  static constexpr auto Props = std::tuple{Prop<&T::GetName, &T::SetName>("Name").NotStored(),
                                           Prop<&T::GetTag, &T::SetTag>("Tag", 0),
                                           Prop<&T::GetCaption, &T::SetCaption>("Caption"),
                                           Prop<&T::GetChecked, &T::SetChecked>("Checked", false),
                                           Prop<&T::GetDefault, &T::SetDefault>("Default", false),
                                           Prop<&T::GetEnabled, &T::SetEnabled>("Enabled", true),
                                           Prop<&T::GetGroupIndex, &T::SetGroupIndex>("GroupIndex", 0),
                                           Prop<&T::GetHint, &T::SetHint>("Hint"),
                                           Prop<&T::GetRadioItem, &T::SetRadioItem>("RadioItem", false),
                                           Prop<&T::GetShortCut, &T::SetShortCut>("ShortCut", 0),
                                           Prop<&T::GetVisible, &T::SetVisible>("Visible", true),
                                           Prop<&T::GetOnClick, &T::SetOnClick>("OnClick")};
};

} // namespace platform
