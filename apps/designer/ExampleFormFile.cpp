/*
 * Serves the example form's text from two independent places: the copy embedded in the program,
 * which becomes the form resource, and a file on disk, searched for at each call. The search
 * starts from the running program's own path and takes the first candidate that is a regular file:
 * the source tree, then the program's prefix, then the configured install path. Since registration
 * uses the embedded copy, making the form does not depend on the search finding anything.
 */
#include "apps/designer/ExampleFormFile.h"

#include "apps/designer/Band.h"
#include "apps/designer/DropButton.h"
#include "apps/designer/ExampleForm.h"
#include "apps/designer/ExampleInspector.h"
#include "apps/designer/PaintedButton.h"
#include "buttons/StartButton.h"
#include "buttons/UniButton.h"
#include "navigator/ZikJump.h"
#include "package/AlignComboBox.h"
#include "package/AlignEdit.h"
#include "platform/controls/stdctrls/CustomComboBox.h"
#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/FormResources.h"
#include "platform/data/DataSource.h"
#include "platform/data/SQLiteDataSet.h"
#include "platform/data/controls/DBEdit.h"
#include "uniedit/UniEdit.h"
#include "unilist/UniList.h"

#include <string>
#include <system_error>

namespace designer {

// Made at build time from forms/ExampleForm.zfm (cmake/EmbedText.cmake).
std::string_view EmbeddedExampleFormText();

std::string_view ExampleFormText() { return EmbeddedExampleFormText(); }

namespace {

bool IsFile(const std::filesystem::path& Path) {
  std::error_code Error;
  // The overload with an error code does not throw: a missing or unreadable path counts as no
  // file, and the search moves on.
  return std::filesystem::is_regular_file(Path, Error);
}

// The running program's file, or empty.
std::filesystem::path Self() {
  std::error_code Error;
  const std::filesystem::path Path = std::filesystem::read_symlink("/proc/self/exe", Error);
  return Error ? std::filesystem::path() : Path.lexically_normal();
}

// Whether Path lies under the build tree the program was built in.
bool InBuildTree(const std::filesystem::path& Path) {
  const std::string Build = std::filesystem::path(ZELMAR_BUILD_DIR).lexically_normal().string();
  const std::string Text = Path.string();
  // The slash test stops a sibling with the same beginning: with a build tree of /src/build,
  // /src/build/bin/app matches but /src/build2/app does not. An empty path, which Self gives on
  // failure, is never longer than Build, so it does not match.
  return Text.size() > Build.size() && Text.compare(0, Build.size(), Build) == 0 && Text[Build.size()] == '/';
}

} // namespace

std::filesystem::path ExampleFormFile() { return ExampleFormFileFor(Self()); }

std::filesystem::path ExampleFormFileFor(const std::filesystem::path& Program) {
  const std::filesystem::path Source = ZELMAR_EXAMPLE_FORM_SOURCE;
  if (InBuildTree(Program) && IsFile(Source)) return Source;
  // Installed: under the prefix the program lies in (a prefix moved
  // elsewhere), else where the build meant to install it.
  if (!Program.empty()) {
    // Two steps up drop the file name and its folder: /opt/z/bin/app gives /opt/z, to which the
    // relative path is added.
    const std::filesystem::path Beside = Program.parent_path().parent_path() / ZELMAR_EXAMPLE_FORM_BESIDE;
    if (IsFile(Beside)) return Beside;
  }
  const std::filesystem::path Installed = ZELMAR_EXAMPLE_FORM_INSTALLED;
  if (IsFile(Installed)) return Installed;
  return {};
}

void RegisterExampleForm() {
  using namespace platform;
  RegisterClasses(
      {&TExampleForm::ClassInfo(), &TBand::ClassInfo(), &TDropButton::ClassInfo(), &TPaintedButton::ClassInfo(),
       &TExampleInspector::ClassInfo(), &TLabel::ClassInfo(), &AlignEdit::TAlignEdit::ClassInfo(), &TMemo::ClassInfo(),
       &AlignComboBox::TAlignComboBox::ClassInfo(), &UniList::TUniList::ClassInfo(),
       &UniButton::TUniButton::ClassInfo(), &StartButton::TStartButton::ClassInfo(), &UniEdit::TUniEdit::ClassInfo(),
       &ZikJump::TDBJump::ClassInfo(), &TDBEdit::ClassInfo(), &TDataSource::ClassInfo(), &TSQLiteDataSet::ClassInfo()});
  RegisterFormResource(TExampleForm::ClassInfo().Name(), std::string(ExampleFormText()));
}

} // namespace designer
