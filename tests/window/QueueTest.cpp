// The queue: filters, priorities, the quit request, waiting, nested loops
// and key translation.
#include "WindowTestSupport.h"

namespace zelmar_test {
namespace {

using TQueueTest = TWindowTest;

// As a window filter, the handle -1 lets through just the messages that belong to no window.
const HWND ThreadOnly = reinterpret_cast<HWND>(std::intptr_t(-1));

TEST_F(TQueueTest, PeekMessageFilters) {
  HWND A = TopLevel(Bounds(0, 0, 10, 10));
  HWND B = TopLevel(Bounds(0, 0, 10, 10));
  Pump();
  // Windows by name: 'a', 'b', 't' (thread messages only), '*' (any).
  auto Named = [&](char Name) -> HWND {
    switch (Name) {
    case 'a': return A;
    case 'b': return B;
    case 't': return ThreadOnly;
    default: return nullptr;
    }
  };
  struct TCase {
    char Wnd;
    UINT Min, Max;
    char ExpectedWnd; // ' ': no message
    UINT ExpectedMsg;
  };
  // The queue holds WM_USER for A, then WM_USER + 1 for B, then WM_USER + 2 for no window. A range
  // of 0, 0 does not filter. In the third case the range skips A's message, so B's comes first; in
  // the last, A's one message lies below the range and nothing is found.
  const TCase Cases[] = {
      {'*', 0, 0, 'a', WM_USER},
      {'b', 0, 0, 'b', WM_USER + 1},
      {'*', WM_USER + 1, WM_USER + 2, 'b', WM_USER + 1},
      {'t', 0, 0, '*', WM_USER + 2},
      {'a', WM_USER + 1, WM_USER + 5, ' ', 0},
  };
  for (const TCase& C : Cases) {
    PostMessage(A, WM_USER, 0, 0);
    PostMessage(B, WM_USER + 1, 0, 0);
    PostThreadMessage(WM_USER + 2, 0, 0);
    MSG M;
    const bool Found = PeekMessage(M, Named(C.Wnd), C.Min, C.Max, PM_NOREMOVE);
    EXPECT_EQ(Found, C.ExpectedWnd != ' ') << C.Wnd;
    if (Found) {
      // A thread message has a null window, which is what Named gives for '*'. The fourth case
      // relies on that.
      EXPECT_EQ(M.hwnd, Named(C.ExpectedWnd)) << C.Wnd;
      EXPECT_EQ(M.message, C.ExpectedMsg) << C.Wnd;
      // Not removed: the same message comes again and goes with PM_REMOVE.
      MSG Again;
      ASSERT_TRUE(PeekMessage(Again, Named(C.Wnd), C.Min, C.Max, PM_REMOVE));
      EXPECT_EQ(Again.message, M.message);
      // Another message may pass the same filter, as B's does in the first case, so finding one is
      // no failure unless it is the one just removed.
      EXPECT_FALSE(PeekMessage(Again, Named(C.Wnd), C.Min, C.Max, PM_NOREMOVE) && Again.message == M.message);
    }
    // Clears what the case left, so the next one finds its own three messages and no others.
    Pump();
  }
}

TEST_F(TQueueTest, PostedBeforePaintBeforeTimer) {
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  Pump();
  // The timer is set first and is due before the other two are asked for, yet it is served last:
  // the order goes by kind and not by age.
  SetTimer(W, 1, 10, nullptr);
  WaitMessage(); // the clock moves on until the timer is due; nothing runs
  InvalidateRect(W, nullptr, false);
  PostMessage(W, WM_USER, 0, 0);
  std::vector<UINT> Order;
  MSG M;
  while (PeekMessage(M, nullptr, 0, 0, PM_REMOVE)) {
    Order.push_back(M.message);
    DispatchMessage(M);
    // Keeps the test from hanging if a message should come back again and again.
    if (Order.size() > 5) break;
  }
  EXPECT_EQ(Order, (std::vector<UINT>{WM_USER, WM_PAINT, WM_TIMER}));
}

TEST_F(TQueueTest, QuitRequestPassesEveryFilterAndEndsGetMessage) {
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  Pump();
  PostQuitMessage(3);
  MSG M;
  // Neither the window nor the range fits a WM_QUIT, and it is reported all the same.
  ASSERT_TRUE(PeekMessage(M, W, WM_USER, WM_USER, PM_NOREMOVE));
  EXPECT_EQ(M.message, WM_QUIT);
  EXPECT_FALSE(PumpMessages()); // stops before it and leaves it
  EXPECT_FALSE(GetMessage(M, nullptr, 0, 0));
  EXPECT_EQ(M.message, WM_QUIT);
  EXPECT_EQ(M.wParam, 3u);
  // GetMessage has taken the quit request off the queue, so it is delivered once.
  EXPECT_FALSE(PeekMessage(M, nullptr, 0, 0, PM_NOREMOVE));
}

TEST_F(TQueueTest, PostedMessagesComeBeforeTheQuitRequest) {
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  Pump();
  // Posted first on purpose: the quit request is held back until the queue has no posted message
  // left.
  PostQuitMessage(0);
  PostMessage(W, WM_USER, 0, 0);
  MSG M;
  ASSERT_TRUE(GetMessage(M, nullptr, 0, 0));
  EXPECT_EQ(M.message, WM_USER);
  EXPECT_FALSE(GetMessage(M, nullptr, 0, 0));
}

TEST_F(TQueueTest, WaitingOnTheVirtualClockMovesToTheNextTimerOrRaises) {
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  Pump();
  MSG M;
  // With no message, no timer and no host, the virtual clock has nothing to move to. Raising ends
  // a wait that could never end by itself.
  EXPECT_THROW(GetMessage(M, nullptr, 0, 0), EInvalidOperation);
  const DWORD Start = GetTickCount();
  SetTimer(W, 7, 250, nullptr);
  ASSERT_TRUE(GetMessage(M, nullptr, 0, 0));
  EXPECT_EQ(M.message, WM_TIMER);
  EXPECT_EQ(M.wParam, 7u);
  // The clock jumps exactly to the due time, so the test takes no real 250 milliseconds.
  EXPECT_EQ(GetTickCount(), Start + 250);
  // A host that delivers input is waited for instead of raising.
  KillTimer(W, 7);
  int Waits = 0;
  SetMessageWaitHook([&](std::optional<DWORD> Timeout) {
    // No timer is left, so the hook is given no time limit. It must bring a message itself, which
    // the post below does.
    EXPECT_FALSE(Timeout.has_value());
    ++Waits;
    PostMessage(W, WM_USER, 0, 0);
  });
  ASSERT_TRUE(GetMessage(M, nullptr, 0, 0));
  EXPECT_EQ(M.message, WM_USER);
  EXPECT_EQ(Waits, 1);
}

// A handler runs a loop of its own (a modal form): the outer loop goes on
// where it was when the inner one ends.
TEST_F(TQueueTest, NestedModalLoopInsideAHandler) {
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  Pump();
  std::vector<std::string> Log;
  bool Done = false;
  Handle(W, [&](HWND Self, UINT Msg, WPARAM Arg, LPARAM) -> std::optional<LRESULT> {
    if (Msg == WM_USER) {
      Log.push_back("modal in");
      // WM_USER + 3 was queued by the test before this runs, so the inner loop meets it first.
      // That is why "after" comes before "inner 1" in the log.
      PostMessage(Self, WM_USER + 1, 1, 0);
      PostMessage(Self, WM_USER + 2, 0, 0);
      MSG M;
      while (!Done && GetMessage(M, nullptr, 0, 0)) DispatchMessage(M);
      Log.push_back("modal out");
      return 0;
    }
    if (Msg == WM_USER + 1) Log.push_back("inner " + std::to_string(Arg));
    // Ends the inner loop, whose condition tests Done before it asks for another message. The
    // handler is entered again here while its WM_USER call is still open.
    if (Msg == WM_USER + 2) Done = true;
    if (Msg == WM_USER + 3) Log.push_back("after");
    return std::nullopt;
  });
  PostMessage(W, WM_USER, 0, 0);
  PostMessage(W, WM_USER + 3, 0, 0);
  Pump();
  EXPECT_EQ(Log, (std::vector<std::string>{"modal in", "after", "inner 1", "modal out"}));
}

TEST_F(TQueueTest, TranslateMessageTypesCharactersByTheLayout) {
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  // Keys go to the window with the focus, so without this the handler would see no characters.
  SetFocus(W);
  Pump();
  struct TCase {
    std::vector<UINT> Held;
    UINT Key;
    char32_t HostChar;
    UINT ExpectedMsg;
    WPARAM Expected;
  };
  // Control turns C into the control code 3, and Alt makes it a WM_SYSCHAR. A character given by
  // the host wins over the layout: key E with 0xE9 types 0xE9. An arrow key types nothing, marked
  // by a message of 0.
  const TCase Cases[] = {
      {{}, 'A', 0, WM_CHAR, 'a'},         {{VK_SHIFT}, 'A', 0, WM_CHAR, 'A'},
      {{VK_CONTROL}, 'C', 0, WM_CHAR, 3}, {{VK_SHIFT}, '1', 0, WM_CHAR, '!'},
      {{}, VK_RETURN, 0, WM_CHAR, 13},    {{}, VK_OEM_MINUS, 0, WM_CHAR, '-'},
      {{}, VK_NUMPAD7, 0, WM_CHAR, '7'},  {{VK_MENU}, 'X', 0, WM_SYSCHAR, 'x'},
      {{}, 'E', 0xE9, WM_CHAR, 0xE9},     {{}, VK_LEFT, 0, 0, 0},
  };
  for (const TCase& C : Cases) {
    std::vector<std::pair<UINT, WPARAM>> Chars;
    // Installed anew for each case, since it writes to that round's Chars by reference.
    Handle(W, [&](HWND, UINT Msg, WPARAM Arg, LPARAM) -> std::optional<LRESULT> {
      if (Msg == WM_CHAR || Msg == WM_SYSCHAR) Chars.emplace_back(Msg, Arg);
      return std::nullopt;
    });
    // Held keys go down before the key and are let go after it, so no modifier is carried into the
    // next case.
    for (UINT K : C.Held) InputKey(K, true);
    InputKey(C.Key, true, C.HostChar);
    InputKey(C.Key, false);
    for (UINT K : C.Held) InputKey(K, false);
    Pump();
    if (C.ExpectedMsg == 0) {
      EXPECT_TRUE(Chars.empty()) << C.Key;
      continue;
    }
    ASSERT_EQ(Chars.size(), 1u) << C.Key;
    EXPECT_EQ(Chars[0].first, C.ExpectedMsg) << C.Key;
    EXPECT_EQ(Chars[0].second, C.Expected) << C.Key;
  }
}

void SetFlag(HWND, UINT, UINT_PTR, DWORD);
// Global because a timer procedure is a plain function with no place for captured state.
bool Flag = false;
void SetFlag(HWND, UINT, UINT_PTR, DWORD) { Flag = true; }

// A WM_TIMER posted by anyone must not make the system call whatever
// address its lParam names.
TEST_F(TQueueTest, PostedTimerMessageCallsOnlyLiveTimerProcedures) {
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  Pump();
  Flag = false;
  // A genuine WM_TIMER carries its procedure's address in lParam, and this one names a real
  // function. No timer with that procedure exists yet, so the call must not happen.
  PostMessage(W, WM_TIMER, 1, reinterpret_cast<LPARAM>(&SetFlag));
  Pump();
  EXPECT_FALSE(Flag);
  SetTimer(W, 1, 10, &SetFlag);
  // Moving the clock to the due time runs the procedure without a Pump. It is the same function as
  // before, so the live timer is what makes the difference.
  AdvanceClock(10);
  EXPECT_TRUE(Flag);
}

} // namespace
} // namespace zelmar_test
