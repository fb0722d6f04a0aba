#pragma once
// Typed views of the messages controls handle. Each wraps the TMessage it
// was made from, so a handler reads named fields and its Result goes back
// to the sender.

#include "platform/graphics/Colors.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/window/WinTypes.h"

#include <string>

namespace platform {

class TControl;

// The mouse messages: key flags in wParam, the client point in lParam.
struct TWMMouse {
  explicit TWMMouse(TMessage& M) : Msg(M.Msg), Keys(M.WParam), Pos(LParamToPoint(M.LParam)), Result(M.Result) {}
  UINT Msg;
  WPARAM Keys;
  TPoint Pos;
  LRESULT& Result;
};

// WM_KEYDOWN, WM_KEYUP, WM_CHAR: the key or character in wParam, which a
// handler may change (0 swallows it).
struct TWMKey {
  explicit TWMKey(TMessage& M) : Msg(M.Msg), CharCode(M.WParam), KeyData(M.LParam), Result(M.Result) {}
  UINT Msg;
  WPARAM& CharCode;
  LPARAM KeyData;
  LRESULT& Result;
};

struct TWMSetFocus {
  explicit TWMSetFocus(TMessage& M) : FocusedWnd(WParamToHandle(M.WParam)), Result(M.Result) {}
  HWND FocusedWnd; // the window that lost the focus
  LRESULT& Result;
};

struct TWMKillFocus {
  explicit TWMKillFocus(TMessage& M) : FocusedWnd(WParamToHandle(M.WParam)), Result(M.Result) {}
  HWND FocusedWnd; // the window taking the focus
  LRESULT& Result;
};

// WM_COMMAND from a child window: its id and notification code in wParam,
// its handle in lParam.
struct TWMCommand {
  explicit TWMCommand(TMessage& M)
      : ItemID(LOWORD(M.WParam)), NotifyCode(HIWORD(M.WParam)), Ctl(LParamToHandle(M.LParam)), Result(M.Result) {}
  WORD ItemID;
  WORD NotifyCode;
  HWND Ctl;
  LRESULT& Result;
};

// WM_DRAWITEM and WM_MEASUREITEM: the child's id in wParam, the record of
// the native class in lParam.
struct TWMOwnerItem {
  explicit TWMOwnerItem(TMessage& M) : CtlID(static_cast<UINT>(M.WParam)), Struct(M.LParam), Result(M.Result) {}
  UINT CtlID;
  LPARAM Struct;
  LRESULT& Result;
};
using TWMDrawItem = TWMOwnerItem;
using TWMMeasureItem = TWMOwnerItem;

struct TWMSetCursor {
  explicit TWMSetCursor(TMessage& M)
      : CursorWnd(WParamToHandle(M.WParam)), HitTest(static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(M.LParam)))),
        MouseMsg(HIWORD(static_cast<std::uintptr_t>(M.LParam))), Result(M.Result) {}
  HWND CursorWnd;
  SHORT HitTest;
  WORD MouseMsg;
  LRESULT& Result;
};

// WM_PAINT (wParam: a context to paint on instead of BeginPaint's) and
// WM_ERASEBKGND (wParam: the context).
struct TWMPaint {
  explicit TWMPaint(TMessage& M) : DC(reinterpret_cast<HDC>(M.WParam)), Result(M.Result) {}
  HDC DC;
  LRESULT& Result;
};
using TWMEraseBkgnd = TWMPaint;

// CM_CANCELMODE: the control being pressed in lParam.
struct TCMCancelMode {
  explicit TCMCancelMode(TMessage& M) : Sender(reinterpret_cast<TControl*>(M.LParam)), Result(M.Result) {}
  TControl* Sender;
  LRESULT& Result;
};
inline LPARAM ControlToLParam(const TControl* C) { return reinterpret_cast<LPARAM>(C); }
inline TControl* LParamToControl(LPARAM L) { return reinterpret_cast<TControl*>(L); }

// What CM_HINTSHOW offers the control under the pointer; the control may
// change any of it, and a non-zero result cancels the hint.
struct THintInfo {
  TControl* HintControl = nullptr;
  TPoint HintPos; // screen point of the hint window's top-left corner
  int HintMaxWidth = 0;
  TColor HintColor = clInfoBk;
  TRect CursorRect; // the hint stays while the pointer stays in here (client coordinates)
  TPoint CursorPos; // client coordinates
  int ReshowTimeout = 0;
  int HideTimeout = 0; // ms; 0 keeps the application's HintHidePause
  std::string HintStr; // the short part of the control's hint
};

// CM_HINTSHOW: lParam points to the THintInfo.
struct TCMHintShow {
  explicit TCMHintShow(TMessage& M) : HintInfo(reinterpret_cast<THintInfo*>(M.LParam)), Result(M.Result) {}
  THintInfo* HintInfo;
  LRESULT& Result;
};

} // namespace platform
