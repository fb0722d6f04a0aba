#pragma once
// TPopupListBox: a TUniList that drops down over every other window for a
// control that owns it, and never takes the keyboard focus from that owner.
//
// The native window belongs to the desktop (bounds are screen coordinates)
// and is told once that it has the focus, so it marks its current item and
// a click on it does not move the focus. Keys reach it only through the
// owner, which passes each of its messages to IsPopupMessage first:
//
//   owner                          list
//   Create(Self), Parent := Self   hidden, csNoDesignVisible
//   fill Items, ItemIndex, bounds
//   Visible := true                shown above everything
//   WndProc: IsPopupMessage(M) ->  keys performed here and consumed;
//                                  the owner's focus loss and a press on
//                                  another control close it
//   OnCloseUp(Accept)          <-  Enter, Escape, a click (one-choice
//                                  styles), or the owner's CloseUp
//
// Enter and Escape are the list's alone while it is open (it wants all
// keys), so the owner's form does not click its default or cancel button
// too. Typed keys search the items by prefix: keys released within 2000 ms of
// each other build one search text of up to 32 characters.

#include "unilist/UniList.h"

#include <string>

namespace UniList {

// Raised by CloseUp before the list hides; Accept tells whether the owner
// is to take the item at ItemIndex.
using TCloseUpEvent = platform::TEvent<"TCloseUpEvent", void(bool Accept)>;

class TPopupListBox : public TUniList {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  // Search keys further apart than this start a new search text.
  static constexpr int SearchPause = 2000;
  static constexpr std::size_t MaxSearchLength = 32;

  explicit TPopupListBox(platform::TComponent* AOwner);
  ~TPopupListBox() override;

  // Raises OnCloseUp, then hides the list (also when already hidden).
  void CloseUp(bool Accept);
  // True when the owner must not handle Message any further.
  bool IsPopupMessage(TMessage& Message);

  platform::TControl* GetDropButton() const { return FDropButton; }
  void SetDropButton(platform::TControl* Value);
  const TCloseUpEvent& GetOnCloseUp() const { return FOnCloseUp; }
  void SetOnCloseUp(const TCloseUpEvent& Value) { FOnCloseUp = Value; }
  const std::string& SearchText() const { return FSearchText; }

  // The owner keeps the keyboard focus while the list is used.
  void SetFocus() override {}
  void KeyUp(platform::WORD& Key, platform::TShiftState Shift) override;
  void MouseUp(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;
  void Dispatch(TMessage& Message) override;

protected:
  void CreateParams(platform::TCreateParams& Params) override;
  void CreateWnd() override;
  void Notification(platform::TComponent* AComponent, platform::TOperation Operation) override;

private:
  void CMHintShow(TMessage& Message) { Message.Result = 1; }
  void WMSysCommand(TMessage& Message);
  void Search(char Key);

  std::string FSearchText;
  platform::DWORD FSearchTime = 0;
  platform::TControl* FDropButton = nullptr;
  TCloseUpEvent FOnCloseUp;
};

} // namespace UniList

template <>
struct platform::Published<UniList::TPopupListBox> {
  using T = UniList::TPopupListBox;
  // Republished without a default, so it is always stored.
  static constexpr auto Props = std::tuple{Prop<&T::GetItemHeight, &T::SetItemHeight>("ItemHeight")};
};
