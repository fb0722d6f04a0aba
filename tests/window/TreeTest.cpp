// Creating and destroying windows, and the window tree.
#include "WindowTestSupport.h"

#include <map>
#include <vector>

namespace zelmar_test {
namespace {

using TTreeTest = TWindowTest;

// Picks the listed messages out of a record as (window, message) pairs in recorded order, so that
// a test can compare an exact sequence without naming the other messages that went by.
std::vector<std::pair<HWND, UINT>> Stream(const TMessageRecorder& R, std::initializer_list<UINT> Only) {
  std::vector<std::pair<HWND, UINT>> Result;
  for (const TSpyEntry& E : R.Entries())
    if (std::find(Only.begin(), Only.end(), E.Msg) != Only.end()) Result.emplace_back(E.Wnd, E.Msg);
  return Result;
}

TEST_F(TTreeTest, CreationSendsNcCreateCreateParentNotifySizeMove) {
  HWND Parent = TopLevel(Bounds(0, 0, 200, 200));
  // Started after the parent is made, so the parent's own creation messages stay out of the
  // record.
  TMessageRecorder All;
  HWND C = Child(Parent, Bounds(10, 20, 30, 40));
  const std::vector<std::pair<HWND, UINT>> Expected{
      {C, WM_NCCREATE}, {C, WM_CREATE}, {Parent, WM_PARENTNOTIFY}, {C, WM_SIZE}, {C, WM_MOVE}};
  EXPECT_EQ(Stream(All, {WM_NCCREATE, WM_CREATE, WM_PARENTNOTIFY, WM_SIZE, WM_MOVE}), Expected);
  // This indexes the unfiltered record, so it also requires that nothing else is recorded ahead of
  // WM_SIZE. LParam packs the client size, width 30 in the low word and height 40 in the high one.
  const TSpyEntry& Size = All.Entries()[3];
  EXPECT_EQ(LOWORD(Size.LParam), 30);
  EXPECT_EQ(HIWORD(Size.LParam), 40);
  EXPECT_EQ(GetDlgCtrlID(C), 0);
}

// Creating and destroying a child would both notify the parent; the extended style suppresses
// both, so the recorder spans the two calls.
TEST_F(TTreeTest, NoParentNotifyStyleSilencesTheParent) {
  HWND Parent = TopLevel(Bounds(0, 0, 200, 200));
  TMessageRecorder Seen(Parent);
  HWND C = Create(WS_CHILD | WS_VISIBLE, Bounds(0, 0, 10, 10), Parent, WS_EX_NOPARENTNOTIFY);
  DestroyWindow(C);
  EXPECT_EQ(Seen.Count(WM_PARENTNOTIFY), 0u);
}

// A window can refuse at two points. Answering 0 to WM_NCCREATE stops before WM_CREATE, so no
// WM_DESTROY is due; answering -1 to WM_CREATE destroys a window already made, so WM_DESTROY comes
// too. WM_NCDESTROY arrives once in both cases.
TEST_F(TTreeTest, RefusedCreationGivesNoWindow) {
  struct TCase {
    UINT Refusing;
    LRESULT Answer;
    bool DestroyMessageExpected;
  };
  for (const TCase& Case : {TCase{WM_NCCREATE, 0, false}, TCase{WM_CREATE, -1, true}}) {
    std::vector<UINT> Seen;
    HWND Created = nullptr;
    // The refused handle is not returned by CreateWindowEx, so the shared handler notes it from
    // the messages; Handle could not name the window this early.
    HandleOthers([&](HWND Wnd, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
      Seen.push_back(Msg);
      Created = Wnd;
      if (Msg == Case.Refusing) return Case.Answer;
      return std::nullopt;
    });
    // Called directly because the fixture's Create expects a window and would report the intended
    // null as a failure.
    HWND Wnd = CreateWindowEx(0, PlainClass, "", WS_POPUP, 0, 0, 10, 10, nullptr);
    EXPECT_EQ(Wnd, nullptr);
    EXPECT_FALSE(IsWindow(Created));
    EXPECT_EQ(std::count(Seen.begin(), Seen.end(), WM_DESTROY), Case.DestroyMessageExpected ? 1 : 0);
    EXPECT_EQ(std::count(Seen.begin(), Seen.end(), WM_NCDESTROY), 1);
  }
}

TEST_F(TTreeTest, UnknownClassOrChildWithoutParentFails) {
  EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr), nullptr);
  EXPECT_EQ(CreateWindowEx(0, PlainClass, "", WS_CHILD, 0, 0, 1, 1, nullptr), nullptr);
}

// The tree is P with children C1 and C2, and G1 inside C1. WM_DESTROY visits a parent before its
// children (P, C1, G1, C2), WM_NCDESTROY the children before their parent (G1, C1, C2, P).
TEST_F(TTreeTest, DestroySendsDestroyTopDownAndNcDestroyBottomUp) {
  HWND P = TopLevel(Bounds(0, 0, 200, 200));
  HWND C1 = Child(P, Bounds(0, 0, 50, 50));
  HWND G1 = Child(C1, Bounds(0, 0, 10, 10));
  HWND C2 = Child(P, Bounds(60, 0, 50, 50));
  TMessageRecorder All;
  ASSERT_TRUE(DestroyWindow(P));
  const std::vector<std::pair<HWND, UINT>> Expected{{P, WM_DESTROY},    {C1, WM_DESTROY},   {G1, WM_DESTROY},
                                                    {C2, WM_DESTROY},   {G1, WM_NCDESTROY}, {C1, WM_NCDESTROY},
                                                    {C2, WM_NCDESTROY}, {P, WM_NCDESTROY}};
  EXPECT_EQ(Stream(All, {WM_DESTROY, WM_NCDESTROY}), Expected);
  for (HWND W : {P, C1, G1, C2}) EXPECT_FALSE(IsWindow(W));
}

TEST_F(TTreeTest, DeadHandlesStayDeadAndAreNotReused) {
  HWND A = TopLevel(Bounds(0, 0, 10, 10));
  int Calls = 0;
  Handle(A, [&](HWND, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (Msg == WM_USER) ++Calls;
    return std::nullopt;
  });
  // Posted while A is alive and left in the queue, so the later Pump would deliver it if
  // destroying A did not drop it.
  PostMessage(A, WM_USER, 0, 0);
  DestroyWindow(A);
  HWND B = TopLevel(Bounds(0, 0, 10, 10));
  EXPECT_NE(A, B);
  EXPECT_FALSE(IsWindow(A));
  EXPECT_EQ(SendMessage(A, WM_USER, 0, 0), 0);
  EXPECT_FALSE(PostMessage(A, WM_USER, 0, 0));
  EXPECT_FALSE(DestroyWindow(A));
  Pump(); // the message posted before the destruction is gone with it
  EXPECT_EQ(Calls, 0);
}

// The two kinds of siblings stack in opposite ways: a new child goes below its older siblings, a
// new top-level window above the others of its kind.
TEST_F(TTreeTest, ChildrenStackInCreationOrderTopLevelsNewestFirst) {
  HWND P = TopLevel(Bounds(0, 0, 100, 100));
  HWND First = Child(P, Bounds(0, 0, 10, 10));
  HWND Second = Child(P, Bounds(0, 0, 10, 10));
  EXPECT_EQ(GetWindow(P, GW_CHILD), First);
  EXPECT_EQ(GetWindow(First, GW_HWNDNEXT), Second);
  EXPECT_EQ(GetWindow(Second, GW_HWNDPREV), First);
  EXPECT_EQ(GetWindow(Second, GW_HWNDNEXT), nullptr);
  HWND Newer = TopLevel(Bounds(0, 0, 10, 10));
  EXPECT_EQ(GetTopWindow(nullptr), Newer);
  EXPECT_EQ(GetWindow(Newer, GW_HWNDNEXT), P);
}

TEST_F(TTreeTest, TopmostWindowsStayAboveTheRest) {
  HWND Top = TopLevel(Bounds(0, 0, 10, 10), WS_EX_TOPMOST);
  HWND Normal = TopLevel(Bounds(0, 0, 10, 10));
  EXPECT_EQ(GetTopWindow(nullptr), Top);
  // HWND_TOP raises a normal window to the top of the normal ones, which is still below the
  // topmost group.
  SetWindowPos(Normal, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetTopWindow(nullptr), Top);
  // Leaving the topmost group clears the style bit, and joining it below sets the bit, so the
  // style and the stacking stay in step.
  SetWindowPos(Top, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(GetWindowLong(Top, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  SetWindowPos(Normal, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetTopWindow(nullptr), Normal);
  EXPECT_NE(GetWindowLong(Normal, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

TEST_F(TTreeTest, SetParentToTheDesktopMakesATopLevelWindow) {
  HWND Form = TopLevel(Bounds(0, 0, 200, 200));
  HWND List = Child(Form, Bounds(5, 5, 50, 50));
  HWND Inner = Child(List, Bounds(0, 0, 5, 5));
  EXPECT_EQ(GetParent(List), Form);
  // SetParent returns the previous parent, and null when it refuses, as it does further down.
  EXPECT_EQ(SetParent(List, nullptr), Form);
  EXPECT_EQ(GetParent(List), nullptr);
  // GetParent gives null for a top-level window while GA_PARENT gives the desktop. Inner moved
  // along with List, so its root is now List and not Form.
  EXPECT_EQ(GetAncestor(List, GA_PARENT), GetDesktopWindow());
  EXPECT_EQ(GetAncestor(Inner, GA_ROOT), List);
  std::vector<HWND> TopLevels;
  EnumWindows([&](HWND W) {
    TopLevels.push_back(W);
    return true;
  });
  EXPECT_NE(std::find(TopLevels.begin(), TopLevels.end(), List), TopLevels.end());
  // A window cannot move inside itself.
  EXPECT_EQ(SetParent(List, Inner), nullptr);
  // The refused move must leave the tree as it was; a cycle would make walks up the parents
  // endless.
  EXPECT_EQ(GetAncestor(Inner, GA_PARENT), List);
}

TEST_F(TTreeTest, OwnedWindowsGoWithTheirOwner) {
  HWND Owner = TopLevel(Bounds(0, 0, 100, 100));
  HWND Inside = Child(Owner, Bounds(0, 0, 10, 10));
  // A top-level window created with a parent is owned by the parent's
  // top-level window.
  HWND Owned = Create(WS_POPUP | WS_VISIBLE, Bounds(10, 10, 20, 20), Inside);
  EXPECT_EQ(GetWindow(Owned, GW_OWNER), Owner);
  EXPECT_EQ(GetParent(Owned), Owner);
  // Owned is not a descendant of Owner, so it goes because of the ownership and not with the child
  // windows.
  DestroyWindow(Owner);
  EXPECT_FALSE(IsWindow(Owned));
}

// The walk is depth first: a window comes before its children, and those before its next sibling.
// A callback that returns false ends the whole walk, so stopping at A1 leaves out B as well.
TEST_F(TTreeTest, EnumChildWindowsVisitsEveryDescendantUntilStopped) {
  HWND P = TopLevel(Bounds(0, 0, 100, 100));
  HWND A = Child(P, Bounds(0, 0, 10, 10));
  HWND A1 = Child(A, Bounds(0, 0, 5, 5));
  HWND B = Child(P, Bounds(0, 0, 10, 10));
  std::vector<HWND> Seen;
  EnumChildWindows(P, [&](HWND W) {
    Seen.push_back(W);
    return true;
  });
  EXPECT_EQ(Seen, (std::vector<HWND>{A, A1, B}));
  Seen.clear();
  EnumChildWindows(P, [&](HWND W) {
    Seen.push_back(W);
    return W != A1;
  });
  EXPECT_EQ(Seen, (std::vector<HWND>{A, A1}));
  EXPECT_TRUE(IsChild(P, A1));
  EXPECT_FALSE(IsChild(A, B));
}

TEST_F(TTreeTest, DialogItemsByControlId) {
  HWND P = TopLevel(Bounds(0, 0, 100, 100));
  // The last argument is the control id, by which GetDlgItem finds the child; an id that no child
  // has gives null.
  HWND Ok = CreateWindowEx(0, PlainClass, "", WS_CHILD, 0, 0, 10, 10, P, 1);
  HWND Cancel = CreateWindowEx(0, PlainClass, "", WS_CHILD, 0, 0, 10, 10, P, 2);
  EXPECT_EQ(GetDlgItem(P, 2), Cancel);
  EXPECT_EQ(GetDlgCtrlID(Ok), 1);
  EXPECT_EQ(GetDlgItem(P, 3), nullptr);
}

// The same input gives the same messages: two runs of one session, with
// handles replaced by their order of creation, record the same stream.
TEST_F(TTreeTest, SameInputGivesTheSameMessageStream) {
  // One whole session, returned as a comparable log. It ends by resetting the window system and
  // calling SetUp, so that the second run starts from the same state: clock at 1000, classes
  // registered, no handlers.
  auto Run = [this] {
    std::map<HWND, int> Names;
    std::vector<std::tuple<int, UINT, WPARAM, LPARAM>> Log;
    int Hook = AddMessageHook(nullptr, [&](const TSpyEntry& E) {
      // A window gets its number with its first message. The right side is evaluated before the
      // key is inserted, so the first window is 0, the next 1.
      if (!Names.count(E.Wnd)) Names[E.Wnd] = static_cast<int>(Names.size());
      // Handles in parameters differ from run to run; the rest must not.
      const bool HandleParam = E.Msg == WM_SETCURSOR || E.Msg == WM_KILLFOCUS || E.Msg == WM_SETFOCUS ||
                               E.Msg == WM_ACTIVATE || E.Msg == WM_PARENTNOTIFY || E.Msg == WM_MOUSEACTIVATE ||
                               E.Msg == WM_NCCREATE || E.Msg == WM_CREATE || E.Msg == WM_WINDOWPOSCHANGING ||
                               E.Msg == WM_WINDOWPOSCHANGED || E.Msg == WM_ERASEBKGND;
      Log.emplace_back(Names[E.Wnd], E.Msg, HandleParam ? 0 : E.WParam, HandleParam ? 0 : E.LParam);
    });
    HWND Form = TopLevel(Bounds(50, 50, 300, 200));
    HWND A = Child(Form, Bounds(10, 10, 100, 30), 0, DblClkClass);
    Child(Form, Bounds(10, 50, 100, 30));
    SetFocus(A);
    // Two clicks on the same spot with the clock standing still, on a window whose class takes
    // double clicks, bring double-click handling into the stream. The third click, at (70, 110),
    // lands in the other child.
    Click(70, 70);
    Click(70, 70);
    Click(70, 110);
    Key('Q');
    AdvanceClock(50);
    // Removed before the reset, so the messages of tearing the windows down stay out of the log.
    RemoveMessageHook(Hook);
    ResetWindowSystem();
    SetUp();
    return Log;
  };
  const auto First = Run();
  const auto Second = Run();
  // Two empty logs would be equal as well, so the session must have recorded a fair number of
  // messages.
  EXPECT_GT(First.size(), 30u);
  EXPECT_EQ(First, Second);
}

} // namespace
} // namespace zelmar_test

namespace zelmar_test {
namespace {

// An exception from a handler passes through CreateWindowEx and DestroyWindow to the caller, but
// the window work is completed first: the handle of the failed creation is dead, and both parent
// and child are gone although the child's WM_DESTROY threw midway.
TEST_F(TTreeTest, FailingHandlersLeaveNoHalfMadeOrHalfDestroyedWindows) {
  HWND Made = nullptr;
  HandleOthers([&](HWND Wnd, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    Made = Wnd;
    if (Msg == WM_CREATE) throw EConvertError("bad form file");
    return std::nullopt;
  });
  EXPECT_THROW(CreateWindowEx(0, PlainClass, "", WS_POPUP, 0, 0, 10, 10, nullptr), EConvertError);
  EXPECT_FALSE(IsWindow(Made));
  // Without this the throwing handler would also answer for P and C, whose creation has to
  // succeed.
  HandleOthers(nullptr);
  HWND P = TopLevel(Bounds(0, 0, 50, 50));
  HWND C = Child(P, Bounds(0, 0, 10, 10));
  Handle(C, [](HWND, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (Msg == WM_DESTROY) throw EConvertError("cannot save");
    return std::nullopt;
  });
  EXPECT_THROW(DestroyWindow(P), EConvertError);
  EXPECT_FALSE(IsWindow(P));
  EXPECT_FALSE(IsWindow(C));
}

} // namespace
} // namespace zelmar_test
