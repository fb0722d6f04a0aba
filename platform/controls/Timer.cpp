/*
 * Runs a window timer on a hidden window and turns its WM_TIMER messages into OnTimer. The setters
 * and Loaded go through UpdateTimer, which kills a running timer and sets a new one if the
 * settings still call for it.
 */
#include "platform/controls/Timer.h"

#include "platform/window/Messages.h"
#include "platform/window/Timers.h"

namespace platform {

namespace {

constexpr UINT_PTR TimerId = 1;

} // namespace

const TClassInfo& TTimer::ClassInfo() { return ClassInfoOf<TTimer, TComponent>("TTimer"); }

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), FWindow([this](TMessage& M) { WndProc(M); }) {}

TTimer::~TTimer() {
  if (FWindow.HandleAllocated()) KillTimer(FWindow.Handle(), TimerId);
}

void TTimer::UpdateTimer() {
  if (FWindow.HandleAllocated()) KillTimer(FWindow.Handle(), TimerId);
  // A designed timer keeps its settings but never ticks.
  if (ComponentState().Contains(csLoading) || ComponentState().Contains(csDesigning)) return;
  // Handle() makes the window on first need, so a timer that is not set costs none.
  if (FEnabled && FInterval != 0 && FOnTimer) SetTimer(FWindow.Handle(), TimerId, FInterval, nullptr);
}

void TTimer::SetEnabled(bool Value) {
  if (FEnabled == Value) return;
  FEnabled = Value;
  UpdateTimer();
}

void TTimer::SetInterval(std::uint32_t Value) {
  if (FInterval == Value) return;
  FInterval = Value;
  UpdateTimer();
}

void TTimer::SetOnTimer(const TNotifyEvent& Value) {
  FOnTimer = Value;
  UpdateTimer();
}

void TTimer::Loaded() {
  // The base goes first: UpdateTimer does nothing while csLoading is set.
  TComponent::Loaded();
  UpdateTimer();
}

void TTimer::Timer() {
  if (FOnTimer) FOnTimer(this);
}

void TTimer::WndProc(TMessage& Message) {
  if (Message.Msg == WM_TIMER && Message.WParam == TimerId) Timer();
}

} // namespace platform
