#include "whole_run.hpp"

namespace kez::bench {
namespace {

// With 821 series, CRN should take no longer than gzip and ZEN at most 0.6 of it, in under 32 MB.
// Ten times the series should cost at most twelve times the time.

void crn(benchmark::State& state) {
  time_whole_runs(state, large_site(state.range(0)), {"crn", "", "input", "", "Title", ""});
}
BENCHMARK(crn)->Arg(82)->Arg(821)->UseManualTime()->Unit(benchmark::kMillisecond);

void zen(benchmark::State& state) {
  time_whole_runs(state, large_site(state.range(0)), {"zen", "", "input", "", "", "Title", ""});
}
BENCHMARK(zen)->Arg(82)->Arg(821)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kez::bench
