/*
 * Runs commands as child processes and charges the benchmark with the processor time that the
 * kernel reports for them, not with elapsed time. For each iteration time_whole_runs fills a
 * folder, runs the program and then gzip in it through cost_of, and removes it again. The counters
 * come from the totals after the loop.
 */
#include "whole_run.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "generator/synthetic_site.hpp"

namespace kez::bench {
namespace {

namespace fs = std::filesystem;

struct Cost {
  double seconds;
  double megabytes;
};

double seconds_of(const timeval& time) {
  return static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_usec);
}

/// Runs a command in a folder on the file `input` there, and discards its screen.
std::optional<Cost> cost_of(const fs::path& folder, const char* input, const char* command,
                            const char* option = nullptr) {
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.c_str()) == 0 && dup2(open(input, O_RDONLY), STDIN_FILENO) >= 0 &&
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO) >= 0) {
      // A null option ends the argument list early, so the program then gets no arguments.
      execlp(command, command, option, nullptr);
    }
    // Reached only when a step above failed, as a successful execlp does not return. _exit leaves
    // alone the exit handlers and stream buffers copied from the parent, and status 1 makes
    // cost_of return nothing.
    _exit(1);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || status != 0) return std::nullopt;
  // Linux gives ru_maxrss in kilobytes, hence the division.
  return Cost{seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime),
              static_cast<double>(usage.ru_maxrss) / 1024};
}

}  // namespace

void time_whole_runs(benchmark::State& state, const std::string& input,
                     const std::vector<std::string>& answers) {
  const fs::path folder = fs::temp_directory_path() / ("kez-bench-" + std::to_string(getpid()));
  Cost total = {};
  double gzip_seconds = 0;
  for ([[maybe_unused]] auto iteration : state) {
    fs::create_directory(folder);
    std::ofstream(folder / "input") << input;
    for (const std::string& answer : answers) {
      // Each answer opens the file anew, so without app only the last would remain.
      std::ofstream(folder / "answers", std::ios::app) << answer << '\n';
    }
    const auto run = cost_of(folder, "answers", KEZ_PROGRAM);
    const auto gzip = cost_of(folder, "input", "gzip", "-6");
    // Comes before the check, so that a failed run leaves no folder behind either.
    fs::remove_all(folder);
    if (!run || !gzip) {
      state.SkipWithError("the run failed");
      return;
    }
    state.SetIterationTime(run->seconds);
    total = {total.seconds + run->seconds, std::max(total.megabytes, run->megabytes)};
    gzip_seconds += gzip->seconds;
  }
  state.counters["of_gzip"] = total.seconds / gzip_seconds;
  state.counters["peak_MB"] = total.megabytes;
}

std::string large_site(int series) {
  const synthetic::SiteDesign design = {
      .series = series, .years = {616, 2002}, .shortest = 70, .longest = 400};
  return synthetic::measurement_text(synthetic::make_site(design).series);
}

}  // namespace kez::bench
