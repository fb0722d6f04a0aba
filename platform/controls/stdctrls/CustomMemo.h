/*
 * Declares a memo whose settings live in private fields and reach the native edit by two routes:
 * window styles, which need a new window when they change, and message handling, which reads the
 * fields as messages come in. The text is reached through an owned TMemoStrings that works on the
 * edit itself. TMemo adds no behaviour, only its own class information and published properties.
 * The tables at the end give the enum values and properties their names.
 */
#pragma once
// TCustomMemo and TMemo: a multi-line edit with its Lines, alignment, word
// wrap, scroll bars and the choice of taking Enter (WantReturns) and Tab
// (WantTabs) itself.

#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/controls/stdctrls/MemoStrings.h"

#include <memory>

namespace platform {

// The values index the style table in CreateParams and the names in EnumInfo, so moving or adding
// an enumerator means changing both; right is 1 and center is 2.
enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
// ssBoth (3) happens to be ssHorizontal (1) plus ssVertical (2), but the code compares and indexes
// these values and does not test them as bits.
enum TScrollStyle : std::uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

class TCustomMemo : public TCustomEdit {
public:
  static const TClassInfo& ClassInfo();
  // Virtual, so a memo held through a base pointer still reports its own class; a descendant with
  // its own ClassInfo needs its own override.
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  // The list is given this memo while it is still being built, which works because TMemoStrings
  // only stores the pointer at that point.
  explicit TCustomMemo(TComponent* AOwner);
  ~TCustomMemo() override;

  // The memo keeps ownership, so the pointer must not be deleted or used after the memo is gone.
  TStrings* GetLines() const { return FLines.get(); }
  // Fills the owned list from Value and does not take Value over, so a pointer obtained from
  // GetLines stays good.
  void SetLines(const TStrings* Value) { FLines->Assign(Value); }
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  bool GetWordWrap() const { return FWordWrap; }
  // Wrapping shows only while there is no horizontal scroll bar, since CreateParams gives that bar
  // priority.
  void SetWordWrap(bool Value);
  TScrollStyle GetScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle Value);
  bool GetWantReturns() const { return FWantReturns; }
  // Remakes the window because ES_WANTRETURN depends on it; Dispatch reads the same field when it
  // answers WM_GETDLGCODE.
  void SetWantReturns(bool Value);
  bool GetWantTabs() const { return FWantTabs; }
  // Needs no remake: no window style depends on this field, and Dispatch looks at it when a
  // message arrives.
  void SetWantTabs(bool Value) { FWantTabs = Value; }

  void Dispatch(TMessage& Message) override;

protected:
  void CreateParams(TCreateParams& Params) override;

private:
  void Remake();

  // Destroyed before the TCustomEdit part of the memo, so the list does not outlive the edit it
  // points to.
  std::unique_ptr<TMemoStrings> FLines;
  // The starting values from here on equal the defaults named in the two Published tables below;
  // change them together.
  TAlignment FAlignment = taLeftJustify;
  bool FWordWrap = true;
  TScrollStyle FScrollBars = ssNone;
  bool FWantReturns = true;
  bool FWantTabs = false;
};

class TMemo : public TCustomMemo {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TCustomMemo::TCustomMemo;
};

template <>
struct EnumInfo<TAlignment> {
  static constexpr const char* Name = "TAlignment";
  static constexpr const char* Values[] = {"taLeftJustify", "taRightJustify", "taCenter"};
};

template <>
struct EnumInfo<TScrollStyle> {
  static constexpr const char* Name = "TScrollStyle";
  static constexpr const char* Values[] = {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};
};

template <>
struct Published<TCustomMemo> {
  using T = TCustomMemo;
  // Listed as Declared and not as Props, so a descendant has to publish these properties itself,
  // as TMemo does, before generic access sees them.
  static constexpr auto Declared = std::tuple{Prop<&T::GetAlignment, &T::SetAlignment>("Alignment", taLeftJustify),
                                              Prop<&T::GetLines, &T::SetLines>("Lines"),
                                              Prop<&T::GetScrollBars, &T::SetScrollBars>("ScrollBars", ssNone),
                                              Prop<&T::GetWantReturns, &T::SetWantReturns>("WantReturns", true),
                                              Prop<&T::GetWantTabs, &T::SetWantTabs>("WantTabs", false),
                                              Prop<&T::GetWordWrap, &T::SetWordWrap>("WordWrap", true)};
};

template <>
struct Published<TMemo> {
  using T = TMemo;
  // The order of the entries is their order in a form file. Color carries both a default and a
  // StoredWhen test, while Font has a getter and no setter.
  static constexpr auto Props =
      std::tuple{Prop<&T::GetAlign, &T::SetAlign>("Align", alNone),
                 Prop<&T::GetAlignment, &T::SetAlignment>("Alignment", taLeftJustify),
                 Prop<&T::GetColor, &T::SetColor>("Color", clWindow).StoredWhen(&T::IsColorStored),
                 Prop<&T::GetCtl3D, &T::SetCtl3D>("Ctl3D").StoredWhen(&T::IsCtl3DStored),
                 Prop<&T::GetCursor, &T::SetCursor>("Cursor", crDefault),
                 Prop<&T::GetDragCursor, &T::SetDragCursor>("DragCursor", crDrag),
                 Prop<&T::GetDragMode, &T::SetDragMode>("DragMode", dmManual),
                 Prop<&T::GetEnabled, &T::SetEnabled>("Enabled", true),
                 Prop<&T::GetFont>("Font").StoredWhen(&T::IsFontStored),
                 Prop<&T::GetHelpContext, &T::SetHelpContext>("HelpContext", 0),
                 Prop<&T::GetHint, &T::SetHint>("Hint"),
                 Prop<&T::GetHideSelection, &T::SetHideSelection>("HideSelection", true),
                 Prop<&T::GetLines, &T::SetLines>("Lines"),
                 Prop<&T::GetMaxLength, &T::SetMaxLength>("MaxLength", 0),
                 Prop<&T::GetParentColor, &T::SetParentColor>("ParentColor", false),
                 Prop<&T::GetParentCtl3D, &T::SetParentCtl3D>("ParentCtl3D", true),
                 Prop<&T::GetParentFont, &T::SetParentFont>("ParentFont", true),
                 Prop<&T::GetParentShowHint, &T::SetParentShowHint>("ParentShowHint", true),
                 Prop<&T::GetPopupMenu, &T::SetPopupMenu>("PopupMenu"),
                 Prop<&T::GetReadOnly, &T::SetReadOnly>("ReadOnly", false),
                 Prop<&T::GetScrollBars, &T::SetScrollBars>("ScrollBars", ssNone),
                 Prop<&T::GetShowHint, &T::SetShowHint>("ShowHint").StoredWhen(&T::IsShowHintStored),
                 Prop<&T::GetTabOrder, &T::SetTabOrder>("TabOrder", -1),
                 Prop<&T::GetTabStop, &T::SetTabStop>("TabStop", true),
                 Prop<&T::GetVisible, &T::SetVisible>("Visible", true),
                 Prop<&T::GetWantReturns, &T::SetWantReturns>("WantReturns", true),
                 Prop<&T::GetWantTabs, &T::SetWantTabs>("WantTabs", false),
                 Prop<&T::GetWordWrap, &T::SetWordWrap>("WordWrap", true),
                 Prop<&T::GetOnChange, &T::SetOnChange>("OnChange"),
                 Prop<&T::GetOnClick, &T::SetOnClick>("OnClick"),
                 Prop<&T::GetOnDblClick, &T::SetOnDblClick>("OnDblClick"),
                 Prop<&T::GetOnDragDrop, &T::SetOnDragDrop>("OnDragDrop"),
                 Prop<&T::GetOnDragOver, &T::SetOnDragOver>("OnDragOver"),
                 Prop<&T::GetOnEndDrag, &T::SetOnEndDrag>("OnEndDrag"),
                 Prop<&T::GetOnEnter, &T::SetOnEnter>("OnEnter"),
                 Prop<&T::GetOnExit, &T::SetOnExit>("OnExit"),
                 Prop<&T::GetOnKeyDown, &T::SetOnKeyDown>("OnKeyDown"),
                 Prop<&T::GetOnKeyPress, &T::SetOnKeyPress>("OnKeyPress"),
                 Prop<&T::GetOnKeyUp, &T::SetOnKeyUp>("OnKeyUp"),
                 Prop<&T::GetOnMouseDown, &T::SetOnMouseDown>("OnMouseDown"),
                 Prop<&T::GetOnMouseMove, &T::SetOnMouseMove>("OnMouseMove"),
                 Prop<&T::GetOnMouseUp, &T::SetOnMouseUp>("OnMouseUp"),
                 Prop<&T::GetOnStartDrag, &T::SetOnStartDrag>("OnStartDrag")};
};

} // namespace platform
