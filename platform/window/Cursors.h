#pragma once
// Mouse cursor shapes. A control names its cursor with a TCursor number
// (crArrow, crHSplit, ...); the system shows a cursor handle. A handle
// names one of the standard shapes, which a host maps to its own pointers
// by their names; the headless system only records which one is current.

#include "platform/window/WinTypes.h"

#include <cstdint>

namespace platform {

inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNone = -1;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crUpArrow = -10;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crDrag = -12;
inline constexpr TCursor crNoDrop = -13;
inline constexpr TCursor crHSplit = -14;
inline constexpr TCursor crVSplit = -15;
inline constexpr TCursor crMultiDrag = -16;
inline constexpr TCursor crSQLWait = -17;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crAppStart = -19;
inline constexpr TCursor crHelp = -20;
inline constexpr TCursor crHandPoint = -21;
inline constexpr TCursor crSizeAll = -22;
inline constexpr TCursor crSize = -22;

// The handle of a shape. crDefault gives the arrow, crNone no cursor
// (nullptr); a number that names no standard shape gives the arrow too.
HCURSOR LoadCursor(TCursor Shape);
// The shape a handle shows; crNone for nullptr.
TCursor CursorShape(HCURSOR Cursor);

// The cursor shown now; SetCursor returns the one shown before.
HCURSOR SetCursor(HCURSOR Cursor);
HCURSOR GetCursor();
// The shape of the cursor shown now (crNone while none is).
TCursor GetCursorShape();

// Hides (false) or shows (true) the cursor by a counter; the cursor shows
// while the counter is 0 or more. Returns the new counter.
int ShowCursor(bool Show);

} // namespace platform
