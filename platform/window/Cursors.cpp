/*
 * Turns cursor numbers into handles and back, and keeps the current cursor and the show counter. A
 * handle is the address of a row in one constant table, so nothing is allocated or freed and the
 * same shape gives the same handle. The current handle and the counter sit side by side in the
 * shared system state but do not touch each other: hiding the cursor does not change what
 * GetCursor returns.
 */
#include "platform/window/Cursors.h"

#include "platform/core/TypeInfoOf.h"
#include "platform/window/detail/SystemInstance.h"

#include <array>

namespace platform {
namespace {

// The arrow must stay the first row, because LoadCursor falls back on it. crSize shares its number
// with crSizeAll and so needs no row.
constexpr std::array<TCursorShape, 20> Shapes{{{crArrow, "arrow"},        {crCross, "cross"},
                                               {crIBeam, "ibeam"},        {crSizeNESW, "size_nesw"},
                                               {crSizeNS, "size_ns"},     {crSizeNWSE, "size_nwse"},
                                               {crSizeWE, "size_we"},     {crUpArrow, "up_arrow"},
                                               {crHourGlass, "wait"},     {crDrag, "drag"},
                                               {crNoDrop, "no_drop"},     {crHSplit, "hsplit"},
                                               {crVSplit, "vsplit"},      {crMultiDrag, "multi_drag"},
                                               {crSQLWait, "sql_wait"},   {crNo, "no"},
                                               {crAppStart, "app_start"}, {crHelp, "help"},
                                               {crHandPoint, "hand"},     {crSizeAll, "size_all"}}};

} // namespace

HCURSOR LoadCursor(TCursor Shape) {
  if (Shape == crNone) return nullptr;
  for (const TCursorShape& S : Shapes)
    if (S.Shape == Shape) return &S;
  return &Shapes[0];
}

TCursor CursorShape(HCURSOR Cursor) { return Cursor ? Cursor->Shape : crNone; }

HCURSOR SetCursor(HCURSOR Cursor) {
  detail::TCursorState& State = detail::Sys().Cursor;
  HCURSOR Previous = State.Current;
  State.Current = Cursor;
  return Previous;
}

HCURSOR GetCursor() { return detail::Sys().Cursor.Current; }

TCursor GetCursorShape() { return CursorShape(GetCursor()); }

const TTypeInfo& TypeInfoTraits<TCursor>::Get() {
  static const TTypeInfo Info = TypeInfoDetail::MakeOrdinal(tkInteger, "TCursor", otSWord, INT16_MIN, INT16_MAX);
  return Info;
}

// Hides and shows must be paired: from 0, two hides give -2, and one show only gets back to -1.
int ShowCursor(bool Show) {
  detail::TCursorState& State = detail::Sys().Cursor;
  State.ShowCount += Show ? 1 : -1;
  return State.ShowCount;
}

} // namespace platform
