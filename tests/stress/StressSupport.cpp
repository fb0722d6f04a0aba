/*
 * Turns a seed into a repeatable series of random steps against a control and stops at the first
 * broken rule. StressRun settles seed and length from the test's name and the environment, SetUp
 * seeds the one generator from it, and RunSteps then draws a step by weight, runs it and calls the
 * test's check. The step helpers draw their choices from that same generator, so adding, removing
 * or reordering a draw changes what an old seed replays. Each helper returns a description, which
 * RunSteps keeps for the failure report.
 */
#include "StressSupport.h"

#include "platform/graphics/Font.h"
#include "platform/window/Clock.h"
#include "platform/window/Input.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/native/ButtonConsts.h"
#include "platform/window/native/ListBoxConsts.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#ifndef ZELMAR_STRESS_STEPS
// A build can define its own count; ZELMAR_STRESS_LONG still overrides it at run time.
#define ZELMAR_STRESS_STEPS 300
#endif

namespace zelmar_test::stress {

using namespace platform;

namespace {

// FNV-1a: xor the byte in, then multiply, wrapping at 64 bits. std::hash may differ between
// libraries, which would give the same test another seed. The unsigned char keeps bytes above 0x7F
// from being sign-extended.
std::uint64_t NameHash(const std::string& Name) {
  std::uint64_t H = 14695981039346656037ull;
  for (unsigned char C : Name) H = (H ^ C) * 1099511628211ull;
  return H;
}

std::string Hex(std::uintptr_t V) {
  // Room for 0x, 16 digits and the terminator, 19 bytes in all.
  char Text[24];
  std::snprintf(Text, sizeof Text, "0x%llx", static_cast<unsigned long long>(V));
  return Text;
}

std::string PointText(TPoint P) { return "(" + std::to_string(P.X) + "," + std::to_string(P.Y) + ")"; }

} // namespace

TStressRun StressRun(const std::string& Name) {
  TStressRun Run;
  // The low 32 bits keep the printed seed to ten digits at most. A seed given in the environment
  // is not cut.
  Run.Seed = NameHash(Name) & 0xFFFFFFFFu;
  Run.Steps = ZELMAR_STRESS_STEPS;
  // An empty variable counts as unset. Base 0 reads 0x10 as 16 and 010 as 8; text without a
  // leading number gives seed 0.
  if (const char* Seed = std::getenv("ZELMAR_STRESS_SEED"); Seed && *Seed) {
    if (std::string(Seed) == "time")
      Run.Seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) & 0xFFFFFFFFu;
    else
      Run.Seed = std::strtoull(Seed, nullptr, 0);
  }
  if (const char* Trace = std::getenv("ZELMAR_STRESS_TRACE"); Trace && *Trace) Run.Trace = true;
  if (const char* Long = std::getenv("ZELMAR_STRESS_LONG"); Long && *Long) {
    const long Steps = std::strtol(Long, nullptr, 0);
    // Zero, a negative number or plain text asks for the long default, so ZELMAR_STRESS_LONG=yes
    // runs 200000 steps.
    Run.Steps = Steps > 0 ? static_cast<int>(Steps) : 200000;
  }
  return Run;
}

// splitmix64: tiny, fast, and the same everywhere.
std::uint64_t TRandom::Next() {
  // The state only moves on by a fixed odd number, wrapping, so it passes through every 64-bit
  // value before repeating and seed 0 works like any other. The mixing below is not written back.
  std::uint64_t Z = (FState += 0x9E3779B97F4A7C15ull);
  Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
  Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
  return Z ^ (Z >> 31);
}

// Three draws in eight fall to the default, 0 to 23, numbers likely to be real indexes or key
// states. Case 2 takes the edges of 16 and 32 bits, and case 4 packs two 16-bit halves as
// coordinates are packed: 5 low and 2 high make 0x20005.
std::uintptr_t TRandom::Param() {
  switch (Below(8)) {
  case 0: return 0;
  case 1: return static_cast<std::uintptr_t>(-1);
  case 2: return static_cast<std::uintptr_t>(Pick<std::uintptr_t>({0x7FFF, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000}));
  case 3: return static_cast<std::uintptr_t>(Next());
  case 4: return static_cast<std::uintptr_t>(Below(0x10000)) | static_cast<std::uintptr_t>(Below(0x10000)) << 16;
  default: return static_cast<std::uintptr_t>(Below(24));
  }
}

// Both parameters are sent as random words, so a message like WM_SETTEXT, whose lParam is read as
// an address, must stay out. Pick goes by position: a new or moved entry changes what existing
// seeds replay.
const std::vector<TRawMessage>& WindowMessages() {
  static const std::vector<TRawMessage> Table = {
      {WM_NULL, "WM_NULL"},
      {WM_MOVE, "WM_MOVE"},
      {WM_SIZE, "WM_SIZE"},
      {WM_ENABLE, "WM_ENABLE"},
      {WM_SETREDRAW, "WM_SETREDRAW"},
      {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
      {WM_PAINT, "WM_PAINT"},
      {WM_CLOSE, "WM_CLOSE"},
      {WM_QUERYENDSESSION, "WM_QUERYENDSESSION"},
      {WM_SYSCOLORCHANGE, "WM_SYSCOLORCHANGE"},
      {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
      {WM_FONTCHANGE, "WM_FONTCHANGE"},
      {WM_TIMECHANGE, "WM_TIMECHANGE"},
      {WM_CANCELMODE, "WM_CANCELMODE"},
      {WM_CHILDACTIVATE, "WM_CHILDACTIVATE"},
      {WM_GETFONT, "WM_GETFONT"},
      {WM_NCHITTEST, "WM_NCHITTEST"},
      {WM_NCACTIVATE, "WM_NCACTIVATE"},
      {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE"},
      {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
      {WM_NCLBUTTONUP, "WM_NCLBUTTONUP"},
      {WM_NCLBUTTONDBLCLK, "WM_NCLBUTTONDBLCLK"},
      {WM_NCRBUTTONDOWN, "WM_NCRBUTTONDOWN"},
      {WM_NCRBUTTONUP, "WM_NCRBUTTONUP"},
      {WM_KEYDOWN, "WM_KEYDOWN"},
      {WM_KEYUP, "WM_KEYUP"},
      {WM_CHAR, "WM_CHAR"},
      {WM_DEADCHAR, "WM_DEADCHAR"},
      {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
      {WM_SYSKEYUP, "WM_SYSKEYUP"},
      {WM_SYSCHAR, "WM_SYSCHAR"},
      {WM_TIMER, "WM_TIMER"},
      {WM_HSCROLL, "WM_HSCROLL"},
      {WM_VSCROLL, "WM_VSCROLL"},
      {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
      {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
      {WM_LBUTTONUP, "WM_LBUTTONUP"},
      {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
      {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
      {WM_RBUTTONUP, "WM_RBUTTONUP"},
      {WM_RBUTTONDBLCLK, "WM_RBUTTONDBLCLK"},
      {WM_MBUTTONDOWN, "WM_MBUTTONDOWN"},
      {WM_MBUTTONUP, "WM_MBUTTONUP"},
      {WM_MOUSEWHEEL, "WM_MOUSEWHEEL"},
      {WM_MOUSEHOVER, "WM_MOUSEHOVER"},
      {WM_MOUSELEAVE, "WM_MOUSELEAVE"},
      {WM_ENTERSIZEMOVE, "WM_ENTERSIZEMOVE"},
      {WM_EXITSIZEMOVE, "WM_EXITSIZEMOVE"},
      {WM_CUT, "WM_CUT"},
      {WM_COPY, "WM_COPY"},
      {WM_PASTE, "WM_PASTE"},
      {WM_CLEAR, "WM_CLEAR"},
      {WM_UNDO, "WM_UNDO"},
  };
  return Table;
}

// LB_ADDSTRING and LB_GETTEXT are absent because their lParam is a string or buffer address.
const std::vector<TRawMessage>& ListBoxMessages() {
  static const std::vector<TRawMessage> Table = {
      {LB_DELETESTRING, "LB_DELETESTRING"},
      {LB_RESETCONTENT, "LB_RESETCONTENT"},
      {LB_SETSEL, "LB_SETSEL"},
      {LB_SETCURSEL, "LB_SETCURSEL"},
      {LB_GETSEL, "LB_GETSEL"},
      {LB_GETCURSEL, "LB_GETCURSEL"},
      {LB_GETTEXTLEN, "LB_GETTEXTLEN"},
      {LB_GETCOUNT, "LB_GETCOUNT"},
      {LB_GETTOPINDEX, "LB_GETTOPINDEX"},
      {LB_SETTOPINDEX, "LB_SETTOPINDEX"},
      {LB_GETITEMDATA, "LB_GETITEMDATA"},
      {LB_SETITEMDATA, "LB_SETITEMDATA"},
      {LB_SETCARETINDEX, "LB_SETCARETINDEX"},
      {LB_GETCARETINDEX, "LB_GETCARETINDEX"},
      {LB_SETITEMHEIGHT, "LB_SETITEMHEIGHT"},
      {LB_GETITEMHEIGHT, "LB_GETITEMHEIGHT"},
      {LB_SETCOUNT, "LB_SETCOUNT"},
      {LB_ITEMFROMPOINT, "LB_ITEMFROMPOINT"},
  };
  return Table;
}

// BM_GETIMAGE only asks; BM_SETIMAGE would take a random word as an image handle.
const std::vector<TRawMessage>& ButtonMessages() {
  static const std::vector<TRawMessage> Table = {
      {BM_GETCHECK, "BM_GETCHECK"}, {BM_SETCHECK, "BM_SETCHECK"}, {BM_GETSTATE, "BM_GETSTATE"},
      {BM_SETSTATE, "BM_SETSTATE"}, {BM_CLICK, "BM_CLICK"},       {BM_GETIMAGE, "BM_GETIMAGE"},
  };
  return Table;
}

void StressTest::SetUp() {
  const auto* Info = ::testing::UnitTest::GetInstance()->current_test_info();
  // For a parameterized test this includes the parameter's name, so each style or configuration
  // gets its own seed.
  const std::string Name = std::string(Info->test_suite_name()) + "." + Info->name();
  FRun = StressRun(Name);
  std::printf("[ stress   ] %s: seed %llu, %d steps (ZELMAR_STRESS_SEED=%llu replays it)\n", Name.c_str(),
              static_cast<unsigned long long>(FRun.Seed), FRun.Steps, static_cast<unsigned long long>(FRun.Seed));
  // Flushed before the form exists, so the seed is on record even if the set-up or a step crashes.
  std::fflush(stdout);
  FRandom = std::make_unique<TRandom>(FRun.Seed);
  TControlTest::SetUp();
  MakeForm();
  // A raw Alt+F4 to any control closes its form; the stress keeps it.
  Form->SetOnCloseQuery(TCloseQueryEvent([](TObject*, bool& CanClose) { CanClose = false; }));
  Application->SetOnException(TExceptionEvent([this](TObject*, const Exception& E) { Errors.push_back(E.Message()); }));
}

void StressTest::TearDown() {
  // The handler holds this fixture, so it is taken off before the base tears the form down.
  Application->SetOnException({});
  TControlTest::TearDown();
}

// Steps must not be empty and the weights must add up to more than zero, since Below divides by
// the total.
void StressTest::RunSteps(const std::vector<TStep>& Steps, const std::function<std::string()>& Check) {
  const TStressRun& Run = FRun;
  int Total = 0;
  for (const TStep& S : Steps) Total += S.Weight;
  std::deque<std::string> Last;
  const auto Report = [&](int Step, const std::string& What) {
    std::ostringstream Out;
    Out << "seed " << Run.Seed << ", step " << Step << ": " << What << "\nlast steps:";
    for (const std::string& S : Last) Out << "\n  " << S;
    ADD_FAILURE() << Out.str();
  };
  for (int Step = 0; Step < Run.Steps; ++Step) {
    // Walks the weights, taking each off the roll until one covers it. With weights 20, 3, 14 a
    // roll of 21 passes the first, becomes 1, and picks the second.
    int Roll = Random().Below(Total);
    const TStep* Chosen = &Steps.front();
    for (const TStep& S : Steps) {
      if (Roll < S.Weight) {
        Chosen = &S;
        break;
      }
      Roll -= S.Weight;
    }
    Errors.clear();
    // A step that raised inside a burst may not have reset this, and MaybePump would then stop
    // pumping for good.
    InBurst = false;
    std::string What;
    // Catches what the step raises directly. Exceptions the application handles instead end up in
    // Errors and are judged further down.
    try {
      What = Chosen->Run();
    } catch (const Exception& E) {
      What = "(raised " + E.Message() + ")";
      if (!Chosen->MayRaise) {
        // Added before the report, so the failing step itself closes the list of last steps.
        Last.push_back(What);
        Report(Step, "a step raised: " + E.Message());
        return;
      }
    }
    Last.push_back(What);
    if (Last.size() > 40) Last.pop_front();
    // stderr is not buffered, so these lines are out before a later step can crash the run.
    if (Run.Trace) std::fprintf(stderr, "step %d: %s\n", Step, What.c_str());
    if (!Chosen->MayRaise && !Errors.empty()) {
      Report(Step, "an error reached the application: " + Errors.front());
      return;
    }
    // Runs after a raw step that raised as well: the message may be refused, but the control must
    // stay consistent. The first failure ends the run, as later steps would build on a broken
    // state.
    if (std::string Broken = Check(); !Broken.empty()) {
      Report(Step, Broken);
      return;
    }
  }
}

TRect StressTest::ScreenRect(TControl* C) {
  const TPoint P = C->ClientToScreen({0, 0});
  return Rect(P.X, P.Y, P.X + C->GetWidth(), P.Y + C->GetHeight());
}

std::string StressTest::MouseStep(const TRect& R) {
  const int Margin = 20;
  // The margin lets input land just outside too: a rectangle from 100 to 300 gives X from 80 to
  // 320. Braces evaluate left to right, so X is drawn before Y with every compiler.
  const TPoint P{Random().Between(R.Left - Margin, R.Right + Margin),
                 Random().Between(R.Top - Margin, R.Bottom + Margin)};
  const UINT Button = Random().Pick<UINT>({VK_LBUTTON, VK_LBUTTON, VK_LBUTTON, VK_RBUTTON, VK_MBUTTON});
  const char* ButtonName = Button == VK_LBUTTON ? "left" : Button == VK_RBUTTON ? "right" : "middle";
  switch (Random().Below(6)) {
  case 0:
    InputMouseMove(P.X, P.Y);
    Pump();
    return "move " + PointText(P);
  case 1:
    // Both clicks are queued at one point before the loop runs, with no clock step between them.
    InputMouseButton(Button, true, P.X, P.Y);
    InputMouseButton(Button, false, P.X, P.Y);
    InputMouseButton(Button, true, P.X, P.Y);
    InputMouseButton(Button, false, P.X, P.Y);
    Pump();
    return std::string("double click ") + ButtonName + " " + PointText(P);
  case 2: {
    const TPoint To{P.X + Random().Between(-40, 40), P.Y + Random().Between(-40, 40)};
    InputMouseButton(Button, true, P.X, P.Y);
    InputMouseMove(To.X, To.Y);
    InputMouseButton(Button, false, To.X, To.Y);
    Pump();
    return std::string("drag ") + ButtonName + " " + PointText(P) + " to " + PointText(To);
  }
  case 3:
    // Half a click: the release comes in a later step, if at all.
    InputMouseButton(Button, Random().Chance(50), P.X, P.Y);
    // Left unpumped three times in ten, so the next step acts while the button message still
    // waits.
    if (Random().Chance(70)) Pump();
    return std::string("button ") + ButtonName + " half click " + PointText(P);
  default:
    InputMouseButton(Button, true, P.X, P.Y);
    InputMouseButton(Button, false, P.X, P.Y);
    Pump();
    return std::string("click ") + ButtonName + " " + PointText(P);
  }
}

std::string StressTest::KeyStep() {
  if (Random().Chance(30)) {
    const char C = Random().Pick<char>({' ', '+', '-', '*', '/', 'a', 'B', 'i', '1', '\r', '\x1b', '\t', 'x'});
    InputChar(static_cast<unsigned char>(C));
    Pump();
    return "char " + std::to_string(static_cast<int>(C));
  }
  const UINT Key = Random().Pick<UINT>({VK_SPACE, VK_RETURN, VK_ESCAPE, VK_TAB,   VK_UP,   VK_DOWN, VK_LEFT,
                                        VK_RIGHT, VK_HOME,   VK_END,    VK_PRIOR, VK_NEXT, VK_ADD,  VK_SUBTRACT,
                                        VK_F4,    VK_F10,    VK_DELETE, 'A',      'I',     '1',     VK_MULTIPLY});
  // Half the draws have no modifier. A modifier pressed here is released below, so it is not held
  // into later steps, though a half key press may be.
  const UINT Modifier = Random().Pick<UINT>({0, 0, 0, VK_SHIFT, VK_CONTROL, VK_MENU});
  if (Modifier) InputKey(Modifier, true);
  if (Random().Chance(85)) {
    InputKey(Key, true);
    InputKey(Key, false);
  } else {
    InputKey(Key, Random().Chance(50)); // half a key press
  }
  if (Modifier) InputKey(Modifier, false);
  Pump();
  // Virtual key codes in decimal: "key 65 with 16" is Shift+A.
  return "key " + std::to_string(Key) + (Modifier ? " with " + std::to_string(Modifier) : "");
}

std::string StressTest::ClockStep() {
  const DWORD Ms = static_cast<DWORD>(Random().Pick<int>({1, 10, 100, 500, 1999, 2001, 5000}));
  AdvanceClock(Ms);
  Pump();
  return "clock +" + std::to_string(Ms);
}

std::string StressTest::RawStep(HWND Wnd, const std::vector<TRawMessage>& Table) {
  const TRawMessage& M = Random().Pick(Table);
  WPARAM W = Random().Param();
  LPARAM L = static_cast<LPARAM>(Random().Param());
  // Alt held, for the system keys.
  if (M.Msg == WM_SYSKEYDOWN && Random().Chance(50)) {
    // Bit 29 of lParam is the context code, set while Alt is down. With VK_F4 this is Alt+F4, a
    // request to close.
    W = VK_F4;
    L = static_cast<LPARAM>(1u << 29);
  }
  const std::string What =
      std::string("raw ") + M.Name + "(" + Hex(W) + ", " + Hex(static_cast<std::uintptr_t>(L)) + ")";
  // A posted one is taken within the step, so that what it raises is
  // put down to it.
  if (Random().Chance(50)) {
    SendMessage(Wnd, M.Msg, W, L);
    if (Random().Chance(80)) Pump();
  } else {
    PostMessage(Wnd, M.Msg, W, L);
    Pump();
  }
  return What;
}

std::string StressTest::FontStep(TControl* C) {
  TFont* F = C->GetFont();
  const int Size = Random().Pick<int>({6, 8, 10, 14, 20, 28});
  F->SetSize(Size);
  const std::string Name = Random().Pick<const char*>({"MS Sans Serif", "Arial", "Courier New", "Times New Roman"});
  F->SetName(Name);
  TFontStyles Style;
  if (Random().Chance(30)) Style.Include(fsBold);
  if (Random().Chance(20)) Style.Include(fsItalic);
  F->SetStyle(Style);
  MaybePump(60);
  return "font " + Name + " " + std::to_string(Size) + (Style.Contains(fsBold) ? " bold" : "");
}

std::string StressTest::BoundsStep(TControl* C) {
  const TRect Area = C->GetParent() ? C->GetParent()->GetClientRect() : Rect(0, 0, 640, 480);
  const int W = Random().Pick<int>({0, 1, 12, 40, 90, 150, 260});
  const int H = Random().Pick<int>({0, 1, 12, 30, 70, 140, 260});
  // For a client area from 0 to 300 this gives -10 to 290: the corner may start just outside, but
  // stays 10 short of the far edge.
  const int X = Random().Between(Area.Left - 10, Area.Right - 10);
  const int Y = Random().Between(Area.Top - 10, Area.Bottom - 10);
  C->SetBounds(X, Y, W, H);
  MaybePump(60);
  return "bounds " + std::to_string(X) + "," + std::to_string(Y) + " " + std::to_string(W) + "x" + std::to_string(H);
}

} // namespace zelmar_test::stress
