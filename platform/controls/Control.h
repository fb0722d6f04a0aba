#pragma once
// TControl: a visual component inside a parent — bounds, alignment,
// visibility and enabled state, caption, font, colour, hint and cursor —
// and the message machinery every control shares.
//
// Messages. Everything a control is told arrives at WndProc, which hands it
// to Dispatch; each class's Dispatch is one switch on the message number
// that calls a typed handler and passes the rest to its parent class's
// Dispatch; what no class takes reaches DefaultHandler. Perform calls
// WndProc directly. A windowed control gets its window's messages this way;
// a graphic control gets what its parent routes to it (mouse messages at
// its place, WM_PAINT with the parent's context).
//
// Mouse (a table of one press):
//   button down   focused control gets CM_CANCELMODE (sender: this),
//                 capture if csCaptureMouse, csClicked if csClickEvents,
//                 MouseDown -> OnMouseDown
//   button up     capture released, Click -> OnClick when csClicked and
//                 inside, MouseUp -> OnMouseUp
//   double click  the same cancel and capture, DblClick -> OnDblClick,
//                 MouseDown with ssDouble
//
// Drag and drop (DragDrop.h): a left press on a dmAutomatic control arms a
// drag that starts once the pointer moves past SM_CXDRAG pixels; BeginDrag
// does the same (or starts at once), for dmManual controls from their
// OnMouseDown. Every message is offered to the drag first.
//
// Handlers may destroy the control: after raising an event, the machinery
// checks that the control still lives before it touches it again.

#include "platform/controls/ControlMessages.h"
#include "platform/controls/ControlTypes.h"
#include "platform/controls/menus/Menu.h"
#include "platform/core/Component.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"
#include "platform/window/Cursors.h"

#include <memory>
#include <string>

namespace platform {

class TWinControl;

class TControl : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  // ---- messages
  virtual void WndProc(TMessage& Message);
  virtual void Dispatch(TMessage& Message);
  virtual void DefaultHandler(TMessage& Message);
  LRESULT Perform(UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0);

  // ---- parent and geometry
  TWinControl* GetParent() const { return FParent; }
  virtual void SetParent(TWinControl* AParent);
  int GetLeft() const { return FLeft; }
  int GetTop() const { return FTop; }
  int GetWidth() const { return FWidth; }
  int GetHeight() const { return FHeight; }
  void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
  void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
  void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
  void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  void SetBoundsRect(const TRect& R) { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }
  // The client area in client coordinates: (0, 0, width, height) of what
  // the control's frame leaves.
  virtual TRect GetClientRect() const;
  int ClientWidth() const { return GetClientRect().Width(); }
  int ClientHeight() const { return GetClientRect().Height(); }
  // The client area's origin on the screen.
  virtual TPoint ClientOrigin() const;
  TPoint ClientToScreen(TPoint P) const;
  TPoint ScreenToClient(TPoint P) const;
  TAlign GetAlign() const { return FAlign; }
  void SetAlign(TAlign Value);

  // ---- state
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and every parent up to a top-level window visible too.
  virtual bool Showing() const;
  virtual bool GetEnabled() const { return FEnabled; }
  virtual void SetEnabled(bool Value);
  TControlStyle GetControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }
  TControlState GetControlState() const { return FControlState; }
  void SetControlState(TControlState Value) { FControlState = Value; }

  // ---- text, font, colour
  // A designed control whose text shows its name (csSetCaption) keeps
  // showing it: renamed while its text is its old name, outside reading,
  // the text follows (a dropped Button1 reads Button1). A text read after
  // the name stays as read. Controls made by a program keep the texts it
  // gives them.
  void SetName(const std::string& NewName) override;
  std::string GetCaption() const { return GetText(); }
  void SetCaption(const std::string& Value) { SetText(Value); }
  std::string GetText() const;
  void SetText(const std::string& Value);
  TFont* GetFont() const { return FFont.get(); }
  void SetFont(const TFont* Value) { FFont->Assign(Value); }
  bool GetParentFont() const { return FParentFont; }
  void SetParentFont(bool Value);
  TColor GetColor() const { return FColor; }
  void SetColor(TColor Value);
  bool GetParentColor() const { return FParentColor; }
  void SetParentColor(bool Value);
  bool GetCtl3D() const { return FCtl3D; }
  void SetCtl3D(bool Value);
  bool GetParentCtl3D() const { return FParentCtl3D; }
  void SetParentCtl3D(bool Value);
  bool IsFontStored() const { return !FParentFont; }
  bool IsColorStored() const { return !FParentColor; }
  bool IsCtl3DStored() const { return !FParentCtl3D; }
  bool IsShowHintStored() const { return !FParentShowHint; }

  // ---- hint, cursor, menu
  const std::string& GetHint() const { return FHint; }
  void SetHint(const std::string& Value);
  bool GetShowHint() const { return FShowHint; }
  void SetShowHint(bool Value);
  bool GetParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool Value);
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor Value);
  int GetHelpContext() const { return FHelpContext; }
  void SetHelpContext(int Value) { FHelpContext = Value; }
  // The pop-up menu is kept by reference and dropped when it is destroyed.
  // With AutoPopup it shows on a right click (WM_CONTEXTMENU).
  TPopupMenu* GetPopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* Value);

  // ---- painting
  virtual void Invalidate();
  virtual void Update();
  virtual void Repaint();
  void Refresh() { Repaint(); }

  // ---- mouse
  bool GetMouseCapture() const;
  void SetMouseCapture(bool Value);

  // ---- drag and drop
  TDragMode GetDragMode() const { return FDragMode; }
  void SetDragMode(TDragMode Value) { FDragMode = Value; }
  // The cursor over a target that accepts; crNoDrop shows elsewhere.
  TCursor GetDragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor Value) { FDragCursor = Value; }
  // Immediate: the drag starts now; else once the pointer moves more than
  // Threshold pixels (SM_CXDRAG when negative) from where it is. Nothing
  // happens while another drag is on.
  void BeginDrag(bool Immediate, int Threshold = -1);
  // Ends this control's drag: dropped on the target under the pointer if
  // Drop and it accepts, else cancelled.
  void EndDrag(bool Drop);
  // Whether this control's drag has started (an armed one has not).
  bool Dragging() const;

  // ---- events
  const TNotifyEvent& GetOnClick() const { return FOnClick; }
  void SetOnClick(const TNotifyEvent& Value) { FOnClick = Value; }
  const TNotifyEvent& GetOnDblClick() const { return FOnDblClick; }
  void SetOnDblClick(const TNotifyEvent& Value) { FOnDblClick = Value; }
  const TMouseEvent& GetOnMouseDown() const { return FOnMouseDown; }
  void SetOnMouseDown(const TMouseEvent& Value) { FOnMouseDown = Value; }
  const TMouseEvent& GetOnMouseUp() const { return FOnMouseUp; }
  void SetOnMouseUp(const TMouseEvent& Value) { FOnMouseUp = Value; }
  const TMouseMoveEvent& GetOnMouseMove() const { return FOnMouseMove; }
  void SetOnMouseMove(const TMouseMoveEvent& Value) { FOnMouseMove = Value; }
  const TNotifyEvent& GetOnResize() const { return FOnResize; }
  void SetOnResize(const TNotifyEvent& Value) { FOnResize = Value; }
  const TStartDragEvent& GetOnStartDrag() const { return FOnStartDrag; }
  void SetOnStartDrag(const TStartDragEvent& Value) { FOnStartDrag = Value; }
  const TDragOverEvent& GetOnDragOver() const { return FOnDragOver; }
  void SetOnDragOver(const TDragOverEvent& Value) { FOnDragOver = Value; }
  const TDragDropEvent& GetOnDragDrop() const { return FOnDragDrop; }
  void SetOnDragDrop(const TDragDropEvent& Value) { FOnDragDrop = Value; }
  const TEndDragEvent& GetOnEndDrag() const { return FOnEndDrag; }
  void SetOnEndDrag(const TEndDragEvent& Value) { FOnEndDrag = Value; }

  // ---- the dynamic handlers that raise the events
  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void Resize();
  // Raise OnStartDrag, OnDragOver, OnDragDrop and OnEndDrag. DragOver's
  // Accept comes to the handler true; a control without one refuses.
  virtual void DoStartDrag(TObject*& DragObject);
  virtual void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept);
  virtual void DragDrop(TObject* Source, int X, int Y);
  virtual void DoEndDrag(TObject* Target, int X, int Y);

  // ---- form files
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;

  // A liveness token: expired once the control is destroyed, so code that
  // raised an event can tell whether it may go on.
  std::weak_ptr<TControl*> AliveToken() const { return FAlive; }
  // The same for the span of one call, without the token's shared count
  // (paid per message on item paths): guards live on the stack, so they
  // end in the reverse order of their making, and the control's destructor
  // marks those still open.
  class TLiveGuard {
  public:
    explicit TLiveGuard(TControl& Control) : FControl(&Control), FOuter(Control.FLiveGuards) {
      Control.FLiveGuards = this;
    }
    ~TLiveGuard() {
      if (FControl) FControl->FLiveGuards = FOuter;
    }
    TLiveGuard(const TLiveGuard&) = delete;
    TLiveGuard& operator=(const TLiveGuard&) = delete;
    bool Expired() const { return !FControl; }

  private:
    friend class TControl;
    TControl* FControl;
    TLiveGuard* FOuter;
  };

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // The parent's realignment after this control's place or size changed.
  void RequestAlign();
  virtual std::string RealGetText() const { return FText; }
  virtual void RealSetText(const std::string& Value) { FText = Value; }
  // Changing the font or colour from the parent keeps ParentFont/ParentColor.
  void FontChanged(TObject* Sender);
  // Invalidates the control's rectangle in its parent (graphic controls).
  void InvalidateControl(bool IsVisible, bool IsOpaque);
  // The form holding the control that has the focus is told of a press.
  void SendCancelMode();
  // For classes whose instances start hidden (forms).
  void SetInitialVisible(bool Value) { FVisible = Value; }

  std::string FText;

private:
  friend class TWinControl;

  void HandleMouseDown(TMessage& M, TMouseButton Button, TShiftState Extra);
  void HandleMouseUp(TMessage& M, TMouseButton Button);
  void WMLButtonDown(TMessage& M);
  void WMLButtonUp(TMessage& M);
  void WMLButtonDblClk(TMessage& M);
  void WMMouseMove(TMessage& M);
  void WMContextMenu(TMessage& M);
  void CMParentFontChanged(TMessage& M);
  void CMParentColorChanged(TMessage& M);
  void CMParentShowHintChanged(TMessage& M);
  void CMParentCtl3DChanged(TMessage& M);

  TWinControl* FParent = nullptr;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  TAlign FAlign = alNone;
  bool FVisible = true;
  bool FEnabled = true;
  TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  TControlState FControlState;
  std::unique_ptr<TFont> FFont;
  bool FParentFont = true;
  bool FSettingParentFont = false;
  TColor FColor = clWindow;
  bool FParentColor = true;
  bool FCtl3D = true;
  bool FParentCtl3D = true;
  std::string FHint;
  bool FShowHint = false;
  bool FParentShowHint = true;
  TCursor FCursor = crDefault;
  int FHelpContext = 0;
  TDragMode FDragMode = dmManual;
  TCursor FDragCursor = crDrag;
  TPopupMenu* FPopupMenu = nullptr;
  TNotifyEvent FOnClick;
  TNotifyEvent FOnDblClick;
  TMouseEvent FOnMouseDown;
  TMouseEvent FOnMouseUp;
  TMouseMoveEvent FOnMouseMove;
  TNotifyEvent FOnResize;
  TStartDragEvent FOnStartDrag;
  TDragOverEvent FOnDragOver;
  TDragDropEvent FOnDragDrop;
  TEndDragEvent FOnEndDrag;
  std::shared_ptr<TControl*> FAlive;
  TLiveGuard* FLiveGuards = nullptr;
};

// The control that holds the mouse capture: a windowed control holding its
// window's capture, or a graphic control whose parent holds it for it.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* Control);
// Told by a windowed control whose window lost the capture to someone
// else: a graphic child that held it through that window gets
// CM_CANCELMODE, so a press it was tracking ends.
void GraphicCaptureLost(TWinControl* Parent);

// Every control streams its place and size; the rest is declared here for
// the concrete classes to publish in their own tables.
template <>
struct Published<TControl> {
  using T = TControl;
  static constexpr auto Props =
      std::tuple{Prop<&T::GetLeft, &T::SetLeft>("Left"), Prop<&T::GetTop, &T::SetTop>("Top"),
                 Prop<&T::GetWidth, &T::SetWidth>("Width"), Prop<&T::GetHeight, &T::SetHeight>("Height")};
  static constexpr auto Declared =
      std::tuple{Prop<&T::GetAlign, &T::SetAlign>("Align", alNone),
                 Prop<&T::GetCaption, &T::SetCaption>("Caption"),
                 Prop<&T::GetColor, &T::SetColor>("Color").StoredWhen(&T::IsColorStored),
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
                 Prop<&T::GetVisible, &T::SetVisible>("Visible", true),
                 Prop<&T::GetOnClick, &T::SetOnClick>("OnClick"),
                 Prop<&T::GetOnDblClick, &T::SetOnDblClick>("OnDblClick"),
                 Prop<&T::GetOnDragDrop, &T::SetOnDragDrop>("OnDragDrop"),
                 Prop<&T::GetOnDragOver, &T::SetOnDragOver>("OnDragOver"),
                 Prop<&T::GetOnEndDrag, &T::SetOnEndDrag>("OnEndDrag"),
                 Prop<&T::GetOnMouseDown, &T::SetOnMouseDown>("OnMouseDown"),
                 Prop<&T::GetOnMouseMove, &T::SetOnMouseMove>("OnMouseMove"),
                 Prop<&T::GetOnMouseUp, &T::SetOnMouseUp>("OnMouseUp"),
                 Prop<&T::GetOnResize, &T::SetOnResize>("OnResize"),
                 Prop<&T::GetOnStartDrag, &T::SetOnStartDrag>("OnStartDrag")};
};

} // namespace platform
