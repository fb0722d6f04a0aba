#pragma once
// Message boxes. In tests a script of answers queued beforehand answers
// them; else an installed handler; else, while a host shows the system on a
// real display, a real modal window (ShowMessageBoxWindow) that a person
// answers. Every box is logged with its text, caption, flags and answer.
// Headless, with neither script nor handler, a box is answered by its
// default button, as if Enter had been pressed, and logged as unscripted.

#include "platform/window/WinTypes.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {

inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_OKCANCEL = 0x00000001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
inline constexpr UINT MB_YESNOCANCEL = 0x00000003;
inline constexpr UINT MB_YESNO = 0x00000004;
inline constexpr UINT MB_RETRYCANCEL = 0x00000005;
inline constexpr UINT MB_ICONHAND = 0x00000010;
inline constexpr UINT MB_ICONERROR = 0x00000010;
inline constexpr UINT MB_ICONSTOP = 0x00000010;
inline constexpr UINT MB_ICONQUESTION = 0x00000020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
inline constexpr UINT MB_ICONWARNING = 0x00000030;
inline constexpr UINT MB_ICONASTERISK = 0x00000040;
inline constexpr UINT MB_ICONINFORMATION = 0x00000040;
inline constexpr UINT MB_DEFBUTTON1 = 0x00000000;
inline constexpr UINT MB_DEFBUTTON2 = 0x00000100;
inline constexpr UINT MB_DEFBUTTON3 = 0x00000200;
inline constexpr UINT MB_APPLMODAL = 0x00000000;
inline constexpr UINT MB_SYSTEMMODAL = 0x00001000;
inline constexpr UINT MB_TASKMODAL = 0x00002000;
inline constexpr UINT MB_TYPEMASK = 0x0000000F;
inline constexpr UINT MB_ICONMASK = 0x000000F0;
inline constexpr UINT MB_DEFMASK = 0x00000F00;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

int MessageBox(HWND Owner, const std::string& Text, const std::string& Caption, UINT Type);

void SetMessageBoxHandler(TMessageBoxHandler Handler);

// The box as a window of the system: the icon the type names and the
// text, wrapped, over a row of BUTTON windows, centred over the owner's
// top-level window (no owner: the active window; none: the screen), which
// is disabled until the box is answered. It runs its own
// loop: a button's click, Enter (the focused button, else the default),
// Escape or the close box (Cancel where there is one, OK when alone), a
// button's underlined letter. Tab and the arrows move between the buttons.
// A quit request ends it with the default answer and stays queued.
int ShowMessageBoxWindow(HWND Owner, const std::string& Text, const std::string& Caption, UINT Type);
// Queues the answer of the next box (first queued, first used).
void ScriptMessageBoxAnswer(int Answer);
std::size_t PendingMessageBoxAnswers();
const std::vector<TMessageBoxCall>& MessageBoxLog();
void ClearMessageBoxLog();

// The buttons a box of the given type shows, left to right, and the answer
// of its default button.
std::vector<int> MessageBoxButtons(UINT Type);
int DefaultMessageBoxAnswer(UINT Type);

} // namespace platform
