// calc_bench: one-shot evaluation (text to value, parsed anew each time)
// of calc against fparser and muparser, measured side by side in one run.
// Prints, per peer, the speedup of calc on each expression and on the
// whole set: peer time / calc time. Then the growth of a calculator's
// variable store: the time to fill it with 2N variables over the time for
// N, which is near 2 when each store costs the same however many precede it.

#include "bench/BenchCases.h"
#include "bench/CalcEvaluator.h"
#include "bench/FParserEvaluator.h"
#include "bench/Harness.h"
#include "bench/MuParserEvaluator.h"
#include "calc/Calculator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr int Rounds = 61;
constexpr auto BatchTarget = 500us;

double Total(const std::vector<double>& Times) { return std::accumulate(Times.begin(), Times.end(), 0.0); }

void PrintTimings(std::span<bench::TEvaluator* const> Evaluators, const bench::TTimings& Timings) {
  std::printf("# median ns per evaluation over %d rounds\n# %-12s", Rounds, "expression");
  for (const bench::TEvaluator* E : Evaluators)
    std::printf(" %10.*s", static_cast<int>(E->Name().size()), E->Name().data());
  std::printf("\n");
  for (size_t Case = 0; Case < bench::BenchCases.size(); ++Case) {
    const std::string_view Name = bench::BenchCases[Case].Name;
    std::printf("# %-12.*s", static_cast<int>(Name.size()), Name.data());
    for (const auto& Times : Timings) std::printf(" %10.1f", Times[Case]);
    std::printf("\n");
  }
}

// Timings[0] is calc's; every other row is a peer's.
void PrintSpeedups(std::span<bench::TEvaluator* const> Evaluators, const bench::TTimings& Timings) {
  for (size_t Peer = 1; Peer < Evaluators.size(); ++Peer) {
    const std::string_view PeerName = Evaluators[Peer]->Name();
    for (size_t Case = 0; Case < bench::BenchCases.size(); ++Case) {
      const std::string_view Name = bench::BenchCases[Case].Name;
      std::printf("one-shot speedup vs %.*s [%.*s]: %.2f (higher is better)\n", static_cast<int>(PeerName.size()),
                  PeerName.data(), static_cast<int>(Name.size()), Name.data(), Timings[Peer][Case] / Timings[0][Case]);
    }
    std::printf("one-shot speedup vs %.*s: %.2f (higher is better)\n", static_cast<int>(PeerName.size()),
                PeerName.data(), Total(Timings[Peer]) / Total(Timings[0]));
  }
}

constexpr int FillRounds = 31;
constexpr int FillSmall = 16000;

// Seconds to store the names, one new variable each, in a fresh calculator.
double FillSeconds(const std::vector<std::string>& Names, size_t Count) {
  calc::TCalculator C;
  const auto Start = std::chrono::steady_clock::now();
  for (size_t I = 0; I < Count; ++I) C.SetVar(Names[I], static_cast<double>(I));
  const auto Stop = std::chrono::steady_clock::now();
  if (C.NameOf(static_cast<uint16_t>(Count - 1)) != Names[Count - 1])
    std::fprintf(stderr, "calc_bench: lost a variable\n");
  return std::chrono::duration<double>(Stop - Start).count();
}

double Median(std::vector<double> V) {
  std::sort(V.begin(), V.end());
  return V[V.size() / 2];
}

// The two sizes in turn within every round, so both see the same machine.
void MeasureFill() {
  std::vector<std::string> Names;
  for (int I = 0; I < 2 * FillSmall; ++I) Names.push_back("v" + std::to_string(I));
  std::vector<double> Small, Large;
  for (int Round = 0; Round < FillRounds; ++Round) {
    Small.push_back(FillSeconds(Names, FillSmall));
    Large.push_back(FillSeconds(Names, 2 * FillSmall));
  }
  const double TSmall = Median(Small), TLarge = Median(Large);
  std::printf("# fill variables: median of %d rounds, %d in %.3f ms, %d in %.3f ms\n", FillRounds, FillSmall,
              TSmall * 1e3, 2 * FillSmall, TLarge * 1e3);
  std::printf("fill variables: t(2N)/t(N) = %.2f (lower is better, 2 is linear)\n", TLarge / TSmall);
}

} // namespace

int main() {
  bench::TCalcEvaluator Calc;
  bench::TFParserEvaluator FParser;
  bench::TMuParserEvaluator MuParser;
  bench::TEvaluator* const Evaluators[] = {&Calc, &FParser, &MuParser};

  if (!bench::Agree(Evaluators)) {
    std::fprintf(stderr, "calc_bench: the evaluators disagree; nothing measured\n");
    return 1;
  }
  const bench::TBatches Batches = bench::BatchSizes(Evaluators, BatchTarget);
  const bench::TTimings Timings = bench::Measure(Evaluators, Batches, Rounds);
  PrintTimings(Evaluators, Timings);
  PrintSpeedups(Evaluators, Timings);
  MeasureFill();
  return 0;
}
