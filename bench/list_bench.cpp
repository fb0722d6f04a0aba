// list_bench: TUniList against the platform's plain TListBox doing the
// same work on the same window system, side by side in one run.
//
// For each operation it prints the cost of the records and the outline
// beside the list itself, and how the time grows with the size:
//   <operation>: TUniList/TListBox = X.XX (lower is better)
//   <operation>: t(2N)/t(N) = Y.YY (lower is better, 2 is linear)
// and the cost of the window messages behind adding items, against a bare
// store doing the same per-item work without windows (the text appended
// to a TGapVector of strings, the item record to one of records):
//   list add 1M: TUniList / bare store = Z.ZZ (lower is better)
// Every figure is the median of interleaved rounds, so a noisy machine
// affects both sides alike.

#include "package/Uni.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/core/GapVector.h"
#include "platform/window/Clock.h"
#include "platform/window/WindowSystem.h"
#include "unilist/UniList.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using UniList::TUniList;

namespace {

constexpr int Rounds = 5;

struct TSides {
  std::unique_ptr<TForm> Form;
  TUniList* Uni = nullptr;
  TListBox* Plain = nullptr;
};

// A fresh form with one list of each kind, 300 by 400 pixels.
TSides MakeSides() {
  TSides S;
  S.Form = std::make_unique<TForm>(nullptr);
  S.Form->SetBorderStyle(bsNone);
  S.Form->SetBounds(0, 0, 640, 480);
  S.Form->Show();
  S.Uni = new TUniList(S.Form.get());
  S.Plain = new TListBox(S.Form.get());
  S.Uni->SetBounds(0, 0, 300, 400);
  S.Plain->SetBounds(310, 0, 300, 400);
  S.Uni->SetParent(S.Form.get());
  S.Plain->SetParent(S.Form.get());
  S.Uni->SetListStyle(UniList::lsCheckBox);
  Application->ProcessMessages();
  return S;
}

void Fill(TStrings* Items, int N) {
  Items->BeginUpdate();
  for (int I = 0; I < N; ++I) Items->Add("item");
  Items->EndUpdate();
}

// An operation on one side: Setup is not timed, Run is.
struct TSide {
  std::function<void(TSides&, int)> Setup;
  std::function<void(TSides&, int)> Run;
};

struct TListOperation {
  const char* Name;
  int N;
  TSide Uni;
  TSide Plain;
};

double TimeOnce(const TSide& Side, int N) {
  TSides S = MakeSides();
  if (Side.Setup) Side.Setup(S, N);
  const auto Start = std::chrono::steady_clock::now();
  Side.Run(S, N);
  const auto End = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(End - Start).count();
}

double Median(std::vector<double> V) {
  std::sort(V.begin(), V.end());
  return V[V.size() / 2];
}

void Report(const TListOperation& Op) {
  std::vector<double> Uni, Plain, Uni2;
  for (int R = 0; R < Rounds; ++R) {
    Uni.push_back(TimeOnce(Op.Uni, Op.N));
    Plain.push_back(TimeOnce(Op.Plain, Op.N));
    Uni2.push_back(TimeOnce(Op.Uni, 2 * Op.N));
  }
  std::printf("%s: TUniList/TListBox = %.2f (lower is better)\n", Op.Name, Median(Uni) / Median(Plain));
  std::printf("%s: t(2N)/t(N) = %.2f (lower is better, 2 is linear)\n", Op.Name, Median(Uni2) / Median(Uni));
  std::fflush(stdout);
}

// ---- against a bare store ---------------------------------------------------

// The per-item work of an add without any window: the text appended to a
// store of strings, a fresh record to a store of records.
double BareStoreAdd(int N) {
  platform::TGapVector<std::string> Strings;
  platform::TGapVector<UniList::TItemInfo> Records;
  const auto Start = std::chrono::steady_clock::now();
  for (int I = 0; I < N; ++I) {
    Strings.Insert(Strings.size(), "item");
    Records.Insert(Records.size(), UniList::TItemInfo{});
  }
  const auto End = std::chrono::steady_clock::now();
  // Read back, so the stores are not optimised away.
  if (Strings[std::size_t(N) - 1].size() + Records[std::size_t(N) - 1].Level == 0) std::puts("");
  return std::chrono::duration<double>(End - Start).count();
}

void ReportAgainstBareStore() {
  constexpr int N = 1000000;
  const TSide Uni{nullptr, [](TSides& S, int Count) { Fill(S.Uni->GetItems(), Count); }};
  std::vector<double> Ours, Bare;
  for (int R = 0; R < Rounds; ++R) {
    Ours.push_back(TimeOnce(Uni, N));
    Bare.push_back(BareStoreAdd(N));
  }
  std::printf("list add 1M: TUniList / bare store = %.2f (lower is better)\n", Median(Ours) / Median(Bare));
  std::fflush(stdout);
}

// ---- the three-level outline ------------------------------------------------

// Levels of an outline of about N items: roots with 31 children of 31
// grandchildren each, so the shape grows with N by more roots.
std::vector<std::uint8_t> OutlineLevels(int N) {
  std::vector<std::uint8_t> Levels;
  const int Roots = std::max(1, N / (1 + 31 + 31 * 31));
  for (int R = 0; R < Roots; ++R) {
    Levels.push_back(0);
    for (int C = 0; C < 31; ++C) {
      Levels.push_back(1);
      for (int G = 0; G < 31; ++G) Levels.push_back(2);
    }
  }
  return Levels;
}

void BuildOutline(TUniList* L, int N) {
  const auto Levels = OutlineLevels(N);
  Fill(L->GetItems(), static_cast<int>(Levels.size()));
  for (std::size_t I = 0; I < Levels.size(); ++I) {
    UniList::TItemInfo Info;
    Info.Level = Levels[I];
    if (Levels[I] < 2) Info.States = {UniList::isExpanded, UniList::isCanCollapse};
    L->SetItemInfo(static_cast<int>(I), Info);
  }
}

// The plain list deletes the same items in the same order, following the
// levels in a vector of its own.
void CollapsePlain(TListBox* L, std::vector<std::uint8_t> Levels) {
  TStrings* Items = L->GetItems();
  Items->BeginUpdate();
  for (int I = static_cast<int>(Levels.size()) - 1; I >= 0; --I) {
    const auto Level = Levels[static_cast<std::size_t>(I)];
    while (I + 1 < static_cast<int>(Levels.size()) && Levels[static_cast<std::size_t>(I) + 1] > Level) {
      Items->Delete(I + 1);
      Levels.erase(Levels.begin() + I + 1);
    }
  }
  Items->EndUpdate();
}

void InsertChildren(TStrings* Items, int At, int N) {
  for (int K = 0; K < N; ++K) Items->Insert(At + K, "child");
}

std::vector<TListOperation> Operations() {
  std::vector<TListOperation> Ops;
  Ops.push_back({"add 1000000 items",
                 1000000,
                 {nullptr, [](TSides& S, int N) { Fill(S.Uni->GetItems(), N); }},
                 {nullptr, [](TSides& S, int N) { Fill(S.Plain->GetItems(), N); }}});
  Ops.push_back({"expand into 100000 children",
                 100000,
                 {[](TSides& S, int) {
                    Fill(S.Uni->GetItems(), 10);
                    S.Uni->SetItemState(5, {UniList::isCanExpand, UniList::isCanCollapse});
                  },
                  [](TSides& S, int N) {
                    S.Uni->SetOnExpand(UniList::TExpandEvent([&S, N](TObject*, int Index, UniList::TItemInfo) {
                      InsertChildren(S.Uni->GetItems(), Index + 1, N);
                    }));
                    S.Uni->Expand(5);
                  }},
                 {[](TSides& S, int) { Fill(S.Plain->GetItems(), 10); },
                  [](TSides& S, int N) {
                    S.Plain->GetItems()->BeginUpdate();
                    InsertChildren(S.Plain->GetItems(), 6, N);
                    S.Plain->GetItems()->EndUpdate();
                  }}});
  Ops.push_back({"CollapseAll of a 3-level outline of 100000 items",
                 100000,
                 {[](TSides& S, int N) { BuildOutline(S.Uni, N); }, [](TSides& S, int) { S.Uni->CollapseAll(); }},
                 {[](TSides& S, int N) { Fill(S.Plain->GetItems(), static_cast<int>(OutlineLevels(N).size())); },
                  [](TSides& S, int N) { CollapsePlain(S.Plain, OutlineLevels(N)); }}});
  Ops.push_back({"CheckAll over 1000000 items",
                 1000000,
                 {[](TSides& S, int N) { Fill(S.Uni->GetItems(), N); },
                  [](TSides& S, int) { S.Uni->CheckAll(UniList::cbChecked); }},
                 {[](TSides& S, int N) { Fill(S.Plain->GetItems(), N); },
                  [](TSides& S, int N) {
                    // The plain list's own per-item mark: its item data.
                    static TObject Mark;
                    TStrings* Items = S.Plain->GetItems();
                    for (int I = 0; I < N; ++I) Items->PutObject(I, &Mark);
                  }}});
  Ops.push_back({"paint one screenful",
                 1000,
                 {[](TSides& S, int N) { Fill(S.Uni->GetItems(), N); },
                  [](TSides& S, int N) {
                    for (int I = 0; I < N / 100; ++I) S.Uni->Repaint();
                  }},
                 {[](TSides& S, int N) { Fill(S.Plain->GetItems(), N); },
                  [](TSides& S, int N) {
                    for (int I = 0; I < N / 100; ++I) S.Plain->Repaint();
                  }}});
  return Ops;
}

} // namespace

int main() {
  ResetWindowSystem();
  SetVirtualClock(true);
  Application->Initialize();
  Uni::Initialize();
  std::printf("records: %zu bytes per item\n", sizeof(UniList::TItemInfo));
  ReportAgainstBareStore();
  for (const TListOperation& Op : Operations()) Report(Op);
  Uni::Finalize();
  return 0;
}
