#pragma once

#include <span>

#include "files/series.hpp"
#include "platform/console.hpp"

namespace kez::crn {

/// Replaces the values of `chronology`, the `yearly_means` of `all`, by biweight robust means.
/// With more than 1024 series it says so instead, also in the report, and returns false.
bool robsec(Console& console, std::span<const Series> all, Series& chronology, Output& report);

}  // namespace kez::crn
