#pragma once
// TWinControl: a control with a window of its own, which can hold other
// controls and take the keyboard focus.
//
// The window is made on first use of Handle() from CreateParams, in a
// window class named after the control's class. CreateSubClass(Params,
// "BUTTON") builds on a native class: its procedure becomes the control's
// default procedure, which DefaultHandler calls for what the control does
// not handle itself. Every message of the window reaches WndProc.
//
// RecreateWnd (posted as CM_RECREATEWND) destroys the window and its
// children's windows and makes them again; DestroyWnd keeps the text and
// the bounds in the wrapper first, and descendants keep more in their own
// DestroyWnd/CreateWnd.
//
// A parent hands its children's notifications back to them: WM_COMMAND,
// WM_CTLCOLOR* (by the child's handle) and WM_DRAWITEM, WM_MEASUREITEM,
// WM_DELETEITEM, WM_COMPAREITEM (by the child's id) arrive at the child's
// control as CN_BASE + the message.

#include "platform/controls/Control.h"

#include <functional>
#include <vector>

namespace platform {

class TCustomForm;

class TWinControl : public TControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  // ---- the window
  HWND Handle();
  bool HandleAllocated() const { return FHandle != nullptr; }
  // The window if it exists; never makes one.
  HWND WindowHandle() const { return FHandle; }
  void HandleNeeded() { Handle(); }
  // The window a control without a parent control lives in.
  HWND GetParentWindow() const { return FParentWindow; }
  void SetParentWindow(HWND Value);
  // Posts CM_RECREATEWND; the window is made again when it is taken
  // (Perform(CM_RECREATEWND) does it at once).
  void RecreateWnd();
  // Destroys the window (and its children's) keeping the wrapper's state.
  void DestroyHandle();

  void SetParent(TWinControl* AParent) override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  TRect GetClientRect() const override;
  TPoint ClientOrigin() const override;
  bool Showing() const override;
  void SetClientSize(int AWidth, int AHeight);
  void SetClientWidth(int Value) { SetClientSize(Value, ClientHeight()); }
  void SetClientHeight(int Value) { SetClientSize(ClientWidth(), Value); }

  // ---- children: graphic and windowed together, in insertion order
  int ControlCount() const { return static_cast<int>(FControls.size()); }
  TControl* Controls(int Index) const;
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  bool ContainsControl(const TControl* Control) const;
  // The topmost visible child under a client point (enabled ones only
  // unless AllowDisabled); windowed ones too when AllowWindowed.
  TControl* ControlAtPos(TPoint Pos, bool AllowDisabled, bool AllowWindowed = false) const;
  // Sends the message to every child until one answers non-zero.
  void Broadcast(TMessage& Message);
  void NotifyControls(UINT Msg);

  // ---- alignment
  void DisableAlign() { ++FAlignLevel; }
  void EnableAlign();
  void Realign();

  // ---- focus and tab order
  virtual bool CanFocus() const;
  bool Focused() const;
  virtual void SetFocus();
  int GetTabOrder() const;
  void SetTabOrder(int Value);
  bool GetTabStop() const { return FTabStop; }
  void SetTabStop(bool Value);
  // The windowed children (and theirs), by tab order.
  void GetTabOrderList(std::vector<TWinControl*>& List);
  // The control after (or before) CurControl in tab order that can take
  // the focus (and has TabStop when CheckTabStop); nullptr when none.
  TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop, bool CheckParent) const;
  void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);

  // ---- painting
  void Invalidate() override;
  void Update() override;
  void Repaint() override;
  // Paints the graphic children on DC, in their order (the later on top).
  void PaintControls(HDC DC, TControl* First);

  // ---- key events
  const TKeyEvent& GetOnKeyDown() const { return FOnKeyDown; }
  void SetOnKeyDown(const TKeyEvent& Value) { FOnKeyDown = Value; }
  const TKeyEvent& GetOnKeyUp() const { return FOnKeyUp; }
  void SetOnKeyUp(const TKeyEvent& Value) { FOnKeyUp = Value; }
  const TKeyPressEvent& GetOnKeyPress() const { return FOnKeyPress; }
  void SetOnKeyPress(const TKeyPressEvent& Value) { FOnKeyPress = Value; }
  const TNotifyEvent& GetOnEnter() const { return FOnEnter; }
  void SetOnEnter(const TNotifyEvent& Value) { FOnEnter = Value; }
  const TNotifyEvent& GetOnExit() const { return FOnExit; }
  void SetOnExit(const TNotifyEvent& Value) { FOnExit = Value; }

  virtual void KeyDown(WORD& Key, TShiftState Shift);
  virtual void KeyUp(WORD& Key, TShiftState Shift);
  virtual void KeyPress(char& Key);

  void WndProc(TMessage& Message) override;
  void Dispatch(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;

  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

protected:
  virtual void CreateParams(TCreateParams& Params);
  void CreateSubClass(TCreateParams& Params, const std::string& ControlClassName);
  virtual void CreateWnd();
  virtual void CreateWindowHandle(const TCreateParams& Params);
  virtual void DestroyWnd();
  void CreateHandle();
  // Places the aligned children inside Rect (the client area at first).
  virtual void AlignControls(TControl* AControl, TRect& Rect);
  virtual void AdjustClientRect(TRect& Rect) { (void)Rect; }
  // The rows of a menu bar band in a top-level window's frame (a form's
  // menu) when the band is Width wide; 0 without one.
  virtual int MenuBandRows(int Width) const {
    (void)Width;
    return 0;
  }
  // Paints the window itself; the default leaves it to the default procedure.
  virtual void PaintWindow(HDC DC);
  void PaintHandler(TMessage& Message);
  // PaintWindow, then, while designed, the design grid over it.
  void PaintGround(HDC DC);
  std::string RealGetText() const override;
  void RealSetText(const std::string& Value) override;
  WNDPROC DefWndProc() const { return FDefWndProc; }
  TColor BrushColor() const;

private:
  friend LRESULT ControlWndProc(HWND, UINT, WPARAM, LPARAM);
  friend class TControl;

  // The window stops naming this control.
  static void DetachWindow(HWND Wnd);
  bool IsControlMouseMsg(TMessage& Message);
  bool ReflectToChild(TMessage& Message);
  // The window of a child control with the control identifier Id, wherever
  // that window lives.
  HWND ChildWindowWithId(int Id) const;
  bool HandleKeyDown(TMessage& Message);
  bool HandleKeyUp(TMessage& Message);
  bool HandleChar(TMessage& Message);
  void UpdateBoundsFromWindow();
  // The frame's width and height of this control as a top-level window.
  TSize TopLevelFrame() const;
  void SendFont(bool Redraw);
  // Puts a new child window where its control stands in the parent's list:
  // a later control lies over an earlier one, as graphic controls paint,
  // whatever order the windows are made in.
  void StackAmongSiblings();
  void AlignOne(TAlign Align, TRect& Rect);
  void WMPaint(TMessage& M);
  void WMEraseBkgnd(TMessage& M);
  void WMSetCursor(TMessage& M);
  void WMSetFocus(TMessage& M);
  void WMKillFocus(TMessage& M);
  void WMSize(TMessage& M);
  void WMWindowPosChanged(TMessage& M);
  void WMNCDestroy(TMessage& M);
  void CMRecreateWnd(TMessage& M);
  void CMDialogKey(TMessage& M);
  void CMFontChanged(TMessage& M);
  void CMColorChanged(TMessage& M);
  void CMEnabledChanged(TMessage& M);
  void CMVisibleChanged(TMessage& M);
  void CMShowHintChanged(TMessage& M);
  void CMCtl3DChanged(TMessage& M);

  HWND FHandle = nullptr;
  HWND FParentWindow = nullptr;
  WNDPROC FDefWndProc = nullptr;
  std::vector<TControl*> FControls;
  std::vector<TWinControl*> FTabList;
  bool FTabStop = false;
  int FPendingTabOrder = -1; // a tab order set before the control had a parent
  int FAlignLevel = 0;
  bool FAligning = false;
  bool FRealignPending = false;
  TKeyEvent FOnKeyDown;
  TKeyEvent FOnKeyUp;
  TKeyPressEvent FOnKeyPress;
  TNotifyEvent FOnEnter;
  TNotifyEvent FOnExit;
};

// The window procedure of every window this library makes.
LRESULT ControlWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
// The control of a window made by this library, or nullptr.
TWinControl* FindControl(HWND Wnd);
// The form a control lies in (its top-level form), or nullptr.
TCustomForm* GetParentForm(const TControl* Control);
// The deepest control under a screen point, graphic controls included.
TControl* FindDragTarget(TPoint Pos, bool AllowDisabled);

template <>
struct Published<TWinControl> {
  using T = TWinControl;
  static constexpr auto Declared = std::tuple{
      Prop<&T::GetTabOrder, &T::SetTabOrder>("TabOrder", -1),  Prop<&T::GetTabStop, &T::SetTabStop>("TabStop", false),
      Prop<&T::GetOnEnter, &T::SetOnEnter>("OnEnter"),         Prop<&T::GetOnExit, &T::SetOnExit>("OnExit"),
      Prop<&T::GetOnKeyDown, &T::SetOnKeyDown>("OnKeyDown"),   Prop<&T::GetOnKeyUp, &T::SetOnKeyUp>("OnKeyUp"),
      Prop<&T::GetOnKeyPress, &T::SetOnKeyPress>("OnKeyPress")};
};

} // namespace platform
