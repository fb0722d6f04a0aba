#pragma once
// How a common dialog meets its user. Each Execute first asks the host:
// a script of answers queued beforehand (tests), else an installed
// handler (a host's automation); with neither, the dialog runs its real
// modal form, built from the platform's own controls. Every question is
// logged with what the dialog showed and the answer it got.
//
// An answer stands for what the user did in the dialog: cancelled, or
// confirmed with a typed name (or several), a filter, a colour, a font. The
// dialog then checks it as it checks input in its form; a refused name
// (a missing path, an overwrite declined) is reported in a message box and
// the host is asked again, as the user would try again. A script that has
// run dry by then cancels the dialog instead of showing the form, and so
// do 32 refusals in a row (a handler stuck on a bad name).

#include "platform/graphics/Colors.h"
#include "platform/graphics/GdiObjects.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum TDialogKind : std::uint8_t { dkOpen, dkSave, dkColor, dkFont };

struct TDialogAnswer {
  bool Confirmed = false;
  // File dialogs: the names as typed, relative to the dialog's folder or
  // absolute; more than one only where several may be chosen. FilterIndex
  // 0 keeps the dialog's filter; ReadOnly is the read-only check box.
  std::vector<std::string> Names;
  int FilterIndex = 0;
  bool ReadOnly = false;
  TColor Color = clBlack;
  std::string FontName;
  int FontSize = 0;
  TFontStyles FontStyle;

  static TDialogAnswer Cancel() { return {}; }
  static TDialogAnswer File(std::string Name, int FilterIndex = 0);
  static TDialogAnswer Files(std::vector<std::string> Names);
  static TDialogAnswer WithColor(TColor Value);
  static TDialogAnswer WithFont(std::string Name, int Size, TFontStyles Style = {});
};

// What the dialog showed when it asked, and the answer it got.
struct TDialogCall {
  TDialogKind Kind = dkOpen;
  std::string Title;
  std::string Folder;
  std::string FileName;
  std::string Filter;
  int FilterIndex = 1;
  bool MultiSelect = false;
  bool ShowHelp = false;
  bool ShowReadOnly = false;
  TColor Color = clBlack;
  std::string FontName;
  int FontSize = 0;
  TFontStyles FontStyle;
  // The dialog asked again after refusing the previous answer.
  bool Retry = false;

  TDialogAnswer Answer;
  bool Scripted = false;
};

using TDialogHandler = std::function<TDialogAnswer(const TDialogCall& Call)>;

void SetDialogHandler(TDialogHandler Handler);
// Queues the answer of the next question (first queued, first used).
void ScriptDialogAnswer(TDialogAnswer Answer);
std::size_t PendingDialogAnswers();
const std::vector<TDialogCall>& DialogLog();
void ClearDialogLog();
// Drops the script, the handler and the log.
void ResetDialogHost();

// For the dialogs: the host's answer to Call, logged; nullopt when the
// real form is to be shown (no script, no handler, not a retry).
std::optional<TDialogAnswer> AskDialogHost(const TDialogCall& Call);
// The form's answer, logged like the host's.
void LogDialogAnswer(const TDialogCall& Call, const TDialogAnswer& Answer);

} // namespace platform
