#pragma once
// A fresh window system on the virtual clock with the dialog host and the
// message boxes emptied, and a scratch folder of files for the file
// dialogs:
//   a.txt  b.txt  notes.md  ro.txt (read-only)  sub/inner.txt
// The current folder is put back afterwards (a file dialog may change it).

#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/controls/Screen.h"
#include "platform/controls/dialogs/DialogHost.h"
#include "platform/window/WinApi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zelmar_test {

using namespace platform;
namespace fs = std::filesystem;

class TDialogTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  std::string In(const std::string& Name) const { return (Folder / Name).string(); }
  static void Click(TPoint P);
  static void DoubleClick(TPoint P);
  static void Type(const std::string& Text);
  static void Key(UINT VirtualKey);
  static void Pump() { Application->ProcessMessages(); }
  static std::string OutPath(const std::string& Name) { return std::string(ZELMAR_DIALOGS_TEST_OUT) + "/" + Name; }

  fs::path Folder;

private:
  fs::path FSavedCurrent;
};

} // namespace zelmar_test
