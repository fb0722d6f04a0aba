// Fuzz target of the clipboard's replies: the first byte picks the type
// and the format of the reply, the rest is its data. A finding: a crash, a
// sanitizer report, text that is not valid UTF-8 or holds a NUL, or the
// UTF-8 helpers disagreeing (decoding then encoding valid text must give
// it back).

#include "platform/x11/SelectionText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void Finding(const char* What) {
  std::fprintf(stderr, "selection_text_fuzz: %s\n", What);
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  using namespace platform::x11;
  if (Size == 0) return 0;
  const TSelectionType Types[] = {TSelectionType::Utf8String, TSelectionType::Latin1String, TSelectionType::Other};
  const int Formats[] = {8, 16, 32, 0};
  const TSelectionType Type = Types[Data[0] % 3];
  const int Format = Formats[(Data[0] / 3) % 4];
  const std::optional<std::string> Text = TextFromSelection(Type, Format, Data + 1, Size - 1);
  if (Text) {
    if (!IsValidUtf8(*Text)) Finding("a reply read as text that is not UTF-8");
    if (Text->find('\0') != std::string::npos) Finding("a reply read as text with a NUL");
  }
  const std::string Raw(reinterpret_cast<const char*>(Data + 1), Size - 1);
  if (IsValidUtf8(Raw)) {
    std::string Again;
    for (char32_t C : DecodeUtf8(Raw)) AppendUtf8(Again, C);
    if (Again != Raw) Finding("decoding and encoding valid UTF-8 changed it");
  }
  return 0;
}
