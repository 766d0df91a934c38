#pragma once

#include <span>
#include <string_view>

#include "files/series.hpp"
#include "platform/console.hpp"
#include "shell/report.hpp"

namespace kez::zen {

/// Compares series without a master, pair by pair, wherever they overlap by 40 years or more, and
/// lists the five positions with the highest t-statistic. Only the first 64 series take part.
void ufloat(Console& console, std::span<const Series> floating, std::string_view title,
            Pages& pages, Output& report);

}  // namespace kez::zen
