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

void CodeWatch::note(const DataFile& file, const Series& series) {
  const auto is_absent = [&file](float value) { return is_absent_ring(file, value); };
  if (std::ranges::any_of(series.values, is_absent)) absent_rings_.add(series);
  if (std::ranges::any_of(series.values, is_missing)) missing_months_.add(series);
}

void CodeWatch::say(const DataFile& file) const {
  if (absent_rings_.series > 0) file.warn_once(absent_rings_.line("absent-ring code -999"));
  if (missing_months_.series > 0) file.warn_once(missing_months_.line("missing-month code -999.9"));
}

void CodeWatch::Holders::add(const Series& holder) {
  if (++series == 1) first = named(holder);
}

std::string CodeWatch::Holders::line(std::string_view code) const {
  const std::string holders =
      series == 1 ? first + " holds it"
                  : std::to_string(series) + " series hold it, the first " + first;
  return "The " + std::string(code) + " enters the figures as a measurement: " + holders;
}

}  // namespace kez
