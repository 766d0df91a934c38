#pragma once

#include <vector>

#include "ringwidth/crossdating/filtering.hpp"

namespace kez::zen {

/// The yearly means of all dated series.
struct Master {
  Forms means;              ///< with the number of series in each year as their counts
  std::vector<int> absent;  ///< the absent rings of each year
  YearSpan replicated;      ///< from the first to the last year with two or more series
  float spread =
      0;  ///< the standard deviation among the unfiltered series, averaged over the years

  YearSpan span() const { return means.unfiltered.span(); }
  int depth(int year) const { return means.unfiltered.counts[year - span().first]; }
  int absent_in(int year) const { return absent[year - span().first]; }

  /// The years in which a series of this span can be checked against others: from the first to
  /// the last that another series covers too; empty when no other series overlaps it.
  YearSpan checkable(YearSpan series) const;

  /// The stretches of these years that no other series covers, in order.
  std::vector<YearSpan> alone_within(YearSpan years) const;

  /// The means of the other series, from `margin` years before this one to as many after it. Where
  /// the series stands alone, the mean remains the series itself.
  Forms without(const Forms& series, int margin) const;
};

Master build_master(const Collection& collection);

/// The master dating series: the unfiltered means, standardised, named as a chronology.
Series dating_series(Console& console, const Master& master, const Series& first_series);

}  // namespace kez::zen
