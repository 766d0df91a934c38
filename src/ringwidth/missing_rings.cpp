// MIS: estimates single missing measurements from their neighbours and the other series.

#include <unordered_map>

#include "files/file_slots.hpp"
#include "files/series_lines.hpp"
#include "files/series_reader.hpp"
#include "files/spans.hpp"
#include "numeric/sums.hpp"
#include "platform/stop.hpp"
#include "ringwidth/programs.hpp"
#include "ringwidth/repaired_file.hpp"

namespace kez {
namespace {

/// How wide the rings of each year are, compared with the mean of their two neighbours.
class RingRatios {
 public:
  void add(const Series& series) {
    for (int year = series.first_year + 1; year < series.last_year(); ++year) {
      const float before = series.at(year - 1);
      const float after = series.at(year + 1);
      const float neighbours = (before + after) / 2;
      if (std::min({before, series.at(year), after}) < 0 || neighbours <= 0) continue;
      Sums& ratios = by_year_[year];
      ratios.sum += series.at(year) / neighbours;
      ++ratios.count;
    }
  }

  /// 1 for a year of which no series tells anything.
  float mean(int year) const {
    const auto found = by_year_.find(year);
    return found == by_year_.end() ? 1 : found->second.mean();
  }

 private:
  std::unordered_map<int, Sums> by_year_;
};

/// Stops the run unless every missing value has measured neighbours.
void require_single_gaps(Console& console, const Series& series) {
  if (series.years() == 1 && series.values.front() < 0) {
    fail(">> " + named(series) + " has no measurement to estimate from");
  }
  for (int year = series.first_year + 1; year <= series.last_year(); ++year) {
    if (series.at(year - 1) >= 0 || series.at(year) >= 0) continue;
    console.write("(' >>> Series ',A,2I6)", series.identifier(), year - 1, year);
    fail(">>> Consecutive values missing");
  }
}

void fill_ends(Console& console, Series& series) {
  if (series.values.front() < 0) {
    console.write("(' >> First value in series is missing')");
    series.values.front() = series.at(series.first_year + 1);
  }
  if (series.values.back() < 0) {
    console.write("(' >> Last  value in series is missing')");
    series.values.back() = series.at(series.last_year() - 1);
  }
}

/// Returns the number of estimates.
int fill_gaps(Console& console, Series& series, const RingRatios& ratios) {
  int estimates = 0;
  for (int year = series.first_year + 1; year < series.last_year(); ++year) {
    if (series.at(year) >= 0) continue;
    const float before = series.at(year - 1);
    const float after = series.at(year + 1);
    series.at(year) = (before + after) * ratios.mean(year) * 0.5F;
    console.write("(1X,A,I6,F8.3,'(',F8.3,')',F8.3)", series.identifier(), year, before,
                  series.at(year), after);
    ++estimates;
  }
  return estimates;
}

}  // namespace

void kezmis(Run& run) {
  Console& console = run.console;
  console.write(
      "(/' Single missing measurements that have been set to negative values will'"
      "/' be estimated based on common high-frequency variation in other series.'"
      "/' Maximum time span -2095  2000')");
  DataFile& data = run.files.arch(1, ExistingData{"RING MEASUREMENTS with missing data"});
  DataFile& repaired = run.files.arch(2, NewFile{"RING MEASUREMENTS with estimates"});
  repaired.at_stop = AtStop::removed;
  const DataFormat format =
      ask_measurement_format(console, "Format for new file:  Compact / Measurement  <C>/M");

  if (tspan(data).series == 0) fail(kNoSeries);
  RingRatios ratios;
  while (const auto series = datol(data)) {
    require_single_gaps(console, *series);
    ratios.add(*series);
  }
  data.rewind();
  int estimates = 0;
  while (auto series = datol(data)) {
    require_single_gaps(console, *series);  // a typed format may read other values this time
    fill_ends(console, *series);
    estimates += fill_gaps(console, *series, ratios);
    series->absent_rings.clear();  // every negative value, each code included, is now an estimate
    write_measurements(*series, format, repaired);
  }
  console.write("(/I8,' values estimated')", estimates);
}

}  // namespace kez
