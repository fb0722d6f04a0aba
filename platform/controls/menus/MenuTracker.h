#pragma once
// The open menu: at most one in the program, a form's bar or a pop-up,
// with its chain of open drop-downs. It takes every input message before
// the windows see them (the application's loop asks IsMenuMessage first),
// so the drop-downs never need the focus and the focused control keeps it.
//
// Keys while a menu is open (the bar alone: "bar"; else the last drop-down):
//   Up, Down        bar: open the item's drop-down; else move the highlight
//                   over the visible non-separator lines, wrapping
//   Left            close the last sub-menu; at the first drop-down of a
//                   bar, the previous bar item's drop-down
//   Right           open the highlighted item's sub-menu; else the next
//                   bar item's drop-down
//   Enter           choose the highlighted item (on the bar: open its
//                   drop-down, or click a bar item without one)
//   Escape          close the last drop-down (the bar stays highlighted)
//   Alt, F10        close everything
//   a letter        the item with that accelerator: chosen when it is the
//                   only one, else highlighted (the next one each time)
// Mouse: moving over a line highlights it (and opens its sub-menu), a
// release on an enabled line chooses it; on the bar a press opens or
// closes the item's drop-down (a bar item without one is clicked on the
// release over it) and moving switches between items; a press anywhere
// else closes the menu and is eaten.
//
// Without an open menu it watches a form's keys: Alt pressed and released
// alone, or F10, highlight the first bar item; Alt+letter opens the bar
// item with that accelerator; the context-menu key and Shift+F10 ask the
// focused control for its pop-up menu (WM_CONTEXTMENU at (-1, -1)); every
// key first goes to the shortcuts of the pop-up menus of the focused
// control and its parents, then of its form.
//
// Choosing closes every drop-down first, then clicks the item. The
// highlighted item's hint (its long part) is Application's Hint while it
// is highlighted, and empty once the menu closes.

#include "platform/controls/menus/Menu.h"
#include "platform/window/WinTypes.h"

namespace platform {

class TMenuWindow;
class TWinControl;

// Highlights bar item Index of the form's menu (-1: the first one) and,
// when Open, drops its items down (with the first line highlighted when
// HighlightFirst, as the keyboard opens it).
void TrackMenuBar(TCustomForm* Form, TMainMenu* Menu, int Index, bool Open, bool HighlightFirst = false);
void TrackPopupMenu(TPopupMenu* Menu, TPoint Screen);
// Closes whatever is open; no item is chosen.
void EndMenuTracking();
// Closes the open menu when Gone is its menu, its form, or an item of it.
void CancelMenuTracking(const TComponent* Gone);

// The items of the menu changed: its open drop-downs fit them again.
void MenuTrackingChanged(const TMenu* Menu);

bool MenuTracking();
TMenu* TrackedMenu();
// The highlighted bar item of this form's menu, or -1.
int TrackedBarIndex(const TCustomForm* Form);
int TrackedLevels();
TMenuWindow* TrackedWindow(int Level);

// Finds the item of a shortcut for a control: its pop-up menus up the
// parents, then its form's; clicks it and returns true.
bool DispatchShortCut(TWinControl* Control, WORD Key, TShiftState Shift);

// The application's first look at every message it takes: true when the
// menu has dealt with it. An exception from an item's OnClick goes to
// Application's HandleException.
bool IsMenuMessage(MSG& Msg);

} // namespace platform
