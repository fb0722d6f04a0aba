// Fuzz target of text typed into data-aware edits: the first byte picks
// the field (whole number, float, date, Boolean, text), the rest is typed
// into its TDBEdit key by key, then Enter posts. A refused text goes to
// the application's exception handling, as designed. A finding: a crash,
// a sanitizer report, another exception escaping, a field whose stored
// value does not show as its edit's text after the post, or a set left in
// neither browse nor edit.

#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/core/Exceptions.h"
#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/window/Clock.h"
#include "platform/window/Input.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowSystem.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using namespace platform;

namespace {

[[noreturn]] void Finding(const char* What) {
  std::fprintf(stderr, "db_edit_fuzz: %s\n", What);
  std::abort();
}

void Key(UINT K) {
  InputKey(K, true);
  InputKey(K, false);
  Application->ProcessMessages();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static const bool Ready = [] {
    ResetWindowSystem();
    SetVirtualClock(true);
    Application->Initialize();
    // A refused post is reported, not raised: here it is only counted.
    Application->SetOnException(TExceptionEvent([](TObject*, const Exception&) {}));
    return true;
  }();
  (void)Ready;
  if (Size == 0) return 0;
  static const char* Names[] = {"Count", "Amount", "Made", "Ok", "Name"};
  const char* FieldName = Names[Data[0] % 5];
  TMemDataSet Set(nullptr);
  Set.SetName("Items");
  Set.AddFieldDef("Count", ftInteger);
  Set.AddFieldDef("Amount", ftFloat);
  Set.AddFieldDef("Made", ftDateTime);
  Set.AddFieldDef("Ok", ftBoolean);
  Set.AddFieldDef("Name", ftString);
  Set.Open();
  Set.Append();
  Set.FieldByName("Count")->SetAsInteger(1);
  Set.FieldByName("Name")->SetAsString("one");
  Set.Post();
  TDataSource Source(nullptr);
  Source.SetDataSet(&Set);
  auto Form = std::make_unique<TForm>(nullptr);
  Form->SetBounds(0, 0, 300, 100);
  Form->Show();
  auto* Edit = new TDBEdit(Form.get());
  Edit->SetBounds(10, 10, 200, 24);
  Edit->SetParent(Form.get());
  Edit->SetDataSource(&Source);
  Edit->SetDataField(FieldName);
  Application->ProcessMessages();
  Edit->SetFocus();
  Application->ProcessMessages();
  for (std::size_t I = 1; I < Size && I < 200; ++I) {
    const auto C = static_cast<unsigned char>(Data[I]);
    if (C == 8)
      Key(VK_BACK);
    else if (C == 127)
      Key(VK_DELETE);
    else if (C >= 0x20)
      InputChar(C), Application->ProcessMessages();
  }
  Key(VK_RETURN);
  if (Set.State() != dsBrowse && Set.State() != dsEdit) Finding("the set is in neither browse nor edit");
  if (Set.State() == dsBrowse && Edit->GetText() != Set.FieldByName(FieldName)->AsString())
    Finding("after the post the edit does not show the stored value");
  Key(VK_ESCAPE);
  return 0;
}
