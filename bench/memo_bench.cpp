// memo_bench: what a key costs in a memo holding 50 MB of text against one
// holding 50 KB (the same when layout does not grow with the text), and
// loading 50 MB into a memo against reading the same file and splitting it
// into lines. The memo wraps its words, as by default, and each key is
// typed and painted, in the middle of the text (where the text's bytes
// after the caret move with each key) and at its end.
//
// Loads and splits take turns, each round freeing all it made, so both
// meet the allocator and the page cache in the same state: run in two
// blocks, the later splits of a block came out twice as slow as the first
// and the ratio looked better than it was.
//
//   memo_bench [keys]     (keys 0: the load alone, for a profiler)

#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/window/Clock.h"
#include "platform/window/Input.h"
#include "platform/window/WindowSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace platform;

namespace {

using TClock = std::chrono::steady_clock;

double Since(TClock::time_point Start) { return std::chrono::duration<double>(TClock::now() - Start).count(); }

// Lines of words of several lengths, about Bytes in all.
std::string MakeText(std::size_t Bytes) {
  static const char* Words[] = {"alpha", "be", "gamma", "delta", "epsilon", "z", "eta", "theta", "iota", "kappa"};
  std::string Text;
  Text.reserve(Bytes + 100);
  unsigned Seed = 7;
  while (Text.size() < Bytes) {
    const int Count = 3 + static_cast<int>(Seed % 17);
    for (int I = 0; I < Count; ++I) {
      Seed = Seed * 1103515245u + 12345u;
      Text += Words[(Seed >> 8) % 10];
      Text += ' ';
    }
    Text += "\r\n";
  }
  return Text;
}

struct TMemoForm {
  std::unique_ptr<TForm> Form;
  TMemo* Memo = nullptr;
};

TMemoForm MakeMemo() {
  TMemoForm S;
  S.Form = std::make_unique<TForm>(nullptr);
  S.Form->SetBounds(0, 0, 640, 480);
  S.Form->Show();
  S.Memo = new TMemo(S.Form.get());
  S.Memo->SetBounds(0, 0, 400, 300);
  S.Memo->SetParent(S.Form.get());
  Application->ProcessMessages();
  S.Memo->SetFocus();
  Application->ProcessMessages();
  return S;
}

// Seconds per key, typed and painted, with the caret in the middle or at
// the end.
double KeySeconds(const std::string& Text, int Keys, bool AtEnd) {
  TMemoForm S = MakeMemo();
  S.Memo->SetText(Text);
  S.Memo->SetSelStart(static_cast<int>(AtEnd ? Text.size() : Text.size() / 2));
  Application->ProcessMessages();
  const auto Start = TClock::now();
  for (int I = 0; I < Keys; ++I) {
    InputChar(I % 10 == 9 ? U' ' : U'x');
    Application->ProcessMessages();
  }
  const double Seconds = Since(Start) / Keys;
  if (static_cast<int>(S.Memo->GetText().size()) != static_cast<int>(Text.size()) + Keys) {
    std::fprintf(stderr, "memo_bench: the keys did not all reach the memo\n");
    std::exit(2);
  }
  return Seconds;
}

double LoadSeconds(const std::string& Path) {
  TMemoForm S = MakeMemo();
  const auto Start = TClock::now();
  S.Memo->GetLines()->LoadFromFile(Path);
  Application->ProcessMessages();
  return Since(Start);
}

double ReadAndSplitSeconds(const std::string& Path) {
  const auto Start = TClock::now();
  std::ifstream In(Path, std::ios::binary);
  std::stringstream Buffer;
  Buffer << In.rdbuf();
  const std::string Text = Buffer.str();
  std::vector<std::string> Lines;
  for (std::size_t From = 0, Nl; From <= Text.size(); From = Nl + 1) {
    Nl = Text.find('\n', From);
    if (Nl == std::string::npos) Nl = Text.size();
    Lines.emplace_back(Text, From, Nl - From - (Nl > From && Text[Nl - 1] == '\r'));
  }
  const double Seconds = Since(Start);
  if (Lines.size() < 2) std::exit(2);
  return Seconds;
}

double Median(std::vector<double> T) {
  std::sort(T.begin(), T.end());
  return T[T.size() / 2];
}

template <class F>
double Median(int Rounds, F&& Fn) {
  std::vector<double> T;
  for (int R = 0; R < Rounds; ++R) T.push_back(Fn());
  return Median(std::move(T));
}

// Load against read and split, in turns.
void LoadAgainstSplit(const std::string& Path, int Rounds) {
  std::vector<double> Loads, Splits;
  for (int R = 0; R < Rounds; ++R) {
    Loads.push_back(LoadSeconds(Path));
    Splits.push_back(ReadAndSplitSeconds(Path));
  }
  std::printf("memo load 50 MB / read and split = %.2f (lower is better)\n", Median(Loads) / Median(Splits));
}

} // namespace

int main(int argc, char** argv) {
  const int Keys = argc > 1 ? std::max(0, std::atoi(argv[1])) : 100;
  ResetWindowSystem();
  SetVirtualClock(true);
  Application->Initialize();
  const std::string Path = (std::filesystem::temp_directory_path() / "zelmar-memo-bench.txt").string();
  {
    std::ofstream Out(Path, std::ios::binary);
    Out << MakeText(50 << 20);
  }
  if (Keys == 0) {
    for (int R = 0; R < 5; ++R) LoadSeconds(Path);
    std::filesystem::remove(Path);
    return 0;
  }
  {
    const std::string Small = MakeText(50 << 10);
    const std::string Large = MakeText(50 << 20);
    for (const bool AtEnd : {false, true}) {
      const double SmallKey = Median(3, [&] { return KeySeconds(Small, Keys, AtEnd); });
      const double LargeKey = Median(3, [&] { return KeySeconds(Large, Keys, AtEnd); });
      std::printf("memo key%s, 50 MB text / 50 KB text = %.2f (lower is better)\n", AtEnd ? " at the end" : "",
                  LargeKey / SmallKey);
    }
  }
  LoadAgainstSplit(Path, 5);
  std::filesystem::remove(Path);
  return 0;
}
