#pragma once
// The value types controls share: alignment, control style and state,
// mouse buttons and shift state, the input events, modal results and the
// parameters a windowed control creates its window from.

#include "platform/controls/ModalResult.h"
#include "platform/core/Delegate.h"
#include "platform/core/Set.h"
#include "platform/core/TypeInfoOf.h"
#include "platform/window/WinTypes.h"
#include "platform/window/WindowClass.h"

#include <cstdint>
#include <string>

namespace platform {

enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Classic order: the bits of a set stream by position.
enum TControlStyleItem : std::uint8_t {
  csAcceptsControls,
  csCaptureMouse,
  csDesignInteractive,
  csClickEvents,
  csFramed,
  csSetCaption,
  csOpaque,
  csDoubleClicks,
  csFixedWidth,
  csFixedHeight,
  csNoDesignVisible,
  csReplicatable,
  csNoStdEvents,
  csDisplayDragImage,
  csReflector,
  csActionClient,
  csMenuEvents,
};
using TControlStyle = TSet<TControlStyleItem, 17>;

enum TControlStateItem : std::uint8_t {
  csLButtonDown,
  csClicked,
  csPalette,
  csReadingState,
  csAlignmentNeeded,
  csFocusing,
  csCreating,
  csPaintCopy,
  csCustomPaint,
  csDestroyingHandle,
  csDocking,
};
using TControlState = TSet<TControlStateItem, 11>;

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

enum TShiftStateItem : std::uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem, 7>;

using TMouseEvent = TEvent<"TMouseEvent", void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TEvent<"TMouseMoveEvent", void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = TEvent<"TKeyEvent", void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = TEvent<"TKeyPressEvent", void(TObject* Sender, char& Key)>;

// Drag and drop. dmAutomatic starts a drag when a left press moves past the
// drag threshold; dmManual only through BeginDrag.
enum TDragMode : std::uint8_t { dmManual, dmAutomatic };
enum TDragState : std::uint8_t { dsDragEnter, dsDragLeave, dsDragMove };
// DragObject starts as nullptr; a handler may name another object to be
// the Source the targets see (it stays the handler's to free).
using TStartDragEvent = TEvent<"TStartDragEvent", void(TObject* Sender, TObject*& DragObject)>;
using TDragOverEvent =
    TEvent<"TDragOverEvent", void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = TEvent<"TDragDropEvent", void(TObject* Sender, TObject* Source, int X, int Y)>;
// Target is nullptr (and X, Y 0) when the drag ended without a drop.
using TEndDragEvent = TEvent<"TEndDragEvent", void(TObject* Sender, TObject* Target, int X, int Y)>;

// What CreateWnd makes the window from; CreateParams fills it in and
// descendants adjust it.
struct TCreateParams {
  std::string Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  HWND WndParent = nullptr;
  void* Param = nullptr;
  WNDCLASS WindowClass;
  std::string WinClassName;
};

// The shift state of a mouse message's key flags (MK_*), or of the key
// state now for key messages.
TShiftState MouseKeysToShiftState(WPARAM Keys);
TShiftState KeyboardStateToShiftState();

template <>
struct EnumInfo<TAlign> {
  static constexpr const char* Name = "TAlign";
  static constexpr const char* Values[] = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
};

template <>
struct EnumInfo<TDragMode> {
  static constexpr const char* Name = "TDragMode";
  static constexpr const char* Values[] = {"dmManual", "dmAutomatic"};
};

template <>
struct EnumInfo<TDragState> {
  static constexpr const char* Name = "TDragState";
  static constexpr const char* Values[] = {"dsDragEnter", "dsDragLeave", "dsDragMove"};
};

template <>
struct EnumInfo<TMouseButton> {
  static constexpr const char* Name = "TMouseButton";
  static constexpr const char* Values[] = {"mbLeft", "mbRight", "mbMiddle"};
};

template <>
struct EnumInfo<TShiftStateItem> {
  static constexpr const char* Name = "TShiftStateItem";
  static constexpr const char* Values[] = {"ssShift", "ssAlt", "ssCtrl", "ssLeft", "ssRight", "ssMiddle", "ssDouble"};
  static constexpr const char* SetName = "TShiftState";
};

} // namespace platform
