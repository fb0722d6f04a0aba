#pragma once
// The whole windowing system in one include. Everything runs on the GUI
// thread; nothing here may be called from another.
//
// Where things are:
//   WinTypes, Messages, Styles, VirtualKeys   values, message numbers, bits
//   WindowClass                               classes and their procedures
//   Window, WindowPos, WindowData             the tree, placing, window data
//   Dispatch, MessageSpy                      procedures, subclassing, spies
//   MessageLoop, Clock, Timers                queue, loops, waiting, timers
//   Input, KeyState, KeyboardLayout           input entry points, key state
//   Focus, Capture, Caret, Cursors            who gets keys and the mouse
//   Painting, ScrollBars                      invalid areas, contexts, bars
//   Screen, SystemMetrics                     the composed screen, metrics
//   MessageBox, Beep                          answered boxes, logged beeps
//   WindowSystem                              resetting it all (tests)
// detail/ holds the state behind these (records, table, queue, timers,
// surfaces) and the parts that turn input into messages and draw frames.

#include "platform/window/Beep.h"
#include "platform/window/Capture.h"
#include "platform/window/Caret.h"
#include "platform/window/Clock.h"
#include "platform/window/Cursors.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Focus.h"
#include "platform/window/Input.h"
#include "platform/window/KeyState.h"
#include "platform/window/KeyboardLayout.h"
#include "platform/window/MenuBar.h"
#include "platform/window/MessageBox.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/MessageSpy.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Screen.h"
#include "platform/window/ScrollBars.h"
#include "platform/window/Styles.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/Timers.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WinTypes.h"
#include "platform/window/Window.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowData.h"
#include "platform/window/WindowPos.h"
#include "platform/window/WindowSystem.h"
