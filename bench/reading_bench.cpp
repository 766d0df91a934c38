/*
 * Measures how fast a collection of series is read and written in three file formats. Both
 * benchmarks build the same collection in memory; the reading one writes it out once, before its
 * timed loop, and then reads that file again in each pass, while the writing one times the writing
 * itself.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>
#include <vector>

#include "files/compact.hpp"
#include "files/index.hpp"
#include "files/measurement.hpp"
#include "files/run.hpp"
#include "files/series_reader.hpp"
#include "platform/random.hpp"

namespace kez {
namespace {

/// A large collection, 800 series of 240 rings, and a run to write and read it in.
struct Collection {
  Collection() {
    int seed = 1;
    for (int number = 0; number < 800; ++number) {
      // First years step by one, from 1000 to 1799, and the highest number, 799, still fits the
      // three columns of I3.
      Series& series = all.emplace_back(Series{formatted("('OAK',I3)", number), 1000 + number});
      while (series.years() < 240) series.values.push_back(0.1F + 3 * ran(seed));
    }
  }

  /// Writes all series to a new scratch file.
  DataFile& write_as(DataFormat format) {
    DataFile& file = run.files.arch(1, Scratch{});
    file.QFMT = format;
    for (const Series& series : all) {
      // The type of the second argument picks the overload of trrw: a precision writes
      // Measurement, the console Index.
      if (format == DataFormat::measurement) trrw(series, Precision::thousandths, file);
      if (format == DataFormat::index) trrw(series, console, file);
      if (format == DataFormat::compact) datw(series, file);
    }
    return file;
  }

  std::vector<Series> all;
  std::stringstream terminal;
  // Members are initialised in the order of their declaration, so the console has to stand after
  // its stream and before the run that uses it.
  Console console{terminal, terminal, Answers::scripted};
  Run run{console};
};

void read_collection(benchmark::State& state, DataFormat format) {
  Collection collection;
  DataFile& file = collection.write_as(format);
  for ([[maybe_unused]] auto pass : state) {
    // Writing, and each pass of reading, leaves the file at its end.
    file.rewind();
    benchmark::DoNotOptimize(read_all_series(file));
  }
  // The position where the last pass stopped stands for the bytes of one pass.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.position()));
}
BENCHMARK_CAPTURE(read_collection, measurement, DataFormat::measurement);
BENCHMARK_CAPTURE(read_collection, index, DataFormat::index);
BENCHMARK_CAPTURE(read_collection, compact, DataFormat::compact);

void write_collection(benchmark::State& state, DataFormat format) {
  Collection collection;
  for ([[maybe_unused]] auto pass : state) collection.write_as(format);
}
BENCHMARK_CAPTURE(write_collection, measurement, DataFormat::measurement);
BENCHMARK_CAPTURE(write_collection, index, DataFormat::index);
BENCHMARK_CAPTURE(write_collection, compact, DataFormat::compact);

}  // namespace
}  // namespace kez
