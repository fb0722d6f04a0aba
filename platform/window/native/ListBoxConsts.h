#pragma once
// The list box's messages, styles, notifications and results, with the
// classic values.

#include "platform/window/WinTypes.h"

#include <string_view>

namespace platform {

// The numbers have gaps, so a range test would also take in messages not named here.
inline constexpr UINT LB_ADDSTRING = 0x0180;
inline constexpr UINT LB_INSERTSTRING = 0x0181;
inline constexpr UINT LB_DELETESTRING = 0x0182;
inline constexpr UINT LB_RESETCONTENT = 0x0184;
inline constexpr UINT LB_SETSEL = 0x0185;
inline constexpr UINT LB_SETCURSEL = 0x0186;
inline constexpr UINT LB_GETSEL = 0x0187;
inline constexpr UINT LB_GETCURSEL = 0x0188;
inline constexpr UINT LB_GETTEXT = 0x0189;
inline constexpr UINT LB_GETTEXTLEN = 0x018A;
inline constexpr UINT LB_GETCOUNT = 0x018B;
inline constexpr UINT LB_SELECTSTRING = 0x018C;
inline constexpr UINT LB_DIR = 0x018D;
inline constexpr UINT LB_GETTOPINDEX = 0x018E;
inline constexpr UINT LB_FINDSTRING = 0x018F;
inline constexpr UINT LB_ADDFILE = 0x0196;
inline constexpr UINT LB_SETTOPINDEX = 0x0197;
inline constexpr UINT LB_GETITEMRECT = 0x0198;
inline constexpr UINT LB_GETITEMDATA = 0x0199;
inline constexpr UINT LB_SETITEMDATA = 0x019A;
inline constexpr UINT LB_SETCARETINDEX = 0x019E;
inline constexpr UINT LB_GETCARETINDEX = 0x019F;
inline constexpr UINT LB_SETITEMHEIGHT = 0x01A0;
inline constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
inline constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;
inline constexpr UINT LB_SETCOUNT = 0x01A7;
inline constexpr UINT LB_ITEMFROMPOINT = 0x01A9;

// This platform's own item messages, beside the classic ones: many items
// in one message, so a list filled in one go is measured, scrolled and
// redrawn once, and read back without a message per item.
//   LB_INSERTITEMS  wParam: the place (-1 appends); lParam: a
//                   const TListBoxItemsIn*. Answers the index of the first
//                   new item, LB_ERR for a place past the end, LB_ERRSPACE
//                   for a negative count. Never sorts, as LB_INSERTSTRING.
//   LB_GETITEMS     wParam: the first item (the count itself reads none);
//                   lParam: a TListBoxItemsOut*. Fills up to Count items'
//                   texts and data (a null array is skipped) and answers
//                   how many, LB_ERR for a first item outside the list.
inline constexpr UINT LB_INSERTITEMS = 0x01C0;
inline constexpr UINT LB_GETITEMS = 0x01C1;

struct TListBoxItem {
  std::string_view Text; // ignored by a list of data only
  LONG_PTR Data = 0;
};

struct TListBoxItemsIn {
  int Count = 0;
  const TListBoxItem* Items = nullptr;
};

struct TListBoxItemsOut {
  int Count = 0;
  // Views of the list's own texts, good until its items next change; a
  // list of data only gives empty ones.
  std::string_view* Texts = nullptr;
  LONG_PTR* Data = nullptr;
};

// Equal to item index 0, so the message sent decides whether a zero means success or the first
// item.
inline constexpr LRESULT LB_OKAY = 0;
// Both errors are negative and so cannot be mistaken for an index.
inline constexpr LRESULT LB_ERR = -1;
inline constexpr LRESULT LB_ERRSPACE = -2;

// Each style is a single bit in the low half of the window style, to be combined with OR and
// tested with AND.
inline constexpr DWORD LBS_NOTIFY = 0x0001;
inline constexpr DWORD LBS_SORT = 0x0002;
inline constexpr DWORD LBS_NOREDRAW = 0x0004;
inline constexpr DWORD LBS_MULTIPLESEL = 0x0008;
inline constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
inline constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x0020;
// Matters for the two owner-drawn styles: without it such a list keeps only a data value for an
// item, not a text.
inline constexpr DWORD LBS_HASSTRINGS = 0x0040;
inline constexpr DWORD LBS_USETABSTOPS = 0x0080;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
inline constexpr DWORD LBS_MULTICOLUMN = 0x0200;
inline constexpr DWORD LBS_WANTKEYBOARDINPUT = 0x0400;
inline constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
inline constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
inline constexpr DWORD LBS_NODATA = 0x2000;
inline constexpr DWORD LBS_NOSEL = 0x4000;

// The notification codes in the high word of WM_COMMAND's wParam.
inline constexpr WORD LBN_ERRSPACE = static_cast<WORD>(-2);
// The codes from here on are small positive numbers, while LBN_ERRSPACE becomes 0xFFFE once cut to
// a WORD and does not equal a plain -2.
inline constexpr WORD LBN_SELCHANGE = 1;
inline constexpr WORD LBN_DBLCLK = 2;
inline constexpr WORD LBN_SELCANCEL = 3;
inline constexpr WORD LBN_SETFOCUS = 4;
inline constexpr WORD LBN_KILLFOCUS = 5;

// LB_DIR attributes: which entries of the directory are listed.
inline constexpr UINT DDL_READWRITE = 0x0000;
// From here on these are bits to combine. DDL_READWRITE is zero, so an AND with it cannot detect
// it.
inline constexpr UINT DDL_READONLY = 0x0001;
inline constexpr UINT DDL_HIDDEN = 0x0002;
inline constexpr UINT DDL_DIRECTORY = 0x0010;
inline constexpr UINT DDL_EXCLUSIVE = 0x8000;

} // namespace platform
