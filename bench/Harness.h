#pragma once
// The measuring loop of calc_bench. The machines it runs on are noisy, so
// the evaluators are measured side by side: every round runs each of them
// on each case for one batch, and a (evaluator, case) pair is summed up by
// the median of its rounds.

#include "bench/Evaluator.h"

#include <chrono>
#include <span>
#include <vector>

namespace bench {

// Nanoseconds per evaluation, indexed [evaluator][case].
using TTimings = std::vector<std::vector<double>>;

// Whether all evaluators give the same value for every case (within
// rounding). Prints each disagreement, and each error, on stderr.
bool Agree(std::span<TEvaluator* const> Evaluators);

// Evaluations per batch, indexed [evaluator][case].
using TBatches = std::vector<std::vector<size_t>>;

// For each evaluator and case, the number of evaluations that take about
// Target, so that a slow peer costs the run no more time than a fast one.
TBatches BatchSizes(std::span<TEvaluator* const> Evaluators, std::chrono::nanoseconds Target);

// Median time per evaluation over Rounds interleaved rounds.
TTimings Measure(std::span<TEvaluator* const> Evaluators, const TBatches& Batches, int Rounds);

} // namespace bench
