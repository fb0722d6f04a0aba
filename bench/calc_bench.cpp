// calc_bench: one-shot evaluation (text to value, parsed anew each time)
// of calc against fparser and muparser, measured side by side in one run.
// Prints, per peer, the speedup of calc on each expression and on the
// whole set: peer time / calc time.

#include "bench/BenchCases.h"
#include "bench/CalcEvaluator.h"
#include "bench/FParserEvaluator.h"
#include "bench/Harness.h"
#include "bench/MuParserEvaluator.h"

#include <cstdio>
#include <numeric>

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
      std::printf("one-shot speedup vs %.*s [%.*s]: %.2f\n", static_cast<int>(PeerName.size()), PeerName.data(),
                  static_cast<int>(Name.size()), Name.data(), Timings[Peer][Case] / Timings[0][Case]);
    }
    std::printf("one-shot speedup vs %.*s: %.2f\n", static_cast<int>(PeerName.size()), PeerName.data(),
                Total(Timings[Peer]) / Total(Timings[0]));
  }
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
  return 0;
}
