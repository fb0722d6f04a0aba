// Shortcut codes and their texts, both ways, and texts that are no shortcut.
#include "platform/controls/menus/ShortCuts.h"
#include "platform/window/VirtualKeys.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

// One row is checked in each direction: key and shift state to code, code to text, and both back
// again.
struct TShortCutCase {
  WORD Key;
  TShiftState Shift;
  TShortCut Code;
  const char* Text;
};

// The string-list editor's codes among them: Ctrl+Z 16474 ... Ctrl+Del 16430.
const TShortCutCase Cases[] = {
    {'Z', {ssCtrl}, 16474, "Ctrl+Z"},
    {'X', {ssCtrl}, 16472, "Ctrl+X"},
    {'C', {ssCtrl}, 16451, "Ctrl+C"},
    {'V', {ssCtrl}, 16470, "Ctrl+V"},
    {VK_DELETE, {ssCtrl}, 16430, "Ctrl+Del"},
    {VK_F5, {}, 0x74, "F5"},
    {VK_F12, {ssShift}, 0x2000 | 0x7B, "Shift+F12"},
    {'7', {ssAlt}, 0x8000 | '7', "Alt+7"},
    {VK_INSERT, {ssShift, ssCtrl}, 0x6000 | 0x2D, "Shift+Ctrl+Ins"},
    {VK_RETURN, {ssCtrl, ssAlt}, 0xC000 | 0x0D, "Ctrl+Alt+Enter"},
    {VK_BACK, {ssAlt}, 0x8000 | 0x08, "Alt+BkSp"},
    {VK_NEXT, {}, 0x22, "PgDn"},
    {VK_SPACE, {ssShift}, 0x2020, "Shift+Space"},
};

// The key fills the low byte and the modifiers add to it: Shift 0x2000, Ctrl 0x4000, Alt 0x8000.
// Ctrl+Alt+Enter is therefore 0xC000 | 0x0D.
TEST(ShortCuts, CodesAndTextsBothWays) {
  for (const TShortCutCase& C : Cases) {
    SCOPED_TRACE(C.Text);
    EXPECT_EQ(ShortCut(C.Key, C.Shift), C.Code);
    EXPECT_EQ(ShortCutToText(C.Code), C.Text);
    EXPECT_EQ(TextToShortCut(C.Text), C.Code);
    WORD Key = 0;
    TShiftState Shift;
    ShortCutToKey(C.Code, Key, Shift);
    EXPECT_EQ(Key, C.Key);
    EXPECT_EQ(Shift, C.Shift);
  }
}

TEST(ShortCuts, ReadingIgnoresCaseAndModifierOrder) {
  // Writing puts Shift before Ctrl and Ctrl before Alt; reading accepts any order. This gives
  // 0x6041.
  EXPECT_EQ(TextToShortCut("ctrl+shift+a"), 0x6000 | 'A');
  EXPECT_EQ(TextToShortCut("ALT+CTRL+del"), 0xC000 | VK_DELETE);
  EXPECT_EQ(TextToShortCut("f1"), VK_F1);
}

// Zero is the code for no shortcut, so a bad text reads as none instead of throwing. The list
// covers missing keys, unknown names, function keys out of range and trailing characters.
TEST(ShortCuts, TextThatIsNoShortCutGivesZero) {
  for (const char* Bad : {"", "Ctrl+", "Ctrl", "Shift+Ctrl", "Foo", "Ctrl+Foo", "F0", "F25", "F1x", "Ctrl+AB", "+A",
                          "Ctrl-Z", "Hyper+A", "é"}) {
    SCOPED_TRACE(Bad);
    EXPECT_EQ(TextToShortCut(Bad), 0);
  }
}

TEST(ShortCuts, AKeyWithoutANameHasNoText) {
  EXPECT_EQ(ShortCutToText(0), "");
  // The modifier is dropped too: without a key name there is no "Ctrl+" left over.
  EXPECT_EQ(ShortCutToText(scCtrl | 0xE5), "");
  // Masking 0x1FF to its low byte would give the code of a different key, 0xFF, so the result is
  // 0.
  EXPECT_EQ(ShortCut(0x1FF, {ssCtrl}), 0) << "no room for a key above the low byte";
}

} // namespace
