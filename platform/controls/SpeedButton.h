#pragma once
// TSpeedButton: the tool-bar button without a window. It shows a glyph
// (a bitmap holding NumGlyphs pictures side by side: up, disabled, down,
// latched down; the bottom-left pixel is the transparent colour) and a
// caption, laid out by Layout, Margin and Spacing; a flat one has no
// frame until the pointer is over it. Buttons of one parent that share a
// GroupIndex other than 0 latch: one of them is Down at a time (or none,
// with AllowAllUp).
//
// A press (left button):
//   down inside      pressed look (bsDown), capture taken, OnMouseDown
//   move             pressed look while inside, the old look outside
//   up inside        old look (a grouped button toggles Down), OnMouseUp,
//                    then Click -> OnClick with the button as sender
//   up outside       old look, OnMouseUp, no click
//   cancel mode      (CM_CANCELMODE, the capture taken away, disabling)
//                    old look, no click
//   double click     a second press and click; a latched (Down) button
//                    raises OnDblClick as well
// Handlers may free the button: nothing touches it after one returns
// unless it still lives.
//
// Drawing is in SpeedButtonPaint.cpp: the face from DrawFrameControl and
// DrawEdge, the glyph and caption placed by SpeedButtonLayout.h.

#include "platform/controls/GraphicControl.h"
#include "platform/graphics/Bitmap.h"

#include <cstdint>
#include <memory>

namespace platform {

enum TButtonLayout : std::uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// What a speed button looks like now; the glyph of the same number is the
// one shown (when the bitmap holds that many).
enum TButtonState : std::uint8_t { bsUp, bsDisabled, bsDown, bsExclusive };

// How many pictures the glyph bitmap holds, 1 to 4.
using TNumGlyphs = std::int32_t;

class TSpeedButton : public TGraphicControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TSpeedButton(TComponent* AOwner);
  ~TSpeedButton() override;

  // The picture is copied in; the button keeps its own bitmap. A picture
  // two to four times as wide as it is high sets NumGlyphs to that number,
  // as such strips are meant; loading into the glyph (Glyph->Load...)
  // leaves NumGlyphs alone.
  TBitmap* GetGlyph() const { return FGlyph.get(); }
  void SetGlyph(TBitmap* Value);
  TNumGlyphs GetNumGlyphs() const { return FNumGlyphs; }
  // Values outside 1 to 4 are taken as the nearest of them.
  void SetNumGlyphs(TNumGlyphs Value);
  bool GetFlat() const { return FFlat; }
  void SetFlat(bool Value);
  // Only a grouped button can be down; the last down button of a group
  // without AllowAllUp stays down.
  bool GetDown() const { return FDown; }
  void SetDown(bool Value);
  int GetGroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int Value);
  // Shared by the group: setting it on one sets it on all.
  bool GetAllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool Value);
  TButtonLayout GetLayout() const { return FLayout; }
  void SetLayout(TButtonLayout Value);
  // Pixels from the edge to the glyph; -1 centres glyph and caption.
  int GetMargin() const { return FMargin; }
  void SetMargin(int Value);
  // Pixels between glyph and caption; -1 spreads them evenly.
  int GetSpacing() const { return FSpacing; }
  void SetSpacing(int Value);

  // The look of the moment: pressed, latched, disabled or up.
  TButtonState GetState() const;
  // Whether the pointer is over the button (a flat button shows its frame).
  bool MouseInControl() const { return FMouseInControl; }

  void Dispatch(TMessage& Message) override;

protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
  void GlyphChanged(TObject* Sender);
  // Drawing (SpeedButtonPaint.cpp).
  void PaintFace(HDC DC, TRect& Rect, TButtonState State) const;
  void PaintGlyph(HDC DC, TPoint At, TButtonState State) const;
  void PaintCaption(HDC DC, TRect Rect, TButtonState State) const;
  TSize GlyphSize() const;
  // Ends a press without a click.
  void CancelPress();
  // Tells the other buttons of the group that this one went down, or of
  // the group's AllowAllUp.
  void UpdateExclusive();
  void ButtonPressed(TSpeedButton* Sender);
  void SetState(TButtonState Value);

  std::unique_ptr<TBitmap> FGlyph;
  TNumGlyphs FNumGlyphs = 1;
  bool FFlat = false;
  bool FDown = false;
  bool FAllowAllUp = false;
  int FGroupIndex = 0;
  TButtonLayout FLayout = blGlyphLeft;
  int FMargin = -1;
  int FSpacing = 4;
  // bsDown while pressed inside, else bsUp (bsExclusive when Down).
  TButtonState FState = bsUp;
  bool FDragging = false;
  bool FMouseInControl = false;
};

template <>
struct EnumInfo<TButtonLayout> {
  static constexpr const char* Name = "TButtonLayout";
  static constexpr const char* Values[] = {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"};
};

template <>
struct EnumInfo<TButtonState> {
  static constexpr const char* Name = "TButtonState";
  static constexpr const char* Values[] = {"bsUp", "bsDisabled", "bsDown", "bsExclusive"};
};

// The whole list the button publishes, inherited properties included (its
// name comes first, from the parent).
template <>
struct Published<TSpeedButton> {
  using T = TSpeedButton;
  static constexpr auto Props =
      std::tuple{Prop<&T::GetTag, &T::SetTag>("Tag", 0),
                 Prop<&T::GetLeft, &T::SetLeft>("Left"),
                 Prop<&T::GetTop, &T::SetTop>("Top"),
                 Prop<&T::GetWidth, &T::SetWidth>("Width"),
                 Prop<&T::GetHeight, &T::SetHeight>("Height"),
                 Prop<&T::GetAlign, &T::SetAlign>("Align", alNone),
                 Prop<&T::GetAllowAllUp, &T::SetAllowAllUp>("AllowAllUp", false),
                 Prop<&T::GetGroupIndex, &T::SetGroupIndex>("GroupIndex", 0),
                 Prop<&T::GetDown, &T::SetDown>("Down", false),
                 Prop<&T::GetCaption, &T::SetCaption>("Caption"),
                 Prop<&T::GetCursor, &T::SetCursor>("Cursor", crDefault),
                 Prop<&T::GetEnabled, &T::SetEnabled>("Enabled", true),
                 Prop<&T::GetFlat, &T::SetFlat>("Flat", false),
                 Prop<&T::GetFont>("Font").StoredWhen(&T::IsFontStored),
                 Prop<&T::GetGlyph, &T::SetGlyph>("Glyph"),
                 Prop<&T::GetHint, &T::SetHint>("Hint"),
                 Prop<&T::GetLayout, &T::SetLayout>("Layout", blGlyphLeft),
                 Prop<&T::GetMargin, &T::SetMargin>("Margin", -1),
                 Prop<&T::GetNumGlyphs, &T::SetNumGlyphs>("NumGlyphs", 1),
                 Prop<&T::GetParentFont, &T::SetParentFont>("ParentFont", true),
                 Prop<&T::GetParentShowHint, &T::SetParentShowHint>("ParentShowHint", true),
                 Prop<&T::GetPopupMenu, &T::SetPopupMenu>("PopupMenu"),
                 Prop<&T::GetShowHint, &T::SetShowHint>("ShowHint").StoredWhen(&T::IsShowHintStored),
                 Prop<&T::GetSpacing, &T::SetSpacing>("Spacing", 4),
                 Prop<&T::GetVisible, &T::SetVisible>("Visible", true),
                 Prop<&T::GetOnClick, &T::SetOnClick>("OnClick"),
                 Prop<&T::GetOnDblClick, &T::SetOnDblClick>("OnDblClick"),
                 Prop<&T::GetOnMouseDown, &T::SetOnMouseDown>("OnMouseDown"),
                 Prop<&T::GetOnMouseMove, &T::SetOnMouseMove>("OnMouseMove"),
                 Prop<&T::GetOnMouseUp, &T::SetOnMouseUp>("OnMouseUp")};
};

} // namespace platform
