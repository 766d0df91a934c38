#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace kez::bench {

/// Times whole runs of the real program, in a fresh folder that holds `input` as the file "input".
///
/// The time is the processor time of the run; register the benchmark with `UseManualTime()`. The
/// counter `of_gzip` compares it with `gzip -6` on the same input, which makes figures from
/// different machines comparable, and `peak_MB` is the memory that the run needed.
void time_whole_runs(benchmark::State& state, const std::string& input,
                     const std::vector<std::string>& answers);

/// A Measurement file shaped like a large real collection: 235 rings to a series, over 1400 years.
std::string large_site(int series);

}  // namespace kez::bench
