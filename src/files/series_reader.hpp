#pragma once

#include <optional>
#include <vector>

#include "files/data_file.hpp"
#include "files/series.hpp"

namespace kez {

/// The next series of a file in whatever format it has, which is asked for when it is not settled;
/// nothing when there is no further series. A monthly table comes as one series of twelve values
/// for each year.
///
/// A series that is delivered has values, all finite, and its years are possible ones. One without
/// values is passed over with a warning, and any other stops the run.
std::optional<Series> datol(DataFile& file);

/// What a program says when it stops at a data file without series, where it has nothing to do.
inline constexpr const char* kNoSeries = ">> The file has no series";

/// All that `datol` delivers from the present position on.
std::vector<Series> read_all_series(DataFile& file);

}  // namespace kez
