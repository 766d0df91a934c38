/*
 * Cuts a series down to the years it shares with a wanted span, as a view or as a copy with its
 * counts and codes.
 */
#include "files/series.hpp"

namespace kez {

std::span<const float> Series::within(YearSpan wanted) const {
  const YearSpan common = overlap(span(), wanted);
  if (common.empty()) return {};
  return std::span(values).subspan(common.first - first_year, common.years());
}

Series Series::part(YearSpan wanted) const {
  const std::span<const float> kept = within(wanted);
  Series result = {.title = title,
                   .first_year = std::max(first_year, wanted.first),
                   .values = {kept.begin(), kept.end()},
                   .units_per_millimetre = units_per_millimetre};
  // Counts from the first year already cut: for 1940 in a series from 1900 it skips 40 entries. An
  // empty list stays empty, which keeps its meaning of unknown counts or no codes.
  const auto keep_beside = [&](const auto& all, auto& kept_part) {
    if (all.empty() || kept.empty()) return;
    const auto first = all.begin() + (result.first_year - first_year);
    kept_part.assign(first, first + result.years());
  };
  keep_beside(counts, result.counts);
  keep_beside(absent_rings, result.absent_rings);
  return result;
}

}  // namespace kez
