/*
 * Gives each object a window of one shared class and finds the object again through a window
 * property. Handle makes the window on demand and registers the class if it is not known.
 * WindowProc then passes messages to the object's handler.
 */
#include "platform/controls/UtilityWindow.h"

#include "platform/core/Exceptions.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowData.h"

namespace platform {

namespace {

const char* const UtilityClass = "TPUtilWindow";
const char* const UtilityProp = "ZelmarUtility";

} // namespace

TUtilityWindow::~TUtilityWindow() {
  if (HandleAllocated()) {
    // Goes before DestroyWindow, so the messages sent during destruction no longer reach the
    // handler.
    RemoveProp(FHandle, UtilityProp);
    DestroyWindow(FHandle);
  }
}

bool TUtilityWindow::HandleAllocated() const { return FHandle && IsWindow(FHandle); }

HWND TUtilityWindow::Handle() {
  if (HandleAllocated()) return FHandle;
  WNDCLASS Class;
  if (!GetClassInfo(UtilityClass, Class)) {
    Class = WNDCLASS();
    Class.lpfnWndProc = &TUtilityWindow::WindowProc;
    Class.lpszClassName = UtilityClass;
    platform::RegisterClass(Class);
  }
  // A pop-up that is never shown: it takes no part in activation or focus.
  FHandle = CreateWindowEx(0, UtilityClass, "", WS_POPUP, 0, 0, 0, 0, nullptr);
  if (!FHandle) throw EInvalidOperation("Cannot create a utility window");
  // Messages sent while CreateWindowEx runs find no property yet and get the default treatment.
  SetProp(FHandle, UtilityProp, this);
  return FHandle;
}

LRESULT TUtilityWindow::WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  auto* Self = static_cast<TUtilityWindow*>(GetProp(Wnd, UtilityProp));
  if (!Self || !Self->FHandler) return DefWindowProc(Wnd, Msg, WParam, LParam);
  // A message given to the handler does not go on to DefWindowProc; its result is 0 unless the
  // handler sets one.
  TMessage M{Msg, WParam, LParam, 0};
  Self->FHandler(M);
  return M.Result;
}

} // namespace platform
