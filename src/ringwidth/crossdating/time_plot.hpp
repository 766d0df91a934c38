#pragma once

#include <span>
#include <string_view>

#include "files/series.hpp"
#include "shell/report.hpp"

namespace kez::zen {

/// Draws the span of each series as a bar over the decades from 980 to 2009, 50 series to a page.
void hisst(std::span<const Series> all, std::string_view title, Pages& pages, Output& report);

}  // namespace kez::zen
