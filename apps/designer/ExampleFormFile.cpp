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
  return std::filesystem::is_regular_file(Path, Error);
}

// Whether the running program lies under the build tree it was built in.
bool RunFromBuildTree() {
  std::error_code Error;
  const std::filesystem::path Self = std::filesystem::read_symlink("/proc/self/exe", Error);
  if (Error) return false;
  const std::string Build = std::filesystem::path(ZELMAR_BUILD_DIR).lexically_normal().string();
  const std::string Exe = Self.lexically_normal().string();
  return Exe.size() > Build.size() && Exe.compare(0, Build.size(), Build) == 0 && Exe[Build.size()] == '/';
}

} // namespace

std::filesystem::path ExampleFormFile() {
  const std::filesystem::path Source = ZELMAR_EXAMPLE_FORM_SOURCE;
  if (RunFromBuildTree() && IsFile(Source)) return Source;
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
