#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "numeric/autoregression.hpp"
#include "numeric/biweight.hpp"
#include "numeric/correlation.hpp"
#include "numeric/exponential.hpp"
#include "numeric/sorting.hpp"
#include "numeric/spline.hpp"
#include "numeric/statistics.hpp"
#include "numeric/transforms.hpp"
#include "platform/random.hpp"

namespace kez {
namespace {

using Rings = std::vector<float>;

/// A large collection: 800 series of 240 rings, with a growth trend and persistent noise.
std::vector<Rings> collection() {
  std::vector<Rings> all(800, Rings(240));
  int seed = 1;
  for (Rings& rings : all) {
    const float exponent = 0.005F + 0.02F * ran(seed);
    float noise = 0;
    float year = 0;
    for (float& ring : rings) {
      noise = 0.6F * noise + 0.5F * (ran(seed) - 0.5F);
      ring = std::round((150 * std::exp(-exponent * ++year) + 40) * (1 + noise)) / 100;
    }
  }
  return all;
}

/// Times one pass of `routine` over the collection, with a copy of each series to work on.
template <class Routine>
void whole_collection(benchmark::State& state, Routine routine) {
  std::stringstream terminal;
  Console console(terminal, terminal, Answers::scripted);
  const std::vector<Rings> all = collection();
  Rings rings;
  for ([[maybe_unused]] auto pass : state) {
    for (const Rings& original : all) benchmark::DoNotOptimize(routine(console, rings = original));
  }
}

#define KEZ_NUMERIC_BENCHMARK(name, ...)                                                      \
  BENCHMARK_CAPTURE(whole_collection, name, []([[maybe_unused]] Console& console, Rings& x) { \
    return __VA_ARGS__;                                                                       \
  })->Unit(benchmark::kMillisecond)

KEZ_NUMERIC_BENCHMARK(stat2, stat2(console, x));
KEZ_NUMERIC_BENCHMARK(median, median(x));
KEZ_NUMERIC_BENCHMARK(nexpo, nexpo(console, x));
KEZ_NUMERIC_BENCHMARK(spline, spline(console, x, 32, 0.5F));
KEZ_NUMERIC_BENCHMARK(mempr, mempr(x));

/// The same splines from one kept for the whole collection, as ZEN and CRN keep theirs.
void kept_spline(benchmark::State& state) {
  std::stringstream terminal;
  Console console(terminal, terminal, Answers::scripted);
  const std::vector<Rings> all = collection();
  for ([[maybe_unused]] auto pass : state) {
    Spline kept(32, 0.5F);
    for (const Rings& rings : all) benchmark::DoNotOptimize(kept.fit(console, rings));
  }
}
BENCHMARK(kept_spline)->Unit(benchmark::kMillisecond);

KEZ_NUMERIC_BENCHMARK(biwgt, biwgt(x));
KEZ_NUMERIC_BENCHMARK(logtr, logtr(x, 1), x.back());
KEZ_NUMERIC_BENCHMARK(sliding_correlations, sliding_correlations(x, std::span(x).first(50)));

}  // namespace
}  // namespace kez
