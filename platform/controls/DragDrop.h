#pragma once
// The one drag-and-drop operation of the process, driven by the source
// control's messages. TControl's BeginDrag/EndDrag/Dragging are the public
// face; TControl::WndProc offers every message to InterceptDragMessage
// first.
//
//   armed     BeginDrag(false), or a left press on a dmAutomatic control:
//             the press goes on as usual (selection, OnMouseDown); the
//             source keeps the mouse.
//     move past the threshold  -> dragging (OnStartDrag, then dsDragEnter)
//     release, EndDrag, cancel -> idle, no drag events: it was a click
//   dragging  BeginDrag(true), or armed and moved: the source holds the
//             capture and the cursor shows DragCursor over a target that
//             accepts, crNoDrop elsewhere.
//     move     dsDragLeave to the old target, dsDragEnter / dsDragMove to
//              the control under the pointer (its OnDragOver sets Accept)
//     release  OnDragDrop on an accepting target (else dsDragLeave), then
//              OnEndDrag on the source
//     Escape, cancel mode, losing the capture, EndDrag(false)
//              dsDragLeave, then OnEndDrag with no target
//
// The state is cleared before any handler of the end runs, so a handler
// may start another drag or free either control. Each control is held by
// its liveness token: a target or source freed by a handler is skipped.

#include "platform/controls/ControlTypes.h"

namespace platform {

class TControl;

namespace DragDrop {

void Begin(TControl& Source, bool Immediate, int Threshold);
void End(bool Drop);
// The source of the operation, armed or dragging; nullptr when idle.
TControl* Source();
bool Dragging();
// True when the message was the drag's and is not to be handled further.
bool InterceptDragMessage(TControl& Control, TMessage& Message);
// A control being destroyed leaves the operation (without events).
void ControlDestroyed(TControl& Control);

} // namespace DragDrop
} // namespace platform
