/*
 * Picks one source for each box's answer, then records the call with that answer before returning
 * it. The script queue, the handler and the log share one state object in the system instance, so
 * what the setters store affects the next box. The button table also serves the default answer,
 * keeping the two consistent.
 */
#include "platform/window/MessageBox.h"

#include "platform/window/WindowHost.h"
#include "platform/window/detail/SystemInstance.h"

namespace platform {
namespace {

detail::TMessageBoxState& State() { return detail::Sys().MessageBoxes; }

} // namespace

std::vector<int> MessageBoxButtons(UINT Type) {
  switch (Type & MB_TYPEMASK) {
  case MB_OKCANCEL: return {IDOK, IDCANCEL};
  case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
  case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
  case MB_YESNO: return {IDYES, IDNO};
  case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
  // Also takes type values not listed above, so the list is never empty and front() on it is
  // valid.
  default: return {IDOK};
  }
}

int DefaultMessageBoxAnswer(UINT Type) {
  const std::vector<int> Buttons = MessageBoxButtons(Type);
  // MB_YESNO | MB_DEFBUTTON2 gives 0x100 >> 8 = 1, so IDNO; with MB_DEFBUTTON3 the index 2 is out
  // of range and IDYES results.
  const std::size_t Index = (Type & MB_DEFMASK) >> 8;
  // A default past the last button falls back to the first, as classic.
  return Index < Buttons.size() ? Buttons[Index] : Buttons.front();
}

int MessageBox(HWND Owner, const std::string& Text, const std::string& Caption, UINT Type) {
  detail::TMessageBoxState& S = State();
  TMessageBoxCall Call{Owner, Text, Caption, Type, 0, false};
  if (!S.Script.empty()) {
    Call.Answer = S.Script.front();
    Call.Scripted = true;
    S.Script.pop_front();
  } else if (S.Handler) {
    // A copy: the handler may replace itself.
    TMessageBoxHandler Handler = S.Handler;
    Call.Answer = Handler(Call);
  } else if (GetWindowHost()) {
    Call.Answer = ShowMessageBoxWindow(Owner, Text, Caption, Type);
  } else {
    Call.Answer = DefaultMessageBoxAnswer(Type);
  }
  // Logged only once answered, so a box opened by the handler comes before the outer one.
  State().Log.push_back(Call);
  return Call.Answer;
}

void SetMessageBoxHandler(TMessageBoxHandler Handler) { State().Handler = std::move(Handler); }

void ScriptMessageBoxAnswer(int Answer) { State().Script.push_back(Answer); }

std::size_t PendingMessageBoxAnswers() { return State().Script.size(); }

// This is the live log, not a snapshot: a later box may reallocate it and invalidate references to
// its entries.
const std::vector<TMessageBoxCall>& MessageBoxLog() { return State().Log; }

void ClearMessageBoxLog() { State().Log.clear(); }

} // namespace platform
