#include "files/coded_values.hpp"

#include <algorithm>

#include "files/measurement.hpp"
#include "files/monthly_table.hpp"
#include "files/series_lines.hpp"

namespace kez {

namespace {

/// The code as the user knows it: the field of a Measurement file, the value of any other.
int code_in_file(const DataFile& file, const Series& series, float value) {
  return file.QFMT == DataFormat::measurement && series.units_per_millimetre > 0
             ? field_of(series, value)
             : nint(value);
}

/// Names the one code that was found, or all those below -512.
std::string codes_named(const std::set<int>& codes, std::string_view several) {
  return codes.size() == 1 ? std::to_string(*codes.begin()) : std::string(several);
}

}  // namespace

bool is_absent_ring_code(const DataFile& file, const Series& series, float value) {
  if (file.QFMT == DataFormat::measurement && is_absent_ring_code(series, value)) return true;
  return is_absent_ring_code(value) && !is_missing(value);
}

void AbsentFields::take(const DataFile& file, Series& series) {
  if (file.QFMT != DataFormat::measurement) return;
  int fields = 0;
  for (float& value : series.values) {
    if (!is_absent_ring_code(series, value)) continue;
    const int code = field_of(series, value);
    codes_.insert(code);
    value = static_cast<float>(code);
    ++fields;
  }
  if (fields == 0) return;
  fields_ += fields;
  ++series_;
}

void AbsentFields::say(const DataFile& file) const {
  if (fields_ == 0) return;
  file.warn_once(std::to_string(fields_) + (fields_ == 1 ? " ring" : " rings") + " of " +
                 codes_named(codes_, "codes below -512") + ", in " + std::to_string(series_) +
                 " series, " + (fields_ == 1 ? "was" : "were") + " taken as absent");
}

void CodeWatch::note(const DataFile& file, const Series& series, YearSpan used) {
  const std::span<const float> values = series.within(used);
  bool holds_code = false;
  for (const float value : values) {
    if (!is_absent_ring_code(file, series, value)) continue;
    absent_rings_.codes.insert(code_in_file(file, series, value));
    holds_code = true;
  }
  if (holds_code) absent_rings_.add(file, series);
  if (std::ranges::any_of(values, is_missing)) missing_months_.add(file, series);
}

bool CodeWatch::say(const DataFile& file) const {
  if (!absent_rings_.series.empty()) {
    file.warn_once(
        absent_rings_.line("absent-ring code " + codes_named(absent_rings_.codes, "below -512")));
  }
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
