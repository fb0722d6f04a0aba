// Short sequences that once went wrong, each kept as found: the setters'
// repaint, height resets between a change of Style and the new window,
// and the right-button release after the form went away.
#include "UniListTestSupport.h"

#include "platform/graphics/Font.h"
#include "platform/window/Capture.h"
#include "platform/window/Clock.h"
#include "platform/window/Input.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowData.h"
#include "platform/window/native/ListBoxConsts.h"

#include <string>

namespace zelmar_test {
namespace {

class UniListRegressionTest : public UniListTest {
protected:
  // Whether part of the list waits to be painted; clears the wait.
  static bool Dirty(TUniList* L) {
    TRect R;
    const bool Any = GetUpdateRect(L->Handle(), &R, false);
    ValidateRect(L->Handle(), nullptr);
    return Any;
  }
};

TEST_F(UniListRegressionTest, OpenCharRepaintsAnOutline) {
  struct TCase {
    TUniListOptions Options;
    char Value;
    bool Repaints;
  };
  const TCase Cases[] = {
      {{loOutline}, '.', true},
      {{loOutline}, ' ', false}, // unchanged
      {{}, '.', false},          // no outline shows it
  };
  for (const TCase& C : Cases) {
    auto* L = MakeList({"root", "child"});
    L->SetListOptions(C.Options);
    L->SetItemInfo(1, Info(cbUnchecked, {}, 1));
    Pump();
    ASSERT_FALSE(Dirty(L));
    L->SetOpenChar(C.Value);
    EXPECT_EQ(L->GetOpenChar(), C.Value);
    EXPECT_EQ(Dirty(L), C.Repaints) << "options " << int(C.Options.Raw()) << ", '" << C.Value << "'";
    delete L;
  }
}

// A word-wrapped list turned variable-height, then given a new font or
// new bounds before its window is made again: the height reset once took
// the per-item branch on the still fixed window, each LB_SETITEMHEIGHT
// showing or hiding the scroll bar and its WM_SIZE resetting again,
// without end.
TEST_F(UniListRegressionTest, VariableStyleBeforeTheNewWindowDoesNotResetWithoutEnd) {
  struct TCase {
    const char* Name;
    void (*Change)(TUniList*);
  };
  const TCase Cases[] = {
      {"font", [](TUniList* L) { L->GetFont()->SetSize(L->GetFont()->GetSize() + 6); }},
      {"bounds", [](TUniList* L) { L->SetBounds(10, 10, 120, 90); }},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    // Wrapped items tall enough together to need the scroll bar, short
    // ones not: a common height from either shows or hides it.
    auto* L = MakeList({}, Rect(10, 10, 160, 110));
    for (const char* S :
         {"a text long enough to wrap over a few lines", "x", "another text that wraps over lines", "y"})
      L->GetItems()->Add(S);
    L->SetListOptions({loWordWrap});
    Pump();
    L->SetStyle(lbOwnerDrawVariable);
    const auto StyleBefore = static_cast<DWORD>(GetWindowLong(L->Handle(), GWL_STYLE));
    ASSERT_EQ(StyleBefore & LBS_OWNERDRAWVARIABLE, 0u) << "the window is still the fixed kind";
    C.Change(L);
    // Until then the fixed window keeps one common height, the tallest.
    const auto Common = static_cast<int>(SendMessage(L->Handle(), LB_GETITEMHEIGHT, 0, 0));
    Pump();
    // The new window measures each item on its own.
    ASSERT_NE(static_cast<DWORD>(GetWindowLong(L->Handle(), GWL_STYLE)) & LBS_OWNERDRAWVARIABLE, 0u);
    EXPECT_EQ(L->RecordCount(), 4);
    EXPECT_GT(L->ItemRect(0).Height(), L->ItemRect(1).Height()) << "a wrapped item is taller than a short one";
    EXPECT_GE(Common, L->ItemRect(0).Height());
    delete L;
  }
}

// The form hidden while the list holds the mouse capture, then a right
// release: the list can take no focus, and the release must not fail.
TEST_F(UniListRegressionTest, RightReleaseAfterTheFormWasHiddenUnderCapture) {
  auto* L = MakeList({"first", "second"});
  Pump();
  const TPoint P = At(L, 20, L->ItemRect(1).Top + 2);
  AdvanceClock(1000);
  InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
  Pump();
  ASSERT_EQ(GetCapture(), L->Handle());
  Form->Hide();
  Pump();
  ClearMessageBoxLog();
  InputMouseButton(VK_RBUTTON, true, P.X, P.Y);
  InputMouseButton(VK_RBUTTON, false, P.X, P.Y);
  InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
  Pump();
  EXPECT_TRUE(MessageBoxLog().empty()) << "no error reached the application";
  EXPECT_FALSE(L->Focused());
}

} // namespace
} // namespace zelmar_test
