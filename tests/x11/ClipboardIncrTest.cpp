// The clipboard with texts larger than one request to the X server can
// carry (16 MB here): they go out to other programs in pieces (INCR), and
// such replies from other programs are read, piece by piece. xclip is the
// other program; it speaks INCR both ways.
#include "XvfbSupport.h"

#include "platform/window/native/Clipboard.h"
#include "platform/x11/IncrTransfer.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace zelmar_x11_test {
namespace {

using namespace platform;

// Lines of letters, digits and a few characters of several bytes, about
// Bytes long, none two alike, so a piece lost or repeated shows.
std::string BigText(std::size_t Bytes) {
  std::string Text;
  Text.reserve(Bytes + 64);
  for (int Line = 0; Text.size() < Bytes; ++Line)
    Text += "line " + std::to_string(Line) + " gr\xC3\xBC\xC3\x9F \xE2\x82\xAC abcdefghijklmnopqrstuvwxyz\n";
  return Text;
}

class ClipboardIncrTest : public TX11Test {
protected:
  void SetUp() override {
    TX11Test::SetUp();
    if (IsSkipped()) return;
    if (!HaveProgram("xclip")) GTEST_SKIP() << "xclip is not installed; this display test is skipped";
  }
};

TEST_F(ClipboardIncrTest, AnyPieceIsWithinOneRequest) {
  Display* D = XOpenDisplay(Server.Name().c_str());
  ASSERT_NE(D, nullptr);
  const long Units = XExtendedMaxRequestSize(D) ? XExtendedMaxRequestSize(D) : XMaxRequestSize(D);
  x11::TIncrSender Sender(D, XInternAtom(D, "INCR", False));
  EXPECT_LT(Sender.PieceBytes(), static_cast<std::size_t>(Units) * 4);
  EXPECT_GT(Sender.PieceBytes(), 0u);
  XCloseDisplay(D);
}

TEST_F(ClipboardIncrTest, ALargeCopyReachesAnotherProgramWhole) {
  const std::string Text = BigText(20 << 20);
  SetClipboardText(Text);
  const std::optional<std::string> Out = RunTool({"xclip", "-selection", "clipboard", "-o"}, Server.Name(), {}, 60000);
  ASSERT_TRUE(Out) << "xclip did not read the clipboard";
  ASSERT_EQ(Out->size(), Text.size());
  EXPECT_TRUE(*Out == Text) << "the text came with pieces lost, repeated or out of order";
  // A small copy after it still goes at once.
  SetClipboardText("small");
  EXPECT_EQ(RunTool({"xclip", "-selection", "clipboard", "-o"}, Server.Name()), "small");
}

TEST_F(ClipboardIncrTest, ALargeReplyFromAnotherProgramIsPastedWhole) {
  const std::string Text = BigText(20 << 20);
  const std::string File = "/tmp/zelmar-incr-test-" + std::to_string(getpid()) + ".txt";
  {
    std::ofstream Out(File, std::ios::binary);
    Out << Text;
  }
  const bool Copied = RunTool({"xclip", "-selection", "clipboard", "-i", File}, Server.Name(), {}, 60000).has_value();
  std::remove(File.c_str());
  ASSERT_TRUE(Copied) << "xclip did not take the text";
  // xclip may take the selection just after it returns.
  ASSERT_TRUE(PumpUntil([&] { return GetClipboardText().size() == Text.size(); }, 30000))
      << "pasted " << GetClipboardText().size() << " bytes of " << Text.size();
  EXPECT_TRUE(GetClipboardText() == Text);
}

} // namespace
} // namespace zelmar_x11_test
