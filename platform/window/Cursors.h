#pragma once
// Mouse cursor shapes. A control names its cursor with a TCursor number
// (crArrow, crHSplit, ...); the system shows a cursor handle. A handle
// names one of the standard shapes, which a host maps to its own pointers
// by their names; the headless system only records which one is current.

#include "platform/window/WinTypes.h"

#include <cstdint>

namespace platform {

inline constexpr TCursor crDefault = TCursor(0);
inline constexpr TCursor crNone = TCursor(-1);
inline constexpr TCursor crArrow = TCursor(-2);
inline constexpr TCursor crCross = TCursor(-3);
inline constexpr TCursor crIBeam = TCursor(-4);
inline constexpr TCursor crSizeNESW = TCursor(-6);
inline constexpr TCursor crSizeNS = TCursor(-7);
inline constexpr TCursor crSizeNWSE = TCursor(-8);
inline constexpr TCursor crSizeWE = TCursor(-9);
inline constexpr TCursor crUpArrow = TCursor(-10);
inline constexpr TCursor crHourGlass = TCursor(-11);
inline constexpr TCursor crDrag = TCursor(-12);
inline constexpr TCursor crNoDrop = TCursor(-13);
inline constexpr TCursor crHSplit = TCursor(-14);
inline constexpr TCursor crVSplit = TCursor(-15);
inline constexpr TCursor crMultiDrag = TCursor(-16);
inline constexpr TCursor crSQLWait = TCursor(-17);
inline constexpr TCursor crNo = TCursor(-18);
inline constexpr TCursor crAppStart = TCursor(-19);
inline constexpr TCursor crHelp = TCursor(-20);
inline constexpr TCursor crHandPoint = TCursor(-21);
inline constexpr TCursor crSizeAll = TCursor(-22);
inline constexpr TCursor crSize = TCursor(-22);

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

// Type information of TCursor: a 16-bit integer type named "TCursor", so
// that a cursor property is told from other small integers. It has no
// named values, so form files store cursors as numbers.
struct TTypeInfo;
template <class V>
struct TypeInfoTraits;
template <>
struct TypeInfoTraits<TCursor> {
  static const TTypeInfo& Get();
};

// Hides (false) or shows (true) the cursor by a counter; the cursor shows
// while the counter is 0 or more. Returns the new counter.
int ShowCursor(bool Show);

} // namespace platform
