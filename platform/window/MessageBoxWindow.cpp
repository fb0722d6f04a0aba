// The message box as a real modal window: the text over a row of the
// system's own BUTTON windows, so it is drawn like every other window.
#include "platform/window/MessageBox.h"

#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Focus.h"
#include "platform/window/KeyState.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Screen.h"
#include "platform/window/Styles.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowData.h"
#include "platform/window/WindowPos.h"
#include "platform/window/native/ButtonConsts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace platform {
namespace {

const char* const BoxClass = "ZelmarMessageBox";

constexpr int Margin = 12;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;
constexpr int ButtonGap = 6;
constexpr int MinTextWidth = 120;
constexpr int MaxTextWidth = 420;
constexpr int IconSize = 32;

const char* ButtonCaption(int Id) {
  switch (Id) {
  case IDOK: return "OK";
  case IDCANCEL: return "Cancel";
  case IDABORT: return "&Abort";
  case IDRETRY: return "&Retry";
  case IDIGNORE: return "&Ignore";
  case IDYES: return "&Yes";
  case IDNO: return "&No";
  default: return "";
  }
}

bool HasIcon(UINT Type) {
  const UINT Icon = Type & MB_ICONMASK;
  return Icon == MB_ICONERROR || Icon == MB_ICONQUESTION || Icon == MB_ICONWARNING || Icon == MB_ICONINFORMATION;
}

// The classic icons, drawn: a red disc with a white cross (error), a white
// disc with a blue question mark or letter i, a yellow triangle with a
// black exclamation mark; each outlined in black.
void DrawIcon(HDC DC, UINT Type, TPoint At) {
  const UINT Icon = Type & MB_ICONMASK;
  const bool Triangle = Icon == MB_ICONWARNING;
  const TColor Fill = Icon == MB_ICONERROR ? clRed : Triangle ? clYellow : clWhite;
  const TColor Mark = Icon == MB_ICONERROR ? clWhite : Triangle ? clBlack : clBlue;
  const char* Glyph = Icon == MB_ICONERROR ? "X" : Triangle ? "!" : Icon == MB_ICONQUESTION ? "?" : "i";
  // Twice the coordinates, so the pixel centres are whole numbers.
  auto Inside = [&](int X, int Y) {
    if (X < 0 || Y < 0 || X >= IconSize || Y >= IconSize) return false;
    const int Cx = 2 * X + 1 - IconSize, Cy = 2 * Y + 1 - IconSize;
    if (Triangle) return 2 * std::abs(Cx) <= 2 * Y + 1 + 1; // apex at the top
    return Cx * Cx + Cy * Cy <= IconSize * IconSize;
  };
  for (int Y = 0; Y < IconSize; ++Y)
    for (int X = 0; X < IconSize; ++X) {
      if (!Inside(X, Y)) continue;
      const bool Rim = !Inside(X - 1, Y) || !Inside(X + 1, Y) || !Inside(X, Y - 1) || !Inside(X, Y + 1);
      DC->SetPixel(At.X + X, At.Y + Y, Rim ? clBlack : Fill);
    }
  TLogFont F;
  F.Height = -20;
  F.Style = TFontStyles{fsBold};
  DC->SelectFont(F);
  SetBkMode(DC, TRANSPARENT);
  SetTextColor(DC, Mark);
  TRect Cell = Bounds(At.X, At.Y + (Triangle ? 6 : 0), IconSize, IconSize - (Triangle ? 6 : 0));
  DrawText(DC, Glyph, Cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// What the box's window keeps while it runs (one box at a time per box
// window; boxes may nest, each with its own).
struct TBox {
  std::string Text;
  TRect TextRect;
  UINT Type = 0;
  int Answer = 0;
  std::vector<int> Buttons;
};

TBox* BoxOf(HWND Wnd) { return reinterpret_cast<TBox*>(GetWindowLongPtr(Wnd, GWLP_USERDATA)); }

// Escape and the close box answer Cancel where there is one, and OK in a
// box with OK alone; other boxes cannot be closed so.
int CancelAnswer(const std::vector<int>& Buttons) {
  if (std::find(Buttons.begin(), Buttons.end(), IDCANCEL) != Buttons.end()) return IDCANCEL;
  if (Buttons.size() == 1 && Buttons[0] == IDOK) return IDOK;
  return 0;
}

LRESULT BoxProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  TBox* Box = BoxOf(Wnd);
  switch (Msg) {
  case WM_PAINT: {
    PAINTSTRUCT Ps;
    HDC DC = BeginPaint(Wnd, Ps);
    if (Box) {
      if (HasIcon(Box->Type)) DrawIcon(DC, Box->Type, {Margin, Margin});
      DC->SelectFont(TLogFont{});
      SetBkMode(DC, TRANSPARENT);
      SetTextColor(DC, GetSysColor(COLOR_WINDOWTEXT));
      TRect R = Box->TextRect;
      DrawText(DC, Box->Text, R, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    }
    EndPaint(Wnd, Ps);
    return 0;
  }
  case WM_COMMAND:
    if (Box && HIWORD(WParam) == BN_CLICKED) {
      const int Id = LOWORD(WParam);
      if (std::find(Box->Buttons.begin(), Box->Buttons.end(), Id) != Box->Buttons.end()) Box->Answer = Id;
    }
    return 0;
  case WM_CLOSE:
    if (Box && !Box->Answer) Box->Answer = CancelAnswer(Box->Buttons);
    return 0;
  default: return DefWindowProc(Wnd, Msg, WParam, LParam);
  }
}

void RegisterBoxClass() {
  WNDCLASS Existing;
  if (GetClassInfo(BoxClass, Existing)) return;
  WNDCLASS C;
  C.lpfnWndProc = BoxProc;
  C.hbrBackground = clBtnFace;
  C.hCursor = LoadCursor(crArrow);
  C.lpszClassName = BoxClass;
  RegisterSystemClass(C);
}

// The box's keys: Enter presses the focused button (the default one when
// the focus is elsewhere), Escape cancels, Tab and the arrows move along
// the buttons, a button's underlined letter presses it. True when taken.
bool BoxKey(HWND Wnd, TBox& Box, const MSG& M) {
  if (M.hwnd != Wnd && !IsChild(Wnd, M.hwnd)) return false;
  std::vector<HWND> Buttons;
  for (int Id : Box.Buttons) Buttons.push_back(GetDlgItem(Wnd, Id));
  const auto Focused = std::find(Buttons.begin(), Buttons.end(), GetFocus());
  if (M.message == WM_KEYDOWN) {
    switch (M.wParam) {
    case VK_RETURN:
      if (Focused != Buttons.end())
        Box.Answer = GetDlgCtrlID(*Focused);
      else
        Box.Answer = Box.Buttons.front();
      return true;
    case VK_ESCAPE:
      if (const int Cancel = CancelAnswer(Box.Buttons)) Box.Answer = Cancel;
      return true;
    case VK_TAB:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
      const bool Back = M.wParam == VK_LEFT || M.wParam == VK_UP || (M.wParam == VK_TAB && GetKeyState(VK_SHIFT) < 0);
      const std::size_t N = Buttons.size();
      std::size_t I = Focused == Buttons.end() ? 0 : static_cast<std::size_t>(Focused - Buttons.begin());
      I = Back ? (I + N - 1) % N : (I + 1) % N;
      SetFocus(Buttons[I]);
      return true;
    }
    default: return false;
    }
  }
  if (M.message == WM_CHAR || M.message == WM_SYSCHAR) {
    if (M.wParam > 0x7F) return false;
    const int Letter = std::tolower(static_cast<int>(M.wParam));
    for (int Id : Box.Buttons) {
      const char* Amp = std::strchr(ButtonCaption(Id), '&');
      if (Amp && std::tolower(static_cast<unsigned char>(Amp[1])) == Letter) {
        Box.Answer = Id;
        return true;
      }
    }
    return M.message == WM_CHAR;
  }
  return false;
}

// Where the box's parts go: the text, the client area, the frame on the
// screen.
struct TBoxLayout {
  int ClientW = 0;
  int ClientH = 0;
  int RowWidth = 0;
  TRect Frame; // screen coordinates
};

constexpr DWORD BoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD BoxExStyle = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST;

// Sets the box's text rectangle and says where the rest goes.
TBoxLayout LayOutBox(TBox& Box, HWND OwnerRoot) {
  TBoxLayout L;
  // The text's size, wrapped at a readable width.
  TRect Measure = Bounds(0, 0, MaxTextWidth, 0);
  HDC DC = GetDC(nullptr);
  DC->SelectFont(TLogFont{});
  DrawText(DC, Box.Text.empty() ? std::string(" ") : Box.Text, Measure,
           DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  ReleaseDC(nullptr, DC);
  const int Count = static_cast<int>(Box.Buttons.size());
  L.RowWidth = Count * ButtonWidth + (Count - 1) * ButtonGap;
  // The icon stands left of the text, which is centred on it when short.
  const int IconSpace = HasIcon(Box.Type) ? IconSize + Margin : 0;
  const int TextWidth = std::max({Measure.Width(), MinTextWidth, L.RowWidth - IconSpace});
  const int TextHeight = std::max(Measure.Height(), IconSpace ? IconSize : 0);
  const int TextTop = Margin + (TextHeight - Measure.Height()) / 2;
  Box.TextRect = Bounds(Margin + IconSpace, TextTop, TextWidth, Measure.Height());
  L.ClientW = IconSpace + TextWidth + 2 * Margin;
  L.ClientH = Margin + TextHeight + Margin + ButtonHeight + Margin;

  TRect Frame = Bounds(0, 0, L.ClientW, L.ClientH);
  AdjustWindowRectEx(Frame, BoxStyle, false, BoxExStyle);
  // Centred over the owner, or the screen, and kept on the screen.
  const TSize Screen = GetScreenSize();
  TRect Over = Bounds(0, 0, Screen.cx, Screen.cy);
  if (OwnerRoot) GetWindowRect(OwnerRoot, Over);
  int X = Over.Left + (Over.Width() - Frame.Width()) / 2;
  int Y = Over.Top + (Over.Height() - Frame.Height()) / 2;
  X = std::clamp(X, 0, std::max(0, Screen.cx - Frame.Width()));
  Y = std::clamp(Y, 0, std::max(0, Screen.cy - Frame.Height()));
  L.Frame = Bounds(X, Y, Frame.Width(), Frame.Height());
  return L;
}

// The row of buttons, centred along the bottom; returns the default one.
HWND CreateBoxButtons(HWND Wnd, const TBox& Box, const TBoxLayout& L, int Default) {
  int Left = (L.ClientW - L.RowWidth) / 2;
  HWND DefaultButton = nullptr;
  for (int Id : Box.Buttons) {
    const DWORD Kind = Id == Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    HWND B =
        CreateWindowEx(0, "BUTTON", ButtonCaption(Id), WS_CHILD | WS_VISIBLE | WS_TABSTOP | Kind, Left,
                       L.ClientH - Margin - ButtonHeight, ButtonWidth, ButtonHeight, Wnd, static_cast<UINT_PTR>(Id));
    if (Id == Default) DefaultButton = B;
    Left += ButtonWidth + ButtonGap;
  }
  return DefaultButton;
}

// Runs until the box is answered or gone. A quit ends it too: the program
// is ending, the box gives its default answer and the quit is reposted for
// the outer loop.
void RunBox(HWND Wnd, TBox& Box, std::optional<int>& QuitCode) {
  MSG M;
  while (!Box.Answer && IsWindow(Wnd)) {
    if (!GetMessage(M, nullptr, 0, 0)) {
      QuitCode = static_cast<int>(M.wParam);
      return;
    }
    if (BoxKey(Wnd, Box, M)) continue;
    TranslateMessage(M);
    DispatchMessage(M);
  }
}

} // namespace

int ShowMessageBoxWindow(HWND Owner, const std::string& Text, const std::string& Caption, UINT Type) {
  RegisterBoxClass();
  TBox Box;
  Box.Text = Text;
  Box.Type = Type;
  Box.Buttons = MessageBoxButtons(Type);
  HWND OwnerRoot = Owner ? GetAncestor(Owner, GA_ROOT) : GetActiveWindow();
  const TBoxLayout L = LayOutBox(Box, OwnerRoot);

  HWND Wnd = CreateWindowEx(BoxExStyle, BoxClass, Caption, BoxStyle, L.Frame.Left, L.Frame.Top, L.Frame.Width(),
                            L.Frame.Height(), OwnerRoot, 0, nullptr);
  if (!Wnd) return DefaultMessageBoxAnswer(Type);
  SetWindowLongPtr(Wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&Box));
  const int Default = DefaultMessageBoxAnswer(Type);
  HWND DefaultButton = CreateBoxButtons(Wnd, Box, L, Default);

  // Modal: the owner takes no input until the box is answered.
  const bool OwnerWasEnabled = OwnerRoot && IsWindowEnabled(OwnerRoot);
  if (OwnerWasEnabled) EnableWindow(OwnerRoot, false);
  ShowWindow(Wnd, SW_SHOW);
  if (DefaultButton) SetFocus(DefaultButton);
  std::optional<int> QuitCode;
  RunBox(Wnd, Box, QuitCode);
  const int Answer = Box.Answer ? Box.Answer : Default;
  if (OwnerWasEnabled) EnableWindow(OwnerRoot, true);
  if (IsWindow(Wnd)) {
    SetWindowLongPtr(Wnd, GWLP_USERDATA, 0);
    DestroyWindow(Wnd);
  }
  if (OwnerRoot && IsWindow(OwnerRoot)) SetActiveWindow(OwnerRoot);
  if (QuitCode) PostQuitMessage(*QuitCode);
  return Answer;
}

} // namespace platform
