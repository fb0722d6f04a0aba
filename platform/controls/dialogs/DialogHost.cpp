/*
 * Decides who answers a common dialog and keeps a log of the questions. Script, handler and log
 * live in one process-wide state that the free functions here read and change. AskDialogHost takes
 * the first scripted answer, else calls the handler; without either it cancels a retry or returns
 * nullopt. After nullopt the caller runs its own form and hands the result to LogDialogAnswer, so
 * both paths end in the same log.
 */
#include "platform/controls/dialogs/DialogHost.h"

#include <deque>

namespace platform {
namespace {

struct THostState {
  std::deque<TDialogAnswer> Script;
  TDialogHandler Handler;
  std::vector<TDialogCall> Log;
};

// Dialogs run on the GUI thread only, like the windows they make.
THostState& State() {
  // Built on the first call and kept until the program ends, so script, handler and log outlive
  // the dialogs that use them.
  static THostState Instance;
  return Instance;
}

} // namespace

TDialogAnswer TDialogAnswer::File(std::string Name, int FilterIndex) {
  TDialogAnswer A;
  A.Confirmed = true;
  A.Names.push_back(std::move(Name));
  A.FilterIndex = FilterIndex;
  return A;
}

// FilterIndex stays 0 here, which keeps the dialog's own filter.
TDialogAnswer TDialogAnswer::Files(std::vector<std::string> Names) {
  TDialogAnswer A;
  A.Confirmed = true;
  A.Names = std::move(Names);
  return A;
}

TDialogAnswer TDialogAnswer::WithColor(TColor Value) {
  TDialogAnswer A;
  A.Confirmed = true;
  A.Color = Value;
  return A;
}

TDialogAnswer TDialogAnswer::WithFont(std::string Name, int Size, TFontStyles Style) {
  TDialogAnswer A;
  A.Confirmed = true;
  A.FontName = std::move(Name);
  A.FontSize = Size;
  A.FontStyle = Style;
  return A;
}

void SetDialogHandler(TDialogHandler Handler) { State().Handler = std::move(Handler); }

void ScriptDialogAnswer(TDialogAnswer Answer) { State().Script.push_back(std::move(Answer)); }

std::size_t PendingDialogAnswers() { return State().Script.size(); }

const std::vector<TDialogCall>& DialogLog() { return State().Log; }

void ClearDialogLog() { State().Log.clear(); }

void ResetDialogHost() {
  State().Script.clear();
  State().Handler = nullptr;
  State().Log.clear();
}

std::optional<TDialogAnswer> AskDialogHost(const TDialogCall& Call) {
  THostState& S = State();
  TDialogCall Logged = Call;
  if (!S.Script.empty()) {
    // The answer is moved out before pop_front destroys the slot it came from.
    Logged.Answer = std::move(S.Script.front());
    Logged.Scripted = true;
    S.Script.pop_front();
  } else if (S.Handler) {
    // A copy: the handler may replace itself.
    TDialogHandler Handler = S.Handler;
    Logged.Answer = Handler(Call);
  } else if (Call.Retry) {
    // A retry never falls through to the real form: once the script is empty and no handler is
    // set, the repeated question ends as cancelled.
    Logged.Answer = TDialogAnswer::Cancel();
  } else {
    // Nothing is logged on this path, as there is no answer yet; LogDialogAnswer adds the entry
    // after the form has closed.
    return std::nullopt;
  }
  State().Log.push_back(Logged);
  return Logged.Answer;
}

void LogDialogAnswer(const TDialogCall& Call, const TDialogAnswer& Answer) {
  TDialogCall Logged = Call;
  Logged.Answer = Answer;
  State().Log.push_back(std::move(Logged));
}

} // namespace platform
