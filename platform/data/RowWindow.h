#pragma once
// The window of rows that TSQLiteDataSet and TPgDataSet keep around the
// current record (internal; not installed). A row is a struct with its Key
// and its Values. A move inside the window reads nothing; SlideWindow does
// a move past its edge: it reads the rows beyond the edge after (or
// before) the edge row's key, skipping what lies between, and keeps the
// near end of the old window only for a step of one over the edge, so a
// jump of any length costs one read plus the rows kept.

#include "platform/data/DataTypes.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <variant>

namespace platform::rows {

// About what a row holds in memory.
std::size_t RowBytes(const auto& Row) {
  std::size_t Bytes = 0;
  for (const TDataValue& V : Row.Values)
    Bytes += sizeof(TDataValue) + (std::holds_alternative<std::string>(V) ? std::get<std::string>(V).size() : 0);
  return Bytes;
}

// How many rows at one end of the window to keep: up to Half, and no more
// than Budget bytes' worth.
template <class It>
int RowsToKeep(It From, It To, int Half, std::size_t Budget) {
  int Count = 0;
  std::size_t Bytes = 0;
  for (It I = From; I != To && Count < Half && Bytes < Budget; ++I, ++Count) Bytes += RowBytes(*I);
  return Count;
}

// The window after a move to Target, an index outside [0, Window.size()):
// Behind, the rows before the new current one, and From, the new current
// one and the rows after it. After(key, skip, limit) and Before(key, skip,
// limit) read rows in key order after or before a key (Before's nearest
// last). False when no row lies there: the caller stands on the last (or
// first) record instead.
template <class TRows, class TAfter, class TBefore>
bool SlideWindow(TRows& Window, long long Target, int Half, std::size_t Budget, TAfter After, TBefore Before,
                 TRows& Behind, TRows& From) {
  const long long Size = static_cast<long long>(Window.size());
  if (Target >= Size) {
    const long long Beyond = Target - (Size - 1); // rows past the window's last
    From = After(Window.back().Key, Beyond - 1, Half + 1);
    if (From.empty()) return false;
    if (Beyond == 1) {
      const int Keep = RowsToKeep(Window.rbegin(), Window.rend(), Half, Budget);
      Behind.assign(std::make_move_iterator(Window.end() - Keep), std::make_move_iterator(Window.end()));
    } else
      Behind = Before(From.front().Key, 0, Half);
    return true;
  }
  const long long Beyond = -Target; // rows before the window's first
  Behind = Before(Window.front().Key, Beyond - 1, Half + 1);
  if (Behind.empty()) return false;
  TRows Ahead;
  if (Beyond == 1) {
    const int Keep = RowsToKeep(Window.begin(), Window.end(), Half, Budget);
    Ahead.assign(std::make_move_iterator(Window.begin()), std::make_move_iterator(Window.begin() + Keep));
  } else
    Ahead = After(Behind.back().Key, 0, Half);
  From.clear();
  From.push_back(std::move(Behind.back()));
  Behind.pop_back();
  From.insert(From.end(), std::make_move_iterator(Ahead.begin()), std::make_move_iterator(Ahead.end()));
  return true;
}

} // namespace platform::rows
