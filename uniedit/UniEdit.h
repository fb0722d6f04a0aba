#pragma once
// TUniEdit: a memo with up to four small buttons along its right edge (a
// drop-down button with a pick list, an ellipsis button, and an up/down
// pair) and an edit style that can turn the whole control into a check
// box, three-state box, radio button or push button captioned by its text.
//
// Seen from left to right: text area, drop-down, ellipsis, up/down column.
// The layout (AlignControls) runs whenever the client area changes size
// and gives the native edit a formatting rectangle left of the buttons.
//
// In the button styles the control takes no typed text (key messages stop
// in DefaultHandler, mouse messages go to DefWindowProc), paints its face
// and caption itself (UniEditPaint.cpp) and keeps its own check state:
//
//   press (any button)   capture, check cell repainted pressed
//   release              capture released; with uoAutoCheck ToggleCheck,
//                        otherwise the cell is repainted released
//   Space down / up      cell repainted pressed / ToggleCheck
//   Tab                  focus to the next control
//
// In every style the buttons are reached from the keyboard too
// (UniEditKeys.cpp), each key only where its button shows and the edit is
// enabled: F4, Alt+Down and Alt+Up click the drop-down button, Ctrl+Enter
// the ellipsis, Up and Down the up/down pair (in a one-line text; in a
// text of several lines they stay the caret's). The form's menu shortcuts
// come first: the message loop offers them every key before the edit.
//
// The pick list (UniEditPickList.cpp) is a TPopupListBox the edit owns; while
// it is open every message of the edit passes through its IsPopupMessage
// first, which hands it the keys and closes it on focus loss or a press
// elsewhere. Handlers may free the edit: every path that raises one checks
// the edit's liveness token before touching it again.

#include "platform/controls/SpeedButton.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "uniedit/UniEditTypes.h"
#include "unilist/PopupListBox.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace UniEdit {

using platform::TMessage;

class TUniEdit : public platform::TMemo {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TUniEdit(platform::TComponent* AOwner);
  ~TUniEdit() override;

  // ---- published properties
  TUniEditStyle GetEditStyle() const { return FEditStyle; }
  void SetEditStyle(TUniEditStyle Value);
  std::int16_t GetButtonWidth() const { return FButtonWidth; }
  // A negative width takes the system's scroll-arrow width; 0 is valid.
  void SetButtonWidth(std::int16_t Value);
  bool GetFlat() const { return FFlat; }
  void SetFlat(bool Value);
  TPopupStyles GetPopupStyle() const { return FPopupStyle; }
  void SetPopupStyle(TPopupStyles Value) { FPopupStyle = Value; }
  TCheckBoxState GetCheckState() const { return FCheckState; }
  void SetCheckState(TCheckBoxState Value);
  // Grayed reads as checked.
  bool GetChecked() const { return FCheckState != UniButton::cbUnchecked; }
  void SetChecked(bool Value) { SetCheckState(Value ? UniButton::cbChecked : UniButton::cbUnchecked); }
  TButtonTextAlign GetTextAlign() const { return FTextAlign; }
  void SetTextAlign(TButtonTextAlign Value);
  TUniEditOptions GetEditOptions() const { return FEditOptions; }
  void SetEditOptions(TUniEditOptions Value);
  std::int16_t GetDropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(std::int16_t Value) { FDropDownCount = Value; }
  const platform::TNotifyEvent& GetOnDropDown() const { return FOnDropDown; }
  void SetOnDropDown(const platform::TNotifyEvent& Value) { FOnDropDown = Value; }
  const TCloseUpEvent& GetOnCloseUp() const { return FOnCloseUp; }
  void SetOnCloseUp(const TCloseUpEvent& Value) { FOnCloseUp = Value; }
  const TUpDownEvent& GetOnUpDown() const { return FOnUpDown; }
  void SetOnUpDown(const TUpDownEvent& Value) { FOnUpDown = Value; }
  const platform::TNotifyEvent& GetOnEdit() const { return FOnEdit; }
  void SetOnEdit(const platform::TNotifyEvent& Value) { FOnEdit = Value; }

  // The program fills the list itself, at any time or in OnDropDown. It is
  // made on first use, by CreatePickList, so that a descendant's override
  // is the one called (no override can be reached from a constructor).
  UniList::TPopupListBox* PickList();
  // Button i (0 to 3) is the part upDropDown + i.
  platform::TSpeedButton* Button(int Index) const { return FButtons.at(static_cast<std::size_t>(Index)); }
  // The client area left for text after the buttons; the text rectangle of
  // the last paint in a button style.
  const platform::TRect& EditRect() const { return FEditRect; }
  const platform::TRect& TextRect() const { return FTextRect; }

  bool IsButtonLike() const;
  void CheckRect(platform::TRect& Rect) const;
  void BoundsChanged();
  void InvalidateCheck();
  // The click event of all four buttons, by the sender's Tag.
  void ButtonsClick(platform::TObject* Sender);
  // Inverts the focus rectangle around the caption: a second call removes it.
  void DrawFocusRect();

  // ---- virtual operations, in slot order
  virtual void UpdateText();
  virtual UniList::TPopupListBox* CreatePickList();
  virtual void StyleChanged();
  virtual void DropDown();
  virtual void CloseUp(bool Accept);
  virtual void SizePickList();
  virtual void MovePickList();
  virtual void ToggleCheck();

  void WndProc(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;
  void MouseDown(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;
  void MouseUp(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;
  void KeyDown(platform::WORD& Key, platform::TShiftState Shift) override;
  void KeyUp(platform::WORD& Key, platform::TShiftState Shift) override;

protected:
  void CreateParams(platform::TCreateParams& Params) override;
  void CreateWnd() override;
  void AlignControls(platform::TControl* AControl, platform::TRect& Rect) override;
  void Loaded() override;
  void PaintWindow(platform::HDC DC) override;
  void Change() override;
  void Notification(platform::TComponent* AComponent, platform::TOperation Operation) override;

private:
  bool InButtonStyle() const { return FEditStyle != usEdit; }
  // The button (0 to 3) a key stands for, or -1 when it stands for none
  // that can be clicked now.
  int ButtonForKey(platform::WORD Key, platform::TShiftState Shift) const;
  bool ButtonUsable(int Index) const;
  // Clicks the button a key stands for; the key is then 0.
  void ClickButtonForKey(platform::WORD& Key, platform::TShiftState Shift);
  // While the list is open: a drop-down key closes it, and the release of
  // the key that opened it stops here. True when the message was taken.
  bool OpenListKey(TMessage& Message);
  void StepUpDown(bool Down);
  std::uint32_t FaceFlags() const;
  bool PressedInside() const;
  // Where DrawFocusRect inverts: around the caption's rectangle.
  platform::TRect FocusRect() const;

  UniList::TPopupListBox* FPickList = nullptr;
  std::int16_t FDropDownCount = 8;
  TPopupStyles FPopupStyle;
  platform::TNotifyEvent FOnDropDown;
  TCloseUpEvent FOnCloseUp;
  std::array<platform::TSpeedButton*, 4> FButtons{};
  std::int16_t FButtonWidth = 16;
  bool FFlat = false;
  TUpDownEvent FOnUpDown;
  platform::TNotifyEvent FOnEdit;
  TUniEditStyle FEditStyle = usEdit;
  TUniEditOptions FEditOptions{uoAutoCheck, uoMultiline};
  TButtonTextAlign FTextAlign = UniButton::taDefault;
  TCheckBoxState FCheckState = UniButton::cbUnchecked;
  platform::TRect FEditRect;
  platform::TRect FTextRect;
  bool FInvalidatingCheck = false;
  // While UpdateText sets the text: the edit's own change notice is left
  // out, since UpdateText raises OnChange itself, once.
  bool FSettingText = false;
  // The key whose press opened the list, until its release: that release
  // is no search key of the list.
  platform::WORD FOpenKey = 0;
};

// The glyphs of the four buttons as the program's bitmap resources 2 to 5
// (the number of each button's part); registered when the unit starts, and
// by the first edit made before that.
void RegisterGlyphs();

inline constexpr const char* PalettePage = "Zelmar";
// TUniEdit, which unit Uni's registration puts on the palette.
std::vector<const platform::TClassInfo*> PaletteClasses();
// Registers the unit's classes for form files and its glyphs; nothing on
// the palette.
void Register();

// The name the unit's property-editor registration is made under.
inline constexpr std::string_view UnitName = "UniEdit";
// The unit's start: the framework's class editor for a TPopupListBox named
// "PickList" of a TUniEdit. TUniEdit publishes no such property, so the
// editor serves only a descendant that publishes its pick list. Starting
// again replaces the registration.
void Initialize();
// The unit's stop: takes the registration back.
void Finalize();

} // namespace UniEdit

// The memo's list (inherited, so not repeated here), then the edit's own
// properties, in stream order.
template <>
struct platform::Published<UniEdit::TUniEdit> {
  using T = UniEdit::TUniEdit;
  static constexpr auto Props =
      std::tuple{Prop<&T::GetEditStyle, &T::SetEditStyle>("EditStyle", UniEdit::usEdit),
                 Prop<&T::GetButtonWidth, &T::SetButtonWidth>("ButtonWidth", std::int16_t{16}),
                 Prop<&T::GetFlat, &T::SetFlat>("Flat", false),
                 Prop<&T::GetPopupStyle, &T::SetPopupStyle>("PopupStyle"),
                 Prop<&T::GetCheckState, &T::SetCheckState>("CheckState"),
                 Prop<&T::GetChecked, &T::SetChecked>("Checked").NotStored(),
                 Prop<&T::GetTextAlign, &T::SetTextAlign>("TextAlign", UniButton::taDefault),
                 Prop<&T::GetEditOptions, &T::SetEditOptions>(
                     "EditOptions", UniEdit::TUniEditOptions{UniEdit::uoAutoCheck, UniEdit::uoMultiline}),
                 Prop<&T::GetDropDownCount, &T::SetDropDownCount>("DropDownCount", std::int16_t{8}),
                 Prop<&T::GetOnDropDown, &T::SetOnDropDown>("OnDropDown"),
                 Prop<&T::GetOnCloseUp, &T::SetOnCloseUp>("OnCloseUp"),
                 Prop<&T::GetOnUpDown, &T::SetOnUpDown>("OnUpDown"),
                 Prop<&T::GetOnEdit, &T::SetOnEdit>("OnEdit")};
};
