#pragma once
// Unit ZikJump: TDBJump, a data-set navigator in one row, and the data
// link that feeds it. An editor in the middle shows "position:count" and
// takes a record number, a relative move ("+3", "-3") or a percentage
// ("50%"); square buttons stand at both ends. Of the ten buttons only one
// page is visible at a time, chosen from the data set's state:
//
//   page mask    buttons                     when
//   0    0x000F  First Prior Next Last       browsing in the middle, inactive
//   1    0x001C  Next Last Insert            at the first record (inserting)
//   2    0x0013  First Prior Insert          at the last record (inserting)
//   3    0x018C  Next Last Post Cancel       editing at the first record
//   4    0x0183  First Prior Post Cancel     editing elsewhere
//   5    0x0260  Delete Edit Refresh         Ctrl held over the navigator
//
// For a data set that cannot tell its record numbers, the navigator counts
// (FRecNo): 1 at the beginning, the count at the end, plus each scroll.
// A set that cannot tell its count either shows the position alone; at its
// end the position is not known ("?") until it is back at its beginning,
// an absolute move then starts from the first record, and a relative move
// or a percentage beeps (there is nothing to count from).
//
// Position and counter are in ZikJump.cpp; the child controls, layout,
// actions, keys, timer and hints in ZikJumpControls.cpp; the glyphs and
// the registration in ZikJumpRegister.cpp. Every path that raises a
// handler (BeforeAction, OnClick, the data set's own events during an
// action) stops touching the navigator when a handler freed it.

#include "platform/controls/CustomPanel.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/Timer.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/core/StringList.h"
#include "platform/data/DataSource.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ZikJump {

using platform::TNavigateBtn;

class TDBJump;

// Before an action: clearing EnableAction refuses it.
using EDBJumpAction =
    platform::TEvent<"EDBJumpAction", void(platform::TObject* Sender, TNavigateBtn Button, bool& EnableAction)>;
// After an action.
using EDBJumpClick = platform::TEvent<"EDBJumpClick", void(platform::TObject* Sender, TNavigateBtn Button)>;

// Bit i of a page's mask is button i.
inline constexpr std::array<std::uint16_t, 6> PageButtons = {0x000F, 0x001C, 0x0013, 0x018C, 0x0183, 0x0260};
// The buttons' names: their default hints and, after "msb_", their glyphs.
inline constexpr std::array<const char*, 10> ButtonNames = {"First",  "Prior", "Next", "Last",   "Insert",
                                                            "Delete", "Edit",  "Post", "Cancel", "Refresh"};

class TDBJumpDataLink : public platform::TDataLink {
public:
  explicit TDBJumpDataLink(TDBJump* AJump) : FJump(AJump) {}

protected:
  void ActiveChanged() override;
  void DataSetChanged() override;
  void DataSetScrolled(int Distance) override;
  void EditingChanged() override;

private:
  TDBJump* const FJump;
};

// The editor: a one-line memo whose border can be taken away.
class TDBJumpEditor : public platform::TMemo {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }
  explicit TDBJumpEditor(platform::TComponent* AOwner);

  platform::TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(platform::TBorderStyle Value);
  void Dispatch(platform::TMessage& Message) override;

protected:
  void CreateParams(platform::TCreateParams& Params) override;

private:
  platform::TBorderStyle FBorderStyle = platform::bsSingle;
};

// A navigator button: it tells the navigator when the pointer comes onto
// it or leaves it, so the page polling runs over the whole row.
class TDBJumpButton : public platform::TSpeedButton {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }
  using TSpeedButton::TSpeedButton;
  void Dispatch(platform::TMessage& Message) override;
};

class TDBJump : public platform::TCustomPanel {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TDBJump(platform::TComponent* AOwner);
  ~TDBJump() override;

  // ---- data side
  platform::TDataSource* GetDataSource() const;
  void SetDataSource(platform::TDataSource* Value);
  // -1 without an active data set.
  int GetPosition() const;
  // Moves the data set by the difference (it stops at either end).
  void SetPosition(int Value);
  // Reads the editor's text and moves there; bad text beeps.
  void UpdatePosition();
  void DataSetChanged();
  void DataSetScrolled(int Distance);
  void EditingChanged();
  int PageForView() const;
  void CheckPage(platform::TObject* Sender);
  int Page() const { return FPage; }
  // The count FRecNo keeps for sets that cannot tell record numbers.
  int TrackedRecNo() const { return FRecNo; }

  // ---- properties
  const std::string& GetFormatStr() const { return FFormatStr; }
  void SetFormatStr(const std::string& Value);
  bool GetShowCounter() const { return FShowCounter; }
  void SetShowCounter(bool Value);
  bool GetAllowInsert() const { return FAllowInsert; }
  void SetAllowInsert(bool Value) { FAllowInsert = Value; }
  bool GetAllowDelete() const { return FAllowDelete; }
  void SetAllowDelete(bool Value);
  platform::TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(platform::TAlignment Value);
  int GetButtonWidth() const { return FButtonWidth; }
  // A negative width is taken as 0: the buttons collapse.
  void SetButtonWidth(int Value);
  // The editor's border (the panel's own border stays as it is).
  platform::TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(platform::TBorderStyle Value);
  // The editor's cursor, published as the navigator's Cursor.
  platform::TCursor GetEditorCursor() const { return FEditorCursor; }
  void SetEditorCursor(platform::TCursor Value);
  bool GetFlat() const { return FFlat; }
  void SetFlat(bool Value);
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value);
  platform::TStrings* GetHints() const { return FHints.get(); }
  void SetHints(const platform::TStrings* Value);
  const EDBJumpAction& GetBeforeAction() const { return FBeforeAction; }
  void SetBeforeAction(const EDBJumpAction& Value) { FBeforeAction = Value; }
  // Takes the place of the panel's OnClick: it reports a button action.
  const EDBJumpClick& GetOnClick() const { return FOnClick; }
  void SetOnClick(const EDBJumpClick& Value) { FOnClick = Value; }

  // ---- children (for tests and the designer's look)
  platform::TSpeedButton* Button(TNavigateBtn Index) const { return FButtons[Index]; }
  TDBJumpEditor* Editor() const { return FEditor; }
  platform::TTimer* Timer() const { return FTimer; }
  platform::TSpeedButton* RepeatButton() const { return FRepeatButton; }

  // ---- actions and handlers
  virtual void BtnClick(TNavigateBtn Index);
  void OnButtonClick(platform::TObject* Sender);
  void OnButtonMouseDown(platform::TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X,
                         int Y);
  void OnButtonMouseUp(platform::TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X,
                       int Y);
  void OnButtonRepeatClick(platform::TObject* Sender);
  void OnEditorKeyDown(platform::TObject* Sender, platform::WORD& Key, platform::TShiftState Shift);
  void HintsChanged(platform::TObject* Sender);

  void WndProc(platform::TMessage& Message) override;
  void Resize() override;

protected:
  void Notification(platform::TComponent* AComponent, platform::TOperation Operation) override;
  void AlignControls(platform::TControl* AControl, platform::TRect& Rect) override;
  // The children fill the whole client area, over the panel's bevel.
  void AdjustClientRect(platform::TRect& Rect) override { (void)Rect; }

private:
  friend class TDBJumpButton;
  friend class TDBJumpEditor;

  // The pointer came onto (or left) the navigator or one of its children.
  void PointerMoved(bool Entered);
  bool PointerOver() const;
  // Whether the pointer is on the button being repeated.
  bool PointerOnRepeatButton() const;
  // Sequenced, or counted from an end (FRecNo 0 means not known).
  bool PositionKnown() const;
  platform::TDataSet* DataSet() const { return FDataLink.DataSet(); }

  TDBJumpDataLink FDataLink{this};
  int FRecNo = 0;
  std::string FFormatStr;
  bool FShowCounter = true;
  bool FAllowInsert = true;
  bool FAllowDelete = false;
  std::uint16_t FPage = 0;
  std::array<platform::TSpeedButton*, 10> FButtons{};
  TDBJumpEditor* FEditor = nullptr;

  int FButtonWidth = 18;
  bool FFlat = true;
  bool FReadOnly = false;
  platform::TBorderStyle FBorderStyle = platform::bsSingle;
  platform::TCursor FEditorCursor = platform::crDefault;
  platform::TAlignment FAlignment = platform::taCenter;
  std::unique_ptr<platform::TStringList> FHints;
  EDBJumpAction FBeforeAction;
  EDBJumpClick FOnClick;
  platform::TTimer* FTimer = nullptr;
  platform::TSpeedButton* FRepeatButton = nullptr;
  // The mouse button whose press is being repeated: only its release ends it.
  platform::TMouseButton FRepeatMouse = platform::mbLeft;
};

// Registers the ten glyphs (MSB_FIRST .. MSB_REFRESH) among the program's
// bitmap resources; a navigator does it itself when they are missing.
void RegisterGlyphs();
// The palette page of the unit's classes and the classes themselves.
inline constexpr const char* PalettePage = "Zelmar";
std::vector<const platform::TClassInfo*> PaletteClasses();
// Registers the glyphs and the unit's classes for form files, puts TDBJump
// on the palette and registers the framework's class editor for a TMemo
// named "Editor" of a TDBJump. TDBJump publishes no such property, so the
// editor serves only a descendant that publishes its editor memo.
void Register();

} // namespace ZikJump

namespace platform {

// The navigator's whole list in its stream order, inherited properties
// included.
template <>
struct Published<ZikJump::TDBJump> {
  using T = ZikJump::TDBJump;
  static constexpr auto Props =
      std::tuple{Prop<&T::GetDataSource, &T::SetDataSource>("DataSource"),
                 Prop<&T::GetPosition, &T::SetPosition>("Position", 0),
                 Prop<&T::GetFormatStr, &T::SetFormatStr>("FormatStr"),
                 Prop<&T::GetShowCounter, &T::SetShowCounter>("ShowCounter", true),
                 Prop<&T::GetAllowInsert, &T::SetAllowInsert>("AllowInsert", true),
                 Prop<&T::GetAllowDelete, &T::SetAllowDelete>("AllowDelete", false),
                 Prop<&T::GetAlignment, &T::SetAlignment>("Alignment"),
                 Prop<&T::GetButtonWidth, &T::SetButtonWidth>("ButtonWidth", 18),
                 Prop<&T::GetBorderStyle, &T::SetBorderStyle>("BorderStyle"),
                 Prop<&T::GetEditorCursor, &T::SetEditorCursor>("Cursor", crDefault),
                 Prop<&T::GetFlat, &T::SetFlat>("Flat", true),
                 Prop<&T::GetReadOnly, &T::SetReadOnly>("ReadOnly"),
                 Prop<&T::GetHints, &T::SetHints>("Hints"),
                 Prop<&T::GetBeforeAction, &T::SetBeforeAction>("BeforeAction"),
                 Prop<&T::GetOnClick, &T::SetOnClick>("OnClick"),
                 Prop<&T::GetHint, &T::SetHint>("Hint"),
                 Prop<&T::GetAlign, &T::SetAlign>("Align", alNone),
                 Prop<&T::GetColor, &T::SetColor>("Color", clBtnFace).StoredWhen(&T::IsColorStored),
                 Prop<&T::GetCtl3D, &T::SetCtl3D>("Ctl3D").StoredWhen(&T::IsCtl3DStored),
                 Prop<&T::GetDragCursor, &T::SetDragCursor>("DragCursor", crDrag),
                 Prop<&T::GetDragMode, &T::SetDragMode>("DragMode", dmManual),
                 Prop<&T::GetEnabled, &T::SetEnabled>("Enabled", true),
                 Prop<&T::GetFont>("Font").StoredWhen(&T::IsFontStored),
                 Prop<&T::GetParentCtl3D, &T::SetParentCtl3D>("ParentCtl3D", true),
                 Prop<&T::GetParentShowHint, &T::SetParentShowHint>("ParentShowHint", true),
                 Prop<&T::GetPopupMenu, &T::SetPopupMenu>("PopupMenu"),
                 Prop<&T::GetShowHint, &T::SetShowHint>("ShowHint").StoredWhen(&T::IsShowHintStored),
                 Prop<&T::GetTabOrder, &T::SetTabOrder>("TabOrder", -1),
                 Prop<&T::GetTabStop, &T::SetTabStop>("TabStop", false),
                 Prop<&T::GetVisible, &T::SetVisible>("Visible", true),
                 Prop<&T::GetOnDblClick, &T::SetOnDblClick>("OnDblClick"),
                 Prop<&T::GetOnStartDrag, &T::SetOnStartDrag>("OnStartDrag"),
                 Prop<&T::GetOnDragDrop, &T::SetOnDragDrop>("OnDragDrop"),
                 Prop<&T::GetOnDragOver, &T::SetOnDragOver>("OnDragOver"),
                 Prop<&T::GetOnEndDrag, &T::SetOnEndDrag>("OnEndDrag"),
                 Prop<&T::GetOnEnter, &T::SetOnEnter>("OnEnter"),
                 Prop<&T::GetOnExit, &T::SetOnExit>("OnExit")};
};

} // namespace platform
