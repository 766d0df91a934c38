#include "generator/synthetic_site.hpp"
#include "whole_run.hpp"

namespace kez::bench {
namespace {

// With 300 series of 400 years, MAT and PCA should each take at most four times as long as gzip.

std::string even_aged_site() {
  const synthetic::SiteDesign design = {
      .series = 300, .years = {1601, 2000}, .shortest = 400, .longest = 400};
  return synthetic::measurement_text(synthetic::make_site(design).series);
}

void mat(benchmark::State& state) {
  time_whole_runs(state, even_aged_site(),
                  {"mat", "", "input", "", "", "Title", "y", "1601", "2000", "0.5", ""});
}
BENCHMARK(mat)->UseManualTime()->Unit(benchmark::kMillisecond);

void pca(benchmark::State& state) {
  time_whole_runs(state, even_aged_site(), {"pca", "", "input", "", "1601", "2000", "  xxxx", ""});
}
BENCHMARK(pca)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kez::bench
