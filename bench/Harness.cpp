/*
 * Checks that evaluators agree, finds batch sizes and times the batches. Agree catches what an
 * evaluator throws, while the timing functions let it through, so Agree is best run first. Measure
 * expects the batch sizes that BatchSizes made for the same evaluators in the same order, because
 * both index by position.
 */
#include "bench/Harness.h"

#include "bench/BenchCases.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// Results flow here so that the compiler cannot drop an evaluation.
volatile double Sink = 0;

// After an error Ok is cleared and 0 stands in for the value, so the comparison can go on. Ok is
// never set to true here, which keeps earlier failures.
double ValueOf(TEvaluator& Evaluator, size_t Case, bool& Ok) {
  try {
    return Evaluator.OneShot(Case);
  } catch (const std::exception& E) {
    std::cerr << Evaluator.Name() << " [" << BenchCases[Case].Name << "]: " << E.what() << '\n';
  } catch (...) {
    // muparser throws its own type, which is no std::exception.
    std::cerr << Evaluator.Name() << " [" << BenchCases[Case].Name << "]: failed\n";
  }
  Ok = false;
  return 0;
}

// The tolerance is 1e-12 up to a magnitude of 1 and grows with A beyond it: 1e-9 for A = 1000. A
// NaN on either side compares as not close.
bool Close(double A, double B) { return std::fabs(A - B) <= 1e-12 * std::max(1.0, std::fabs(A)); }

Clock::duration TimeBatch(TEvaluator& Evaluator, size_t Case, size_t Count) {
  double Sum = 0;
  const Clock::time_point Start = Clock::now();
  for (size_t I = 0; I < Count; ++I) Sum += Evaluator.OneShot(Case);
  const Clock::duration Elapsed = Clock::now() - Start;
  // Done after the clock is read, so the volatile access is not part of the measured time.
  Sink = Sink + Sum;
  return Elapsed;
}

// Takes a copy because it sorts. Values must not be empty. For 4, 1, 3, 2 the result is 2.5, the
// mean of the middle two; for 5, 1, 3 it is 3.
double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  const size_t Mid = Values.size() / 2;
  return Values.size() % 2 ? Values[Mid] : (Values[Mid - 1] + Values[Mid]) / 2;
}

} // namespace

bool Agree(std::span<TEvaluator* const> Evaluators) {
  bool Ok = true;
  for (size_t Case = 0; Case < BenchCases.size(); ++Case) {
    // The first evaluator is the reference, so the span must hold at least one.
    const double Expected = ValueOf(*Evaluators[0], Case, Ok);
    for (TEvaluator* Peer : Evaluators.subspan(1)) {
      const double Value = ValueOf(*Peer, Case, Ok);
      if (Close(Expected, Value)) continue;
      std::cerr.precision(17);
      std::cerr << "[" << BenchCases[Case].Name << "] " << Evaluators[0]->Name() << " gives " << Expected << ", "
                << Peer->Name() << " " << Value << '\n';
      Ok = false;
    }
  }
  return Ok;
}

TBatches BatchSizes(std::span<TEvaluator* const> Evaluators, std::chrono::nanoseconds Target) {
  TBatches Batches(Evaluators.size());
  for (size_t E = 0; E < Evaluators.size(); ++E) {
    for (size_t Case = 0; Case < BenchCases.size(); ++Case) {
      // Doubles until a batch reaches Target: at a steady 100 ns per evaluation and a target of
      // 1000 ns, 8 is too short and 16 is kept.
      size_t Count = 1;
      while (TimeBatch(*Evaluators[E], Case, Count) < Target) Count *= 2;
      Batches[E].push_back(Count);
    }
  }
  return Batches;
}

TTimings Measure(std::span<TEvaluator* const> Evaluators, const TBatches& Batches, int Rounds) {
  const size_t N = Evaluators.size();
  // Samples[evaluator][case][round]
  std::vector<std::vector<std::vector<double>>> Samples(N, std::vector<std::vector<double>>(BenchCases.size()));
  // Rounds must be at least 1, or Median would get no samples.
  for (int Round = 0; Round < Rounds; ++Round) {
    for (size_t Case = 0; Case < BenchCases.size(); ++Case) {
      // Rotating who goes first spreads any warm-up or drift over all.
      for (size_t K = 0; K < N; ++K) {
        // With three evaluators, round 0 runs 0, 1, 2 and round 1 runs 1, 2, 0.
        const size_t E = (K + static_cast<size_t>(Round)) % N;
        const size_t Count = Batches[E][Case];
        const auto Elapsed = std::chrono::duration<double, std::nano>(TimeBatch(*Evaluators[E], Case, Count));
        // Dividing by the batch size makes evaluators with different batches comparable.
        Samples[E][Case].push_back(Elapsed.count() / static_cast<double>(Count));
      }
    }
  }
  TTimings Timings(N);
  for (size_t E = 0; E < N; ++E)
    for (const auto& CaseSamples : Samples[E]) Timings[E].push_back(Median(CaseSamples));
  return Timings;
}

} // namespace bench
