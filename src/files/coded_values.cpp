#include "files/coded_values.hpp"

#include <algorithm>

#include "files/measurement.hpp"
#include "files/monthly_table.hpp"
#include "files/series_lines.hpp"

namespace kez {

bool is_absent_ring(const DataFile& file, float value) {
  if (file.QFMT == DataFormat::measurement && is_absent_field(value)) return true;
  return value < FEHL && !is_missing(value);
}

void CodeWatch::note(const DataFile& file, const Series& series, YearSpan used) {
  const std::span<const float> values = series.within(used);
  const auto is_absent = [&file](float value) { return is_absent_ring(file, value); };
  if (std::ranges::any_of(values, is_absent)) absent_rings_.add(file, series);
  if (std::ranges::any_of(values, is_missing)) missing_months_.add(file, series);
}

bool CodeWatch::say(const DataFile& file) const {
  if (!absent_rings_.series.empty()) file.warn_once(absent_rings_.line("absent-ring code -999"));
  if (!missing_months_.series.empty()) {
    file.warn_once(missing_months_.line("missing-month code -999.9"));
  }
  return !absent_rings_.series.empty() || !missing_months_.series.empty();
}

void CodeWatch::Holders::add(const DataFile& file, const Series& holder) {
  if (series.empty()) first = named(holder);
  series.emplace(&file, holder.title, holder.first_year);
}

std::string CodeWatch::Holders::line(std::string_view code) const {
  const std::string holders =
      series.size() == 1 ? first + " holds it"
                         : std::to_string(series.size()) + " series hold it, the first " + first;
  return "The " + std::string(code) + " enters the figures as a measurement: " + holders;
}

}  // namespace kez
