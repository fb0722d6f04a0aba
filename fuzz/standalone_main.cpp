// Runs a fuzz target over corpus files without libFuzzer, for compilers
// without it and for the test suite: each argument is a file or a
// directory whose files are each one input.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

namespace {

void RunFile(const std::filesystem::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  const std::vector<char> Bytes{std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
}

} // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  size_t Count = 0;
  for (int I = 1; I < argc; ++I) {
    std::vector<fs::path> Files;
    if (fs::is_directory(argv[I])) {
      for (const fs::directory_entry& Entry : fs::directory_iterator(argv[I]))
        if (Entry.is_regular_file()) Files.push_back(Entry.path());
    } else if (fs::is_regular_file(argv[I])) {
      Files.emplace_back(argv[I]);
    } else {
      std::fprintf(stderr, "%s: no such file or directory\n", argv[I]);
      return 1;
    }
    // Sorted so that a failure is found at the same file on every run.
    std::sort(Files.begin(), Files.end());
    for (const fs::path& File : Files) {
      RunFile(File);
      ++Count;
    }
  }
  if (Count == 0) {
    std::fprintf(stderr, "no inputs\n");
    return 1;
  }
  std::printf("%zu inputs ran\n", Count);
  return 0;
}
