// Fuzz target of text files read into string lists: any bytes (every
// line-break form, invalid UTF-8, NUL bytes) through LoadFromFile and
// SetText. A finding: a crash, a sanitizer report, a line holding a line
// break, or lines that do not come back the same through GetText/SetText.

#include "platform/core/StringList.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

[[noreturn]] void Finding(const char* What) {
  std::fprintf(stderr, "strings_file_fuzz: %s\n", What);
  std::abort();
}

std::string TempFile() { return "/tmp/zelmar-strings-fuzz-" + std::to_string(getpid()) + ".txt"; }

void Check(const platform::TStringList& L) {
  for (int I = 0; I < L.Count(); ++I)
    if (L.Strings(I).find('\n') != std::string::npos) Finding("a line holds a line feed");
  platform::TStringList Again;
  Again.SetText(L.Text());
  if (Again.Count() != L.Count()) Finding("GetText read back gives another count");
  for (int I = 0; I < L.Count(); ++I)
    if (Again.Strings(I) != L.Strings(I)) Finding("GetText read back gives another line");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
  platform::TStringList Direct;
  Direct.SetText(Bytes);
  Check(Direct);
  const std::string Path = TempFile();
  {
    std::ofstream Out(Path, std::ios::binary);
    Out << Bytes;
  }
  platform::TStringList FromFile;
  FromFile.LoadFromFile(Path);
  std::remove(Path.c_str());
  Check(FromFile);
  if (FromFile.Text() != Direct.Text()) Finding("the file and the text read differently");
  return 0;
}
