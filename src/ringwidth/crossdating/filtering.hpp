#pragma once

#include <vector>

#include "files/data_file.hpp"
#include "files/kept_reading.hpp"
#include "files/series.hpp"
#include "numeric/statistics.hpp"
#include "ringwidth/crossdating/options.hpp"
#include "ringwidth/measurements.hpp"

// A series is compared with others in two forms, both standardised. For both, its trend is removed
// with a spline and its variance is stabilised. The "unfiltered" form is the logarithm of that; the
// "filtered" form is the logarithm of what an autoregressive model leaves unexplained. The options
// can omit each of these steps, and a chronology is spared them all.

namespace kez::zen {

/// A series whose identifier begins with "C:" is a chronology, which is made of indices already.
inline bool is_chronology(const Series& series) {
  return series.title.starts_with("C:");
}

struct Forms {
  Series unfiltered;
  Series filtered;
};

struct Figures {
  Summary summary;
  float autocorrelation = 0;
};

/// What the first pass finds out about a dated series.
struct DatedSeries {
  Series detrended;               ///< to four decimals; the second pass starts from this
  std::vector<int> absent_years;  ///< of the rings measured as zero or coded as absent
  std::vector<int> zero_years;    ///< of those measured as zero
  Figures as_read;
  Figures filtered;  ///< before standardising
  int order = 0;     ///< of its autoregressive model
};

/// The dated file after the first pass.
struct Collection {
  std::vector<DatedSeries> series;
  std::vector<Series> unfiltered;  ///< the two forms of each, for the master
  std::vector<Series> filtered;
};

/// Absent-ring fields of Measurement files and negative widths are counted in `doubts`.
Collection read_dated(KeptReading& reading, const Options& options, RingDoubts& doubts);

/// The filtered form of each series, to four decimals.
std::vector<Series> read_undated(DataFile& file, const Options& options, RingDoubts& doubts);

/// The two forms of a series whose trend has been removed.
Forms forms_of(Console& console, const Series& detrended, const Options& options);

}  // namespace kez::zen
