// The pure parts of the X11 host: keysyms to key codes, cursor numbers to
// cursor-font shapes, the damage to copy, the text of clipboard replies.
#include "platform/x11/KeyMap.h"
#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"
#include "platform/x11/CursorMap.h"
#include "platform/x11/Damage.h"
#include "platform/x11/FrameDrag.h"
#include "platform/x11/SelectionText.h"
#include "platform/x11/X11Host.h"

#include <X11/cursorfont.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace platform;
using namespace platform::x11;

// Several keysyms may share one key code, as Return and the keypad's Enter do. A letter's key code
// is its capital, so the lower-case XK_a expects 'A'. Left and right modifiers keep separate
// codes.
TEST(X11KeyMap, KeysymsGiveTheirKeyCodes) {
  struct TCase {
    unsigned long Keysym;
    UINT Key;
  };
  const TCase Cases[] = {
      {XK_a, 'A'},
      {XK_Z, 'Z'},
      {XK_0, '0'},
      {XK_9, '9'},
      {XK_Return, VK_RETURN},
      {XK_KP_Enter, VK_RETURN},
      {XK_Tab, VK_TAB},
      {XK_ISO_Left_Tab, VK_TAB}, // Shift+Tab
      {XK_Escape, VK_ESCAPE},
      {XK_BackSpace, VK_BACK},
      {XK_Delete, VK_DELETE},
      {XK_Left, VK_LEFT},
      {XK_Next, VK_NEXT},
      {XK_KP_Home, VK_HOME}, // Num Lock off
      {XK_KP_7, VK_NUMPAD7}, // Num Lock on
      {XK_KP_Add, VK_ADD},
      {XK_F1, VK_F1},
      {XK_F10, VK_F10},
      {XK_F12, VK_F12},
      {XK_Shift_L, VK_LSHIFT},
      {XK_Shift_R, VK_RSHIFT},
      {XK_Control_R, VK_RCONTROL},
      {XK_Alt_L, VK_LMENU},
      {XK_ISO_Level3_Shift, VK_RMENU}, // AltGr
      {XK_space, VK_SPACE},
      {XK_comma, VK_OEM_COMMA},
      {XK_apostrophe, VK_OEM_7},
      {XK_bracketright, VK_OEM_6},
  };
  // The failing keysym is printed in hex, the form in which the X headers list keysyms.
  for (const TCase& C : Cases) EXPECT_EQ(VirtualKeyFromKeysym(C.Keysym), C.Key) << std::hex << C.Keysym;
}

TEST(X11KeyMap, UnknownKeysymsGiveNoKey) {
  // The casts give the braced list a single element type, without which the loop does not compile.
  // XK_eacute has no key code here, although the next test expects a character from it.
  for (unsigned long Sym : {0x0UL, 0xFFFFFFUL, static_cast<unsigned long>(XK_VoidSymbol),
                            static_cast<unsigned long>(XK_eacute), 0x1000E9UL, static_cast<unsigned long>(XK_F35)})
    EXPECT_EQ(VirtualKeyFromKeysym(Sym), 0u) << std::hex << Sym;
}

// Characters and key codes are separate mappings: Left and Shift have a key code in the first test
// but must give 0 here, while Return gives a control character.
TEST(X11KeyMap, CharactersOfKeysymsWithoutAnInputMethod) {
  EXPECT_EQ(CharFromKeysym(XK_a), U'a');
  EXPECT_EQ(CharFromKeysym(XK_A), U'A');
  EXPECT_EQ(CharFromKeysym(XK_eacute), U'\u00E9');
  // Such a keysym is 0x01000000 plus the code point, so 0x010020AC leaves 0x20AC.
  EXPECT_EQ(CharFromKeysym(0x010020AC), U'\u20AC'); // the euro sign by code point
  EXPECT_EQ(CharFromKeysym(0x0100D800), 0u);        // a surrogate is no character
  EXPECT_EQ(CharFromKeysym(XK_KP_5), U'5');
  EXPECT_EQ(CharFromKeysym(XK_Return), U'\r');
  EXPECT_EQ(CharFromKeysym(XK_Left), 0u);
  EXPECT_EQ(CharFromKeysym(XK_Shift_L), 0u);
}

TEST(X11CursorMap, ClassicNumbersGiveCursorFontShapes) {
  struct TCase {
    TCursor Cursor;
    unsigned Shape;
  };
  // The last two rows pass bare numbers and expect the arrow as the fallback. crNone must not fall
  // back: it expects NoCursorShape, a result of its own.
  const TCase Cases[] = {
      {crDefault, XC_left_ptr},
      {crArrow, XC_left_ptr},
      {crIBeam, XC_xterm},
      {crCross, XC_crosshair},
      {crSizeWE, XC_sb_h_double_arrow},
      {crHSplit, XC_sb_h_double_arrow},
      {crSizeNS, XC_sb_v_double_arrow},
      {crHourGlass, XC_watch},
      {crHandPoint, XC_hand2},
      {crSizeAll, XC_fleur},
      {crNo, XC_circle},
      {crHelp, XC_question_arrow},
      {crNone, NoCursorShape},
      {static_cast<TCursor>(-99), XC_left_ptr},
      {static_cast<TCursor>(5), XC_left_ptr},
  };
  for (const TCase& C : Cases) EXPECT_EQ(CursorFontShape(C.Cursor), C.Shape) << C.Cursor;
}

TEST(X11Damage, OnlyWhatWasDamagedWithinThePixelsIsCopiedOnce) {
  TDamage D;
  EXPECT_TRUE(D.Empty());
  D.Add(Bounds(10, 10, 20, 20));
  D.Add(Bounds(15, 15, 20, 20)); // overlaps: not copied twice
  D.Add(Bounds(90, 90, 50, 50)); // hangs out of the 100 x 100 bitmap
  const std::vector<TRect> Pieces = D.Take(Bounds(0, 0, 100, 100));
  TRegion Copied;
  // The union alone would hide pieces that overlap, since it absorbs them. Summing the areas as
  // well shows that the pieces are disjoint.
  long Area = 0;
  for (const TRect& R : Pieces) {
    Copied.Union(R);
    Area += static_cast<long>(R.Width()) * R.Height();
  }
  TRegion Expected(Bounds(10, 10, 20, 20));
  Expected.Union(Bounds(15, 15, 20, 20));
  // Bounds takes a corner and a size, so of the 50 x 50 square at 90, 90 only 10 x 10 lies within
  // the bitmap.
  Expected.Union(Bounds(90, 90, 10, 10));
  EXPECT_EQ(Copied, Expected);
  // The first two squares share 15 to 30 both ways, which is 15 x 15. The sum is 400 + 400 - 225 +
  // 100 = 675.
  EXPECT_EQ(Area, 20 * 20 + 20 * 20 - 15 * 15 + 10 * 10); // no pixel twice
  // Take also forgets the damage, including the part that was clipped away, so a second call
  // returns nothing.
  EXPECT_TRUE(D.Empty());
  EXPECT_TRUE(D.Take(Bounds(0, 0, 100, 100)).empty());
}

TEST(X11Damage, ManyPiecesAreCopiedAsTheirBoundingBox) {
  TDamage D;
  // The squares are 3 wide and 10 apart, so no two touch and the region cannot merge them into
  // fewer pieces.
  for (int I = 0; I < 40; ++I) D.Add(Bounds(I * 10, I * 5, 3, 3));
  const std::vector<TRect> Pieces = D.Take(Bounds(0, 0, 1000, 1000));
  ASSERT_EQ(Pieces.size(), 1u);
  // The last square, I = 39, starts at 390, 195 and ends at 393, 198. Rect takes edges, where
  // Bounds takes a size.
  EXPECT_EQ(Pieces[0], Rect(0, 0, 393, 198));
  // Damage wholly outside the pixels copies nothing.
  D.Add(Bounds(500, 500, 10, 10));
  EXPECT_TRUE(D.Take(Bounds(0, 0, 100, 100)).empty());
}

TEST(X11FrameDrag, FramePartsGiveTheWindowManagersDirections) {
  // The directions run clockwise from the top-left corner, 0, to the left edge, 7. The caption's 8
  // moves the window instead of sizing it.
  EXPECT_EQ(FrameDragDirection(HTCAPTION), 8);
  EXPECT_EQ(FrameDragDirection(HTTOPLEFT), 0);
  EXPECT_EQ(FrameDragDirection(HTTOP), 1);
  EXPECT_EQ(FrameDragDirection(HTRIGHT), 3);
  EXPECT_EQ(FrameDragDirection(HTBOTTOMRIGHT), 4);
  EXPECT_EQ(FrameDragDirection(HTBOTTOMLEFT), 6);
  EXPECT_EQ(FrameDragDirection(HTLEFT), 7);
  // Parts that neither size nor move the window must give NoFrameDrag, which has to differ from 0,
  // the valid direction of the top-left corner.
  for (LRESULT Hit : {HTCLIENT, HTCLOSE, HTNOWHERE, HTVSCROLL, HTSYSMENU})
    EXPECT_EQ(FrameDragDirection(Hit), NoFrameDrag) << Hit;
}

// The length is passed on explicitly, so NUL bytes inside the reply reach the function under test.
std::optional<std::string> Reply(TSelectionType Type, int Format, std::string_view Bytes) {
  return TextFromSelection(Type, Format, reinterpret_cast<const unsigned char*>(Bytes.data()), Bytes.size());
}

TEST(X11SelectionText, TextRepliesAreRead) {
  EXPECT_EQ(Reply(TSelectionType::Utf8String, 8, "hello"), "hello");
  EXPECT_EQ(Reply(TSelectionType::Utf8String, 8, "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC"), "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC");
  // The explicit length of 4 keeps the NUL; a view made from the literal alone would end before
  // it.
  EXPECT_EQ(Reply(TSelectionType::Utf8String, 8, std::string_view("end\0", 4)), "end"); // one final NUL
  // An empty reply is an empty text, distinct from the nullopt of a malformed one.
  EXPECT_EQ(Reply(TSelectionType::Utf8String, 8, ""), "");
  EXPECT_EQ(Reply(TSelectionType::Latin1String, 8, "caf\xE9"), "caf\xC3\xA9"); // Latin-1 converted
}

TEST(X11SelectionText, MalformedRepliesGiveNothing) {
  struct TCase {
    TSelectionType Type;
    int Format;
    std::string_view Bytes;
  };
  // The rows with format 32 and 16 hold plain ASCII that would be accepted at format 8, so only
  // the format can make them fail.
  const TCase Cases[] = {
      {TSelectionType::Other, 8, "text of an unknown type"},
      {TSelectionType::Utf8String, 32, "abcd"},
      {TSelectionType::Utf8String, 16, "ab"},
      {TSelectionType::Utf8String, 8, "caf\xE9"},                   // Latin-1 claimed to be UTF-8
      {TSelectionType::Utf8String, 8, "\xC3"},                      // cut short
      {TSelectionType::Utf8String, 8, "\xC0\xAF"},                  // overlong
      {TSelectionType::Utf8String, 8, "\xED\xA0\x80"},              // a surrogate
      {TSelectionType::Utf8String, 8, "\xF4\x90\x80\x80"},          // past U+10FFFF
      {TSelectionType::Utf8String, 8, std::string_view("a\0b", 3)}, // NUL inside
      {TSelectionType::Latin1String, 8, std::string_view("a\0b", 3)},
  };
  for (const TCase& C : Cases) EXPECT_EQ(Reply(C.Type, C.Format, C.Bytes), std::nullopt) << C.Bytes;
  // A null pointer with a length of 5 must be refused before anything is read through it.
  EXPECT_EQ(TextFromSelection(TSelectionType::Utf8String, 8, nullptr, 5), std::nullopt);
}

TEST(X11SelectionText, Utf8RoundTrip) {
  // One character for each UTF-8 length, from one byte to four, makes 10 bytes in all.
  const std::u32string Chars = {U'a', U'\u00E9', U'\u20AC', U'\U0001F600'};
  std::string Text;
  for (char32_t C : Chars) AppendUtf8(Text, C);
  EXPECT_EQ(Text, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(DecodeUtf8(Text), Chars);
  EXPECT_TRUE(DecodeUtf8("\xFF").empty());
  std::string None;
  // A surrogate and the first number past U+10FFFF must append nothing, not even a replacement
  // character.
  AppendUtf8(None, 0xD800);
  AppendUtf8(None, 0x110000);
  EXPECT_TRUE(None.empty());
}

// Without a display the host says so and the system stays headless.
TEST(X11Host, OpeningWithoutADisplayFailsQuietly) {
  const char* Saved = std::getenv("DISPLAY");
  // The value is copied because the pointer from getenv may no longer be valid once the
  // environment changes.
  const std::string Kept = Saved ? Saved : "";
  unsetenv("DISPLAY");
  EXPECT_FALSE(Open());
  EXPECT_FALSE(IsOpen());
  // A display named explicitly must fail in the same way, without the help of DISPLAY.
  EXPECT_FALSE(Open("/nonexistent/socket:0"));
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(XWindowOf(nullptr), 0u);
  EXPECT_EQ(DisplayName(), "");
  Close(); // closing what is not open does nothing
  // The checks above are EXPECTs, which do not leave the test, so DISPLAY is restored for later
  // tests even when one fails. If it was unset before, it simply stays unset.
  if (Saved) setenv("DISPLAY", Kept.c_str(), 1);
}

} // namespace
