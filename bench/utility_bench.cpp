#include "whole_run.hpp"

namespace kez::bench {
namespace {

// From Measurement to Compact, FMT should take at most a quarter of the time of gzip.

void measurement_to_compact(benchmark::State& state) {
  time_whole_runs(state, large_site(state.range(0)), {"fmt", "input", "", "new", "C", "", "", ""});
}
BENCHMARK(measurement_to_compact)->Arg(821)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kez::bench
