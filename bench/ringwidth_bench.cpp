#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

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

/// A real site from the folder of data files in $KEZ_DATA; empty when there is none.
std::string real_site(const char* name) {
  const char* folder = std::getenv("KEZ_DATA");
  if (folder == nullptr || *folder == '\0') return {};
  std::ifstream file(std::filesystem::path(folder) / name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void real(benchmark::State& state, const char* name, const std::vector<std::string>& answers) {
  const std::string site = real_site(name);
  if (site.empty()) {
    state.SkipWithError("the file is not in the folder DATA of make bench");
    return;
  }
  time_whole_runs(state, site, answers);
}
BENCHMARK_CAPTURE(real, crn_ak096, "ak096.rwl", {"crn", "", "input", "", "Title", ""})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(real, zen_ak096, "ak096.rwl", {"zen", "", "input", "", "", "Title", ""})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kez::bench
