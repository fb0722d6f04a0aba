// Fuzz target of the property editors' SetValue, every kind: each line of
// the input is one text given to one editor (its first byte picks the
// editor, among those of two gadgets selected together and their
// sub-properties). A text an editor cannot take raises a platform
// exception, as designed. A finding: a crash, a sanitizer report, another
// exception, a refused text that changed the value, or a value shown that
// its own editor does not take back.

#include "platform/core/Exceptions.h"
#include "platform/design/PropEdits.h"
#include "tests/design/DesignSamples.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace platform;
using namespace DesignSamples;

namespace {

[[noreturn]] void Finding(const char* What, const std::string& Name) {
  std::fprintf(stderr, "property_editor_fuzz: %s (%s)\n", What, Name.c_str());
  std::abort();
}

void Collect(const TPropertyEditor& E, std::vector<TPropertyEditorPtr>& Out) {
  if (!E.GetAttributes().Contains(paSubProperties)) return;
  E.GetProperties([&](TPropertyEditorPtr Sub) { Out.push_back(std::move(Sub)); });
}

void Try(TPropertyEditor& E, const std::string& Text) {
  const std::string Before = E.GetValue();
  try {
    E.SetValue(Text);
  } catch (const Exception&) {
    if (E.GetValue() != Before) Finding("a refused text changed the value", E.GetName());
    return;
  }
  const std::string Shown = E.GetValue();
  try {
    E.SetValue(Shown);
  } catch (const Exception&) {
    Finding("the value shown is not taken back", E.GetName());
  }
  if (E.GetValue() != Shown) Finding("the value shown, set again, changed", E.GetName());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  TDesignForm Form{nullptr};
  auto* G1 = new TGadget(&Form);
  auto* G2 = new TGadget(&Form);
  G1->SetName("G1");
  G2->SetName("G2");
  TTestDesigner Designer{&Form};
  TComponentList List;
  List.Add(G1);
  List.Add(G2);
  std::vector<TPropertyEditorPtr> Editors;
  GetComponentProperties(List, tkAny, &Designer, [&](TPropertyEditorPtr E) { Editors.push_back(std::move(E)); });
  for (std::size_t I = 0, N = Editors.size(); I < N; ++I) Collect(*Editors[I], Editors);
  if (Editors.empty()) return 0;
  const std::string Input(reinterpret_cast<const char*>(Data), Size);
  for (std::size_t From = 0; From < Input.size();) {
    std::size_t End = Input.find('\n', From);
    if (End == std::string::npos) End = Input.size();
    const std::string Line = Input.substr(From, End - From);
    From = End + 1;
    if (Line.empty()) continue;
    TPropertyEditor& E = *Editors[static_cast<unsigned char>(Line[0]) % Editors.size()];
    if (E.GetAttributes().Contains(paReadOnly)) continue;
    Try(E, Line.substr(1));
  }
  Editors.clear();
  return 0;
}
