/*
 * Declares the bevelled container and lists its properties by name for code that reaches them
 * through Published. TCustomPanel holds the frame state, the layout and the painting; TPanel adds
 * no behaviour, only its own class info and a longer property list. The values listed beside the
 * bevel and border properties repeat the member initialisers, so a changed initial value has to be
 * changed in the class and in both lists.
 */
#pragma once
// TCustomPanel and TPanel: a container with bevels — the outer bevel, a
// border of the panel's colour, the inner bevel — and its caption centred
// inside.

#include "platform/controls/CustomControl.h"
#include "platform/controls/Form.h"

namespace platform {

// The values run from 0 to 3 and match the positions of the names in EnumInfo below, so a new cut
// needs its name at the same place there.
enum TBevelCut : std::uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

class TCustomPanel : public TCustomControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TCustomPanel(TComponent* AOwner);

  TBevelCut GetBevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut Value);
  TBevelCut GetBevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut Value);
  int GetBevelWidth() const { return FBevelWidth; }
  // Widths below 1 are raised to 1; to remove a bevel, set its cut to bvNone instead.
  void SetBevelWidth(int Value);
  int GetBorderWidth() const { return FBorderWidth; }
  // Negative widths become 0, which leaves no band between the bevels.
  void SetBorderWidth(int Value);
  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  // Recreates the window when the style changes, so a window handle kept from before the call may
  // no longer be the panel's.
  void SetBorderStyle(TBorderStyle Value);

  // A text change ends here with a repaint and does not reach the base class; the other messages
  // go on to it.
  void Dispatch(TMessage& Message) override;

protected:
  void CreateParams(TCreateParams& Params) override;
  // Moves each side in by FrameWidth, so that children laid out in the rectangle leave the bevels
  // and the border visible.
  void AdjustClientRect(TRect& Rect) override;
  // Needs the canvas to have a device context, which PaintWindow of the base class lends it for
  // the length of this call.
  void Paint() override;

private:
  // Border width plus the bevel width once for each bevel that is not bvNone; with the initial
  // values below, 0 + 1 + 0 = 1.
  int FrameWidth() const;

  TBevelCut FBevelOuter = bvRaised;
  TBevelCut FBevelInner = bvNone;
  // One width shared by the outer and the inner bevel.
  int FBevelWidth = 1;
  int FBorderWidth = 0;
  // A border made by the window styles, apart from the bevels, and therefore not part of
  // FrameWidth.
  TBorderStyle FBorderStyle = bsNone;
};

class TPanel : public TCustomPanel {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TCustomPanel::TCustomPanel;
};

template <>
struct EnumInfo<TBevelCut> {
  static constexpr const char* Name = "TBevelCut";
  // Indexed by the enumerator's value: bvRaised is 2 and Values[2] is its name.
  static constexpr const char* Values[] = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
};

template <>
struct Published<TCustomPanel> {
  using T = TCustomPanel;
  static constexpr auto Declared = std::tuple{Prop<&T::GetBevelInner, &T::SetBevelInner>("BevelInner", bvNone),
                                              Prop<&T::GetBevelOuter, &T::SetBevelOuter>("BevelOuter", bvRaised),
                                              Prop<&T::GetBevelWidth, &T::SetBevelWidth>("BevelWidth", 1),
                                              Prop<&T::GetBorderWidth, &T::SetBorderWidth>("BorderWidth", 0),
                                              Prop<&T::GetBorderStyle, &T::SetBorderStyle>("BorderStyle", bsNone)};
};

template <>
struct Published<TPanel> {
  using T = TPanel;
  // Repeats the five entries of TCustomPanel's list among the inherited properties. Color, Ctl3D,
  // Font and ShowHint, which each have a matching Parent property, name a method in StoredWhen.
  // Font is listed with a getter alone.
  static constexpr auto Props =
      std::tuple{Prop<&T::GetAlign, &T::SetAlign>("Align", alNone),
                 Prop<&T::GetBevelInner, &T::SetBevelInner>("BevelInner", bvNone),
                 Prop<&T::GetBevelOuter, &T::SetBevelOuter>("BevelOuter", bvRaised),
                 Prop<&T::GetBevelWidth, &T::SetBevelWidth>("BevelWidth", 1),
                 Prop<&T::GetBorderWidth, &T::SetBorderWidth>("BorderWidth", 0),
                 Prop<&T::GetBorderStyle, &T::SetBorderStyle>("BorderStyle", bsNone),
                 Prop<&T::GetCaption, &T::SetCaption>("Caption"),
                 Prop<&T::GetColor, &T::SetColor>("Color", clBtnFace).StoredWhen(&T::IsColorStored),
                 Prop<&T::GetCtl3D, &T::SetCtl3D>("Ctl3D").StoredWhen(&T::IsCtl3DStored),
                 Prop<&T::GetCursor, &T::SetCursor>("Cursor", crDefault),
                 Prop<&T::GetDragCursor, &T::SetDragCursor>("DragCursor", crDrag),
                 Prop<&T::GetDragMode, &T::SetDragMode>("DragMode", dmManual),
                 Prop<&T::GetEnabled, &T::SetEnabled>("Enabled", true),
                 Prop<&T::GetFont>("Font").StoredWhen(&T::IsFontStored),
                 Prop<&T::GetHelpContext, &T::SetHelpContext>("HelpContext", 0),
                 Prop<&T::GetHint, &T::SetHint>("Hint"),
                 Prop<&T::GetParentColor, &T::SetParentColor>("ParentColor", true),
                 Prop<&T::GetParentCtl3D, &T::SetParentCtl3D>("ParentCtl3D", true),
                 Prop<&T::GetParentFont, &T::SetParentFont>("ParentFont", true),
                 Prop<&T::GetParentShowHint, &T::SetParentShowHint>("ParentShowHint", true),
                 Prop<&T::GetPopupMenu, &T::SetPopupMenu>("PopupMenu"),
                 Prop<&T::GetShowHint, &T::SetShowHint>("ShowHint").StoredWhen(&T::IsShowHintStored),
                 Prop<&T::GetTabOrder, &T::SetTabOrder>("TabOrder", -1),
                 Prop<&T::GetTabStop, &T::SetTabStop>("TabStop", false),
                 Prop<&T::GetVisible, &T::SetVisible>("Visible", true),
                 Prop<&T::GetOnClick, &T::SetOnClick>("OnClick"),
                 Prop<&T::GetOnDblClick, &T::SetOnDblClick>("OnDblClick"),
                 Prop<&T::GetOnDragDrop, &T::SetOnDragDrop>("OnDragDrop"),
                 Prop<&T::GetOnDragOver, &T::SetOnDragOver>("OnDragOver"),
                 Prop<&T::GetOnEndDrag, &T::SetOnEndDrag>("OnEndDrag"),
                 Prop<&T::GetOnEnter, &T::SetOnEnter>("OnEnter"),
                 Prop<&T::GetOnExit, &T::SetOnExit>("OnExit"),
                 Prop<&T::GetOnMouseDown, &T::SetOnMouseDown>("OnMouseDown"),
                 Prop<&T::GetOnMouseMove, &T::SetOnMouseMove>("OnMouseMove"),
                 Prop<&T::GetOnMouseUp, &T::SetOnMouseUp>("OnMouseUp"),
                 Prop<&T::GetOnResize, &T::SetOnResize>("OnResize"),
                 Prop<&T::GetOnStartDrag, &T::SetOnStartDrag>("OnStartDrag")};
};

} // namespace platform
