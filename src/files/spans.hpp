#pragma once

#include <span>

#include "files/data_file.hpp"
#include "files/series.hpp"

// Each of these routines shows what it finds on the console. It takes either series that are read
// already, or a file, which it reads from the start and leaves rewound.

namespace kez {

enum class SpanMode {
  any_series,  ///< from the earliest first year to the latest last year
  all_series,  ///< the years that every series covers
};

/// When there is no such span, it is empty and begins with year 0, and `series` is 0.
struct DataSpan {
  YearSpan span;
  int series = 0;
};

/// Finds the span of the series and counts them.
DataSpan tspan(Console& console, std::span<const Series> all, SpanMode mode = SpanMode::any_series);
DataSpan tspan(DataFile& file, SpanMode mode = SpanMode::any_series);

/// Counts the series that cover the whole interval.
int tchec(Console& console, std::span<const Series> all, YearSpan interval);
int tchec(DataFile& file, YearSpan interval);

/// The most years that crossdating and chronology building work on.
inline constexpr int kWindowYears = 4096;

/// The span of the series, widened equally at both ends to `kWindowYears` or one year less; without
/// series, -2048 to 2048. Stops the run when the series span more than the window.
YearSpan datdim(Console& console, std::span<const Series> all);

}  // namespace kez
