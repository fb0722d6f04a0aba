// Fuzz target of the navigator's typed input and its FormatStr. The input
// up to its first line feed is the FormatStr, the rest is typed into the
// navigator's editor and entered, on a set of 50 records that can tell
// record numbers and on one that cannot. A FormatStr that Format refuses
// raises its format error, as designed. A finding: a crash, a sanitizer
// report, another exception escaping, a counter longer than 32
// characters, or the set standing outside its records.

#include "navigator/ZikJump.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/core/Exceptions.h"
#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"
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
  std::fprintf(stderr, "navigator_fuzz: %s\n", What);
  std::abort();
}

std::unique_ptr<TMemDataSet> MakeSet(bool Sequenced) {
  auto S = std::make_unique<TMemDataSet>(nullptr);
  S->SetName("Items");
  S->AddFieldDef("ID", ftInteger);
  S->Open();
  for (int I = 1; I <= 50; ++I) {
    S->Append();
    S->FieldByName("ID")->SetAsInteger(I);
    S->Post();
  }
  S->Close();
  S->SetSequenced(Sequenced);
  S->Open();
  S->MoveBy(20);
  return S;
}

void Run(const std::string& Format, const std::string& Typed, bool Sequenced) {
  auto Set = MakeSet(Sequenced);
  TDataSource Source(nullptr);
  Source.SetDataSet(Set.get());
  auto Form = std::make_unique<TForm>(nullptr);
  Form->SetBounds(0, 0, 400, 200);
  Form->Show();
  auto* Nav = new ZikJump::TDBJump(Form.get());
  Nav->SetParent(Form.get());
  Nav->SetFormatStr(Format);
  Nav->SetDataSource(&Source);
  Application->ProcessMessages();
  Nav->Editor()->SetFocus();
  Nav->Editor()->SetText(Typed);
  InputKey(VK_RETURN, true);
  InputKey(VK_RETURN, false);
  Application->ProcessMessages();
  if (Nav->Editor()->GetText().size() > 32) Finding("a counter of more than 32 characters");
  if (Set->IsEmpty() || Set->FieldByName("ID")->AsInteger() < 1 || Set->FieldByName("ID")->AsInteger() > 50)
    Finding("the set stands outside its records");
  Set->Edit();
  Application->ProcessMessages();
  if (Nav->Editor()->GetText().size() > 32) Finding("a counter of more than 32 characters while editing");
  Set->Cancel();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static const bool Ready = [] {
    ResetWindowSystem();
    SetVirtualClock(true);
    Application->Initialize();
    return true;
  }();
  (void)Ready;
  const std::string Input(reinterpret_cast<const char*>(Data), Size);
  const std::size_t Nl = Input.find('\n');
  const std::string Format = Input.substr(0, Nl);
  const std::string Typed = Nl == std::string::npos ? std::string() : Input.substr(Nl + 1);
  for (const bool Sequenced : {true, false}) try {
      Run(Format, Typed, Sequenced);
    } catch (const EConvertError&) {
      // A FormatStr that Format refuses raises its format error, by design.
    }
  return 0;
}
