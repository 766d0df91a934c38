#pragma once

#include <span>

#include "files/series.hpp"
#include "ringwidth/crossdating/options.hpp"
#include "shell/report.hpp"

namespace kez::zen {

/// Proposes dates. Each segment of each undated series is correlated with the master at every
/// position; the eleven best are listed as years to add, and those that recur are summed up.
void udate(Console& console, const Series& master, std::span<const Series> undated,
           const Options& options, Pages& pages, Output& report);

}  // namespace kez::zen
