// Fuzz target of the form reader. Every input is read as form-file text,
// into a new tree and into an existing root (whose class makes an
// "inherited" component); a tree that reads is written, read back and
// written again.
//
// An error of the input is an EReadError and expected; the reader must
// then leave no component behind. A finding is anything else: another
// exception escaping, a crash, a sanitizer report (a leak included), a
// sample component still alive after a failed read, a written tree that
// does not read back, or a second writing that differs from the first.

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"
#include "tests/core/FormSamples.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

using platform::TComponent;

[[noreturn]] void Finding(const char* What, const std::string& Detail = std::string()) {
  std::fprintf(stderr, "form_reader_fuzz: %s\n%s\n", What, Detail.c_str());
  std::abort();
}

int LiveSamples() { return Samples::TSampleWidget::Live + Samples::TSampleForm::Live; }

// Written text must read back and write the same again.
void CheckRoundTrip(TComponent* Root) {
  const std::string First = platform::WriteComponentToText(Root);
  std::unique_ptr<TComponent> Copy;
  try {
    Copy.reset(platform::ReadComponentFromText(First));
  } catch (const platform::Exception& E) {
    Finding("written text does not read back", E.Message() + "\n" + First);
  }
  const std::string Second = platform::WriteComponentToText(Copy.get());
  if (Second != First) Finding("a tree read from written text writes differently", First + "----\n" + Second);
}

void ReadNew(std::string_view Text) {
  const int Before = LiveSamples();
  std::unique_ptr<TComponent> Root;
  try {
    Root.reset(platform::ReadComponentFromText(Text));
  } catch (const platform::EReadError&) {
    if (LiveSamples() != Before) Finding("a failed read left components behind");
    return;
  }
  CheckRoundTrip(Root.get());
}

void ReadIntoDialog(std::string_view Text) {
  Samples::TSampleDialog Dialog(nullptr);
  const int Before = LiveSamples();
  try {
    platform::ReadRootFromText(Text, &Dialog);
  } catch (const platform::EReadError&) {
    if (LiveSamples() != Before) Finding("a failed read into a root left components behind");
    if (Dialog.ComponentCount() != 1) Finding("a failed read into a root changed what it owns");
    return;
  }
  CheckRoundTrip(&Dialog);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static const bool Registered = (Samples::RegisterSampleClasses(), true);
  (void)Registered;
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
  Samples::LoadedLog().clear(); // the samples log every Loaded; keep it from growing run after run
  ReadNew(Text);
  ReadIntoDialog(Text);
  return 0;
}
