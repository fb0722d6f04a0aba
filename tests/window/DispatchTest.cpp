// Window procedures, subclassing, re-entrancy and what windows carry.
#include "WindowTestSupport.h"

namespace zelmar_test {
namespace {

using TDispatchTest = TWindowTest;

// A replacement procedure, as a class library installs: it sees the
// message first and passes it to the procedure it replaced.
WNDPROC SavedProc = nullptr;
// A window procedure is a plain function and can capture nothing, so its log and the saved
// procedure live outside the tests; each test resets what it uses.
std::vector<UINT> SubclassSaw;

LRESULT SubclassProc(HWND Wnd, UINT Msg, WPARAM W, LPARAM L) {
  SubclassSaw.push_back(Msg);
  if (Msg == WM_USER + 1) return 77; // taken here, the original never sees it
  return CallWindowProc(SavedProc, Wnd, Msg, W, L);
}

TEST_F(TDispatchTest, SubclassedWindowRoutesThroughTheNewProcedureToTheOld) {
  HWND W = TopLevel(Bounds(0, 0, 50, 50));
  std::vector<UINT> OriginalSaw;
  // An empty result lets the message go on to its normal handling; a value ends it there and
  // becomes the answer.
  Handle(W, [&](HWND, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    OriginalSaw.push_back(Msg);
    if (Msg == WM_USER) return 5;
    return std::nullopt;
  });
  SubclassSaw.clear();
  // The call returns the procedure it replaces, which SubclassProc needs for passing messages on,
  // so it must be stored before the first message is sent.
  SavedProc = reinterpret_cast<WNDPROC>(SetWindowLongPtr(W, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
  ASSERT_NE(SavedProc, nullptr);
  EXPECT_EQ(GetWindowLongPtr(W, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&SubclassProc));
  EXPECT_EQ(SendMessage(W, WM_USER, 0, 0), 5);
  EXPECT_EQ(SendMessage(W, WM_USER + 1, 0, 0), 77);
  EXPECT_EQ(SubclassSaw, (std::vector<UINT>{WM_USER, WM_USER + 1}));
  // WM_USER + 1 is missing here because the new procedure answered it with 77 and did not pass it
  // on.
  EXPECT_EQ(OriginalSaw, (std::vector<UINT>{WM_USER}));
  // The class keeps its procedure for windows made later.
  EXPECT_EQ(GetClassLongPtr(W, GCLP_WNDPROC), reinterpret_cast<LONG_PTR>(SavedProc));
}

TEST_F(TDispatchTest, HandlerMayDestroyItsOwnWindow) {
  HWND Form = TopLevel(Bounds(0, 0, 200, 200));
  HWND Button = Child(Form, Bounds(10, 10, 50, 20));
  bool After = false;
  Handle(Button, [&](HWND Self, UINT Msg, WPARAM W, LPARAM L) -> std::optional<LRESULT> {
    if (Msg != WM_LBUTTONDOWN) return std::nullopt;
    // Posted while the window still lives but not yet delivered; destroying the window must take
    // it out of the queue, hence the count of 0 below.
    PostMessage(Self, WM_USER, 0, 0);
    DestroyWindow(Self);
    // Everything after the destruction answers as for a dead window.
    After = !IsWindow(Self) && SendMessage(Self, WM_GETTEXTLENGTH, 0, 0) == 0 && DefWindowProc(Self, Msg, W, L) == 0 &&
            GetWindowText(Self).empty();
    return 0;
  });
  TMessageRecorder Seen(Button);
  // The point lies inside the button, which covers x 10 to 59 and y 10 to 29. The press destroys
  // it, so the release that follows must not reach it.
  Click(20, 15);
  EXPECT_TRUE(After);
  EXPECT_FALSE(IsWindow(Button));
  EXPECT_EQ(Seen.Count(WM_USER), 0u);
  EXPECT_EQ(Seen.Count(WM_LBUTTONUP), 0u);
  EXPECT_EQ(Seen.Count(WM_NCDESTROY), 1u);
}

TEST_F(TDispatchTest, WindowProcedureMayDestroyItsParentFromAChildMessage) {
  HWND Form = TopLevel(Bounds(0, 0, 200, 200));
  HWND Button = Child(Form, Bounds(10, 10, 50, 20));
  Handle(Button, [&](HWND Self, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (Msg == WM_LBUTTONUP) {
      // The parent takes its children with it, so the button dies while its own procedure is still
      // on the stack; the code after this line may use Self only as a dead handle.
      DestroyWindow(GetParent(Self));
      return IsWindow(Self) ? 1 : 0;
    }
    return std::nullopt;
  });
  Click(20, 15);
  EXPECT_FALSE(IsWindow(Form));
  EXPECT_FALSE(IsWindow(Button));
}

TEST_F(TDispatchTest, CallWindowProcOnADeadWindowCallsNothing) {
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  // Read while the window lives, because the call at the end needs the real procedure after the
  // window is gone.
  WNDPROC Proc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(W, GWLP_WNDPROC));
  DestroyWindow(W);
  SubclassSaw.clear();
  SavedProc = nullptr;
  // The empty log is the real proof, since a result of 0 alone could also come from a procedure
  // that did run.
  EXPECT_EQ(CallWindowProc(&SubclassProc, W, WM_USER, 0, 0), 0);
  EXPECT_TRUE(SubclassSaw.empty());
  EXPECT_EQ(CallWindowProc(Proc, W, WM_GETTEXTLENGTH, 0, 0), 0);
}

TEST_F(TDispatchTest, TextThroughMessages) {
  HWND W = Create(WS_POPUP, Bounds(0, 0, 10, 10), nullptr, 0, "Initial");
  EXPECT_EQ(GetWindowText(W), "Initial");
  EXPECT_TRUE(SetWindowText(W, "Changed text"));
  EXPECT_EQ(GetWindowTextLength(W), 12);
  char Small[5] = {'x', 'x', 'x', 'x', 'x'};
  // Five bytes hold four characters and the closing zero; the result counts the characters without
  // the zero.
  EXPECT_EQ(SendMessage(W, WM_GETTEXT, sizeof Small, reinterpret_cast<LPARAM>(Small)), 4);
  EXPECT_STREQ(Small, "Chan");
  // With no room for even the closing zero, nothing is copied and the answer is 0.
  EXPECT_EQ(SendMessage(W, WM_GETTEXT, 0, reinterpret_cast<LPARAM>(Small)), 0);
}

TEST_F(TDispatchTest, StyleChangesAreAnnouncedAndMayBeAdjusted) {
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  std::vector<std::pair<DWORD, DWORD>> Changed;
  Handle(W, [&](HWND, UINT Msg, WPARAM Which, LPARAM L) -> std::optional<LRESULT> {
    // Other messages pass through here too and their L is no STYLESTRUCT, so the pointer may be
    // used only under the two message checks below.
    auto* S = reinterpret_cast<STYLESTRUCT*>(L);
    if (Msg == WM_STYLECHANGING && static_cast<int>(static_cast<std::intptr_t>(Which)) == GWL_STYLE)
      S->styleNew |= WS_TABSTOP; // the window insists on a tab stop
    if (Msg == WM_STYLECHANGED) Changed.emplace_back(S->styleOld, S->styleNew);
    return std::nullopt;
  });
  const LONG Old = GetWindowLong(W, GWL_STYLE);
  // The return value is the style before the change, without the bit that the handler adds.
  EXPECT_EQ(SetWindowLong(W, GWL_STYLE, Old | WS_BORDER), Old);
  const DWORD Now = static_cast<DWORD>(GetWindowLong(W, GWL_STYLE));
  // WS_TABSTOP was never asked for: the handler wrote it into the structure before the style was
  // stored, and the announcement afterwards carries the adjusted value.
  EXPECT_EQ(Now, static_cast<DWORD>(Old) | WS_BORDER | WS_TABSTOP);
  ASSERT_EQ(Changed.size(), 1u);
  EXPECT_EQ(Changed[0].second, Now);
  // The handler adds its bit for GWL_STYLE alone, so the extended style comes back exactly as set.
  SetWindowLong(W, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
  EXPECT_EQ(GetWindowLong(W, GWL_EXSTYLE), static_cast<LONG>(WS_EX_CLIENTEDGE));
}

TEST_F(TDispatchTest, ClassExtraBytesUserDataAndProperties) {
  WNDCLASS C;
  C.lpfnWndProc = &DefWindowProc;
  // Room for two pointer-sized slots. The index given to the calls below is an offset in bytes, so
  // the second slot starts at sizeof(LONG_PTR), not at 1.
  C.cbWndExtra = 2 * sizeof(LONG_PTR);
  C.lpszClassName = "WithExtra";
  ASSERT_NE(RegisterClass(C), 0);
  EXPECT_EQ(RegisterClass(C), 0); // names are taken once
  C.lpszClassName = "withEXTRA";
  EXPECT_EQ(RegisterClass(C), 0); // ... without regard to case
  HWND W = CreateWindowEx(0, "withextra", "", WS_POPUP, 0, 0, 10, 10, nullptr);
  ASSERT_NE(W, nullptr);
  // The window was created under another spelling, yet the name comes back as it was registered.
  EXPECT_EQ(GetClassName(W), "WithExtra");
  // The result is the previous value, so the 0 shows that the extra bytes start cleared.
  EXPECT_EQ(SetWindowLongPtr(W, 0, 11), 0);
  EXPECT_EQ(SetWindowLongPtr(W, sizeof(LONG_PTR), -22), 0);
  EXPECT_EQ(GetWindowLongPtr(W, 0), 11);
  EXPECT_EQ(GetWindowLongPtr(W, sizeof(LONG_PTR)), -22);
  EXPECT_EQ(SetWindowLongPtr(W, 2 * sizeof(LONG_PTR), 5), 0); // past the end: refused
  EXPECT_EQ(GetWindowLongPtr(W, 2 * sizeof(LONG_PTR)), 0);
  SetWindowLongPtr(W, GWLP_USERDATA, 1234);
  EXPECT_EQ(GetWindowLongPtr(W, GWLP_USERDATA), 1234);
  int Object = 0;
  // The window keeps just the pointer; the object stays the caller's, and RemoveProp hands the
  // same pointer back.
  EXPECT_TRUE(SetProp(W, "Owner", &Object));
  EXPECT_EQ(GetProp(W, "Owner"), &Object);
  EXPECT_EQ(RemoveProp(W, "Owner"), &Object);
  EXPECT_EQ(GetProp(W, "Owner"), nullptr);
  DestroyWindow(W);
  EXPECT_EQ(GetWindowLongPtr(W, 0), 0);
}

TEST_F(TDispatchTest, SpiesSeeSentAndDispatchedMessagesApart) {
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  HWND Other = TopLevel(Bounds(0, 0, 10, 10));
  TMessageRecorder Mine(W);
  SendMessage(W, WM_USER, 1, 2);
  // This one waits in the queue until Pump, while the sent one has arrived by the time its call
  // returns; that is what the flag in each entry tells apart.
  PostMessage(W, WM_USER, 3, 4);
  SendMessage(Other, WM_USER, 5, 6);
  Pump();
  std::vector<std::tuple<UINT, WPARAM, bool>> Seen;
  // The recorder may hold other messages of the window as well, so just WM_USER is compared.
  for (const TSpyEntry& E : Mine.Entries())
    if (E.Msg == WM_USER) Seen.emplace_back(E.Msg, E.WParam, E.Posted);
  EXPECT_EQ(Seen, (std::vector<std::tuple<UINT, WPARAM, bool>>{{WM_USER, 1, false}, {WM_USER, 3, true}}));
}

TEST_F(TDispatchTest, HookRemovedByAnotherHookIsNotCalled) {
  HWND W = TopLevel(Bounds(0, 0, 10, 10));
  int SecondCalls = 0;
  int Second = 0;
  // Second is captured by reference because it gets its number on the next line; no message may be
  // sent to the window between the two.
  int First = AddMessageHook(W, [&](const TSpyEntry&) { RemoveMessageHook(Second); });
  Second = AddMessageHook(W, [&](const TSpyEntry&) { ++SecondCalls; });
  // The first hook removes the second while this message is being handed round, so the loop over
  // the hooks must notice a removal made during its own run.
  SendMessage(W, WM_USER, 0, 0);
  EXPECT_EQ(SecondCalls, 0);
  // The hook refers to local variables, so it has to be gone before the test returns.
  RemoveMessageHook(First);
}

} // namespace
} // namespace zelmar_test
