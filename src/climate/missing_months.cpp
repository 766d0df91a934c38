/*
 * Keeps missing months out of computations by stopping the run with the file, month and year to
 * complete. The single check is in measured; require_measured passes it the gap of a monthly
 * series, and complete_common_years runs it over the years left after trimming. TypedGaps does not
 * stop a run: note remembers the earliest typed gap it is shown, and say warns of it afterwards.
 */
#include "climate/missing_months.hpp"

#include <algorithm>
#include <utility>

#include "climate/station_record.hpp"
#include "platform/stop.hpp"
#include "shell/header.hpp"

namespace kez {

float measured(const MonthlyTable& table, std::string_view file, int year, int month) {
  const float value = table.at(year, month);
  if (is_missing(value)) {
    fail(formatted("('>> File ',A,' has no value for ',A,I5,'; program MET completes records')",
                   file, month_name(month), year));
  }
  return value;
}

void require_measured(const Series& series, const DataFile& file, YearSpan years) {
  for (int year = years.first; year <= years.last; ++year) {
    if (!is_missing(series.at(year))) continue;
    if (file.QFMT == DataFormat::monthly) {  // its series counts months as years
      // With first_year 1900, the "year" 1914 lies 14 months on: 14 / 12 gives 1901 and 14 % 12 +
      // 1 gives 3, March.
      const int months = year - series.first_year;
      measured({series.title, series.first_year, series.values}, file.shown_name(),
               series.first_year + months / kMonths, months % kMonths + 1);
    }
    fail(formatted("('>> File ',A,' has no value for ',A,I6,'; program MET completes records')",
                   file.shown_name(), trimmed(series.identifier()), year));
  }
}

void TypedGaps::note(float value, int year, int month) {
  if (value != kTypedGap) return;
  const int before = month < 1 ? 1 : 0;
  const int after = month > kMonths ? 1 : 0;
  // Month 0 of 1950 becomes (1949, 12) and month 13 becomes (1951, 1). Pairs compare by year, then
  // month, so values may be noted in any order.
  const std::pair<int, int> at = {year - before + after, month + kMonths * (before - after)};
  if (!first_ || at < *first_) first_ = at;
}

void TypedGaps::say(const DataFile& file) const {
  if (!first_) return;
  const auto [year, month] = *first_;
  file.warn_once(formatted(
      "('File ',A,' has -999 for ',A,I5,', which is taken as the value -99.9, not as missing')",
      file.shown_name(), month_name(month), year));
}

YearSpan complete_common_years(Console& console, NamedTable first, NamedTable second, int months) {
  const auto drops = [&](int year) {
    if (std::ranges::none_of(first.table.months(year).first(months), is_missing) &&
        std::ranges::none_of(second.table.months(year).first(months), is_missing)) {
      return false;
    }
    console.write("(' >> Year',I5,' is incomplete and is left out')", year);
    return true;
  };
  // Trims the ends alone; a gap further in is left for the loop below to stop at. Testing for
  // empty first keeps drops from reading a year outside the tables.
  YearSpan years = overlap(first.table.span(), second.table.span());
  while (!years.empty() && drops(years.first)) ++years.first;
  while (!years.empty() && drops(years.last)) --years.last;

  for (const auto& [table, file] : {first, second}) {
    for (int year = years.first; year <= years.last; ++year) {
      for (int month = 1; month <= months; ++month) measured(table, file, year, month);
    }
  }
  return years;
}

}  // namespace kez
