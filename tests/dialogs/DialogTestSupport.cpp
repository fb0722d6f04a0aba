/*
 * Prepares and removes the state shared by the dialog tests and feeds them simulated input. SetUp
 * resets the window system before Application is initialized, then fills a scratch folder whose
 * path holds the process id and test name, so parallel runs do not share files. The input helpers
 * end in Pump, so waiting messages are handled before they return.
 */
#include "DialogTestSupport.h"

#include "platform/window/MessageBox.h"

#include <fstream>
#include <unistd.h>

namespace zelmar_test {

namespace {

void Write(const fs::path& Path, const std::string& Text) { std::ofstream(Path) << Text; }

} // namespace

void TDialogTest::SetUp() {
  ResetWindowSystem();
  SetVirtualClock(true);
  Application->Initialize();
  SetModalAnswerer(nullptr);
  ResetDialogHost();
  ClearMessageBoxLog();
  FSavedCurrent = fs::current_path();
  Folder = fs::temp_directory_path() / ("zelmar-dialogs-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(Folder);
  fs::create_directories(Folder / "sub");
  Write(Folder / "a.txt", "a");
  Write(Folder / "b.txt", "b");
  Write(Folder / "notes.md", "notes");
  Write(Folder / "ro.txt", "read only");
  Write(Folder / "sub" / "inner.txt", "inner");
  fs::permissions(Folder / "ro.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

void TDialogTest::TearDown() {
  SetModalAnswerer(nullptr);
  ResetDialogHost();
  // Leaves the scratch folder before it is deleted, since a file dialog may have made it current.
  fs::current_path(FSavedCurrent);
  std::error_code Error;
  // The error-code overloads do not throw, so cleanup continues if a test removed ro.txt.
  fs::permissions(Folder / "ro.txt", fs::perms::owner_all, Error);
  fs::remove_all(Folder, Error);
  ResetWindowSystem();
  Application->Initialize();
}

void TDialogTest::Click(TPoint P) {
  InputMouseMove(P.X, P.Y);
  InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
  InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
  Pump();
}

void TDialogTest::DoubleClick(TPoint P) {
  Click(P);
  Click(P);
}

void TDialogTest::Type(const std::string& Text) {
  // The cast keeps bytes above 127 from becoming negative where char is signed.
  for (char C : Text) InputChar(static_cast<unsigned char>(C));
  Pump();
}

void TDialogTest::Key(UINT VirtualKey) {
  InputKey(VirtualKey, true);
  InputKey(VirtualKey, false);
  Pump();
}

} // namespace zelmar_test
