#pragma once
// The end-to-end fixture: an X server of its own (Xvfb on a display number
// it picks itself), zelmar-designer on it with a state file, and real X
// input sent with xdotool. Each step waits on the program's state dump
// (SIGUSR1, then the file with a newer sequence number), never on a fixed
// pause: the input reaches the program through the X server in its own
// time, so a check is repeated on fresh dumps until it holds or a few
// seconds have passed.

#include "../designer/JsonReader.h"
#include "../designer/Process.h"
#include "Picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace e2e_test {

using designer_test::TJson;

struct TScreenRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int CentreX() const { return Left + Width / 2; }
  int CentreY() const { return Top + Height / 2; }
};
TScreenRect RectOf(const TJson& Rect);
// The control named Name in a dump; raises std::runtime_error when there is
// none (inside WaitFor: not yet).
const TJson& Control(const TJson& D, const std::string& Name);
TScreenRect ScreenOf(const TJson& D, const std::string& Name);

class E2eTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Ends the program (SIGTERM) and starts it again, as a user would.
  void Restart();
  // A fresh dump.
  TJson Dump();
  // Dumps until Holds is true of one; fails the test (with What and the
  // last dump's excerpt) after a few seconds. Returns the dump that held.
  TJson WaitFor(const std::string& What, const std::function<bool(const TJson&)>& Holds);

  // xdotool with these arguments, to its end; fails the test when it fails.
  void Xdo(const std::vector<std::string>& Args);
  void ClickAt(int X, int Y, int Repeat = 1);
  void Keys(const std::vector<std::string>& Names);
  void TypeText(const std::string& Text);
  // A tool (xclip, import) run on this display; its standard output.
  std::string RunTool(const std::string& Name, const std::vector<std::string>& Args);
  // The whole screen as the X server shows it.
  TPicture Screenshot();
  // The part R of the screen, taken again (after a turn of the program's
  // loop) until Holds is true of it or a few seconds have passed: the
  // pixels reach the server a moment after the state changed.
  TPicture ScreenPartUntil(const TScreenRect& R, const std::function<bool(const TPicture&)>& Holds);
  // The headless picture <Name>.png of zelmar-designer --showcase --render.
  TPicture Rendered(const std::string& Name);

  // Full path of a program on PATH; fails the test when absent.
  static std::string Which(const std::string& Name);
  // Runs once the X server is up, before the program starts (a window
  // manager of the fixture's own).
  virtual void BeforeProgram() {}
  // The program's arguments before --state: the showcase window, which
  // most tests drive.
  virtual std::vector<std::string> ProgramArgs() const { return {"--showcase"}; }

  designer_test::TTempDir Temp;
  std::string Display; // ":N"
  designer_test::TProcess Server;
  designer_test::TProcess Program;
  std::string StateFile;

private:
  void StartServer();
  void StartProgram();
  int FSequence = -1;
  std::string FRenderDir;
};

} // namespace e2e_test
