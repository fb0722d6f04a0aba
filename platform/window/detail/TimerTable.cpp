/*
 * Keeps timers in one unsorted list, told apart by window and id together. Callers pass in the
 * time, as nothing here reads a clock. NextDue picks a timer, and Rearm then schedules its next
 * period; Order, renewed at each setting and rearming, settles ties between equal due times.
 */
#include "platform/window/detail/TimerTable.h"

#include <algorithm>

namespace platform::detail {
namespace {

// The shortest period; shorter requests are raised to it, as classic.
constexpr UINT MinimumInterval = 10;

} // namespace

TTimer* TTimerTable::FindTimer(HWND Wnd, UINT_PTR Id) {
  auto It = std::find_if(FTimers.begin(), FTimers.end(), [&](const TTimer& T) { return T.Wnd == Wnd && T.Id == Id; });
  return It == FTimers.end() ? nullptr : &*It;
}

const TTimer* TTimerTable::FindTimer(HWND Wnd, UINT_PTR Id) const {
  return const_cast<TTimerTable*>(this)->FindTimer(Wnd, Id);
}

UINT_PTR TTimerTable::Set(HWND Wnd, UINT_PTR Id, UINT Interval, TIMERPROC Proc, std::uint64_t Now) {
  Interval = std::max(Interval, MinimumInterval);
  // Without a window, an id counts only if it names an existing timer. Asking for 7 when there is
  // no such timer gives the next thread id instead. With a window the id stands as given, even 0.
  if (!Wnd && (Id == 0 || !FindTimer(nullptr, Id))) Id = FNextThreadId++;
  TTimer* T = FindTimer(Wnd, Id);
  if (!T) {
    // Adding may move the whole list, so pointers from FindTimer or NextDue do not survive it.
    FTimers.push_back({});
    T = &FTimers.back();
    T->Wnd = Wnd;
    T->Id = Id;
  }
  T->Interval = Interval;
  T->Proc = Proc;
  // Setting an existing timer again restarts its period from Now.
  T->Due = Now + Interval;
  T->Order = FNextOrder++;
  return Id;
}

UINT_PTR TTimerTable::SetInternal(UINT Interval, std::function<void()> Callback, std::uint64_t Now) {
  TTimer T;
  // Internal and thread timers both have a null window, so only the far higher starting number
  // keeps their ids apart.
  T.Id = FNextInternalId++;
  T.Interval = std::max(Interval, MinimumInterval);
  T.Due = Now + T.Interval;
  T.Internal = std::move(Callback);
  T.Order = FNextOrder++;
  FTimers.push_back(std::move(T));
  return FTimers.back().Id;
}

bool TTimerTable::Kill(HWND Wnd, UINT_PTR Id) {
  return std::erase_if(FTimers, [&](const TTimer& T) { return T.Wnd == Wnd && T.Id == Id; }) > 0;
}

void TTimerTable::KillAllOf(HWND Wnd) {
  // A null Wnd would take every thread timer and internal timer with it.
  std::erase_if(FTimers, [&](const TTimer& T) { return T.Wnd == Wnd; });
}

const TTimer* TTimerTable::NextDue(std::uint64_t Now, const std::function<bool(const TTimer&)>& Accept) const {
  const TTimer* Best = nullptr;
  for (const TTimer& T : FTimers) {
    // Accept is asked only about timers already due.
    if (T.Due > Now || !Accept(T)) continue;
    if (!Best || T.Due < Best->Due || (T.Due == Best->Due && T.Order < Best->Order)) Best = &T;
  }
  return Best;
}

std::optional<std::uint64_t> TTimerTable::EarliestDue() const {
  std::optional<std::uint64_t> Result;
  for (const TTimer& T : FTimers)
    if (!Result || T.Due < *Result) Result = T.Due;
  return Result;
}

std::optional<std::uint64_t> TTimerTable::EarliestDueAfter(std::uint64_t Now) const {
  std::optional<std::uint64_t> Result;
  for (const TTimer& T : FTimers)
    if (T.Due > Now && (!Result || T.Due < *Result)) Result = T.Due;
  return Result;
}

void TTimerTable::Rearm(HWND Wnd, UINT_PTR Id, std::uint64_t Now) {
  TTimer* T = FindTimer(Wnd, Id);
  if (!T) return;
  T->Due += T->Interval;
  // With Due 1000 and Interval 100, a timer handled at 1030 is next due at 1100, keeping its
  // rhythm. Handled at 1250, 1100 is already past, so it becomes 1350.
  if (T->Due <= Now) T->Due = Now + T->Interval;
  // Among timers due together, the one that just fired goes last.
  T->Order = FNextOrder++;
}

bool TTimerTable::HasTimer(HWND Wnd, UINT_PTR Id, TIMERPROC Proc) const {
  const TTimer* T = FindTimer(Wnd, Id);
  return T && T->Proc == Proc;
}

void TTimerTable::Rebase(std::uint64_t OldNow, std::uint64_t NewNow) {
  for (TTimer& T : FTimers) {
    // The test keeps the unsigned subtraction from wrapping. Going from 5000 to 100, a timer due
    // at 5300 moves to 400, and one overdue since 4800 is due at 100, at once.
    std::uint64_t Remaining = T.Due > OldNow ? T.Due - OldNow : 0;
    T.Due = NewNow + Remaining;
  }
}

} // namespace platform::detail
