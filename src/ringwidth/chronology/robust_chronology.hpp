#pragma once

#include <span>

#include "files/series.hpp"
#include "platform/console.hpp"
#include "ringwidth/chronology/options.hpp"

namespace kez::crn {

/// The most series whose robust means `robsec` finds.
inline constexpr int kMostRobustSeries = 1024;

/// The mean that chronologies of so many series get, when `chosen` is asked for.
constexpr Mean mean_for(Mean chosen, int series) {
  return series > kMostRobustSeries ? Mean::arithmetic : chosen;
}

/// Replaces the values of `chronology`, the `yearly_means` of `all`, by biweight robust means.
/// With more than 1024 series it says so instead, also in the report, and returns false.
bool robsec(Console& console, std::span<const Series> all, Series& chronology, Output& report);

}  // namespace kez::crn
