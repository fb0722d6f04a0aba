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

// Per case, the number of evaluations that take Reference about Target.
std::vector<size_t> BatchSizes(TEvaluator& Reference, std::chrono::nanoseconds Target);

// Median time per evaluation over Rounds interleaved rounds.
TTimings Measure(std::span<TEvaluator* const> Evaluators, const std::vector<size_t>& Batches,
                 int Rounds);

} // namespace bench
