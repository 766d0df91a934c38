#pragma once

#include <string>
#include <vector>

#include "files/series.hpp"

// Made-up tree rings, for the examples, the tests and the benchmarks. The same design always gives
// the same site.

namespace kez::synthetic {

struct SiteDesign {
  int series = 16;
  YearSpan years = {1781, 2020};
  int shortest = 120;  ///< rings of a series, at least
  int longest = 240;   ///< and at most
  int seed = 1;
};

/// Each ring is an age curve, times the signal that all trees share, times the tree's own noise.
struct Site {
  Series signal;               ///< about 1, with a standard deviation near 0.2 and some persistence
  std::vector<Series> series;  ///< in millimetres; two to a tree: SYN001A, SYN001B, SYN002A...
};

Site make_site(const SiteDesign& design);

/// The design of the site in examples/.
inline constexpr SiteDesign kExampleDesign = {};

/// The example site as its researcher has it, faults and all.
struct ExampleSite {
  std::vector<Series> dated;
  Series undated;           ///< its years count from 1
  int undated_first_year;   ///< the truth about it
  std::string misdated;     ///< the series whose dates are all one year too late
  std::string with_absent;  ///< the series that lacks a ring
  int absent_year;
};

ExampleSite make_example_site();

/// The text of a Measurement file in hundredths of a millimetre.
std::string measurement_text(const std::vector<Series>& series);

/// A random number with mean 0 and standard deviation 1, nearly normal.
float normal(int& seed);

}  // namespace kez::synthetic
