#include "utility/conversion/writers.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "files/column_formats.hpp"
#include "files/compact.hpp"
#include "files/index.hpp"
#include "files/measurement.hpp"
#include "files/monthly.hpp"
#include "files/series_lines.hpp"
#include "platform/stop.hpp"
#include "shell/decade_table.hpp"
#include "shell/prompts.hpp"

namespace kez::conversion {
namespace {

/// The size of a value with its minus sign taken for one more digit: 5 for 5, 50 for -5.
float with_sign_as_digit(float value) {
  return value < 0 ? -10 * value : value;
}

/// The largest size of the values, their signs taken for digits.
float widest(std::span<const float> values) {
  float magnitude = 0;
  for (const float value : values) magnitude = std::max(magnitude, with_sign_as_digit(value));
  return magnitude;
}

/// The sample counts as a series of their own; 0 where they are not known.
Series sample_depth(const Series& series) {
  Series depth = {.title = Text<6>(series.title).str() + " Number of samples",
                  .first_year = series.first_year,
                  .values = {series.counts.begin(), series.counts.end()}};
  depth.values.resize(series.values.size());
  return depth;
}

/// Writes Measurement lines, with each absent-ring code as a field of that number, -999 most often,
/// so that the reader takes it for the code again.
void write_measurements(const Series& series, Precision precision, Output& file) {
  const auto units = static_cast<float>(units_in_millimetre(precision));
  Series written = series;
  for (std::size_t at = 0; at < written.values.size(); ++at) {
    float& value = written.values[at];
    if (is_missing(value) || written.is_absent_ring(at)) value /= units;
  }
  trrw(written, precision, file);
}

/// Writes the year of each value before it, under the title. A title that would be read as a year
/// and a value begins with '*'.
void write_years_and_values(const Series& series, DataFile& file) {
  HeldLines lines;
  const std::string_view title = to_largo(series.title);
  if (is_year_value_line(title)) {
    lines.write_line("*" + std::string(title));
    file.warn_once("Titles of series that would be read as data begin with '*'");
  } else {
    lines.write_line(title);
  }
  for (int year = series.first_year; year <= series.last_year(); ++year) {
    // A value that fills its ten columns moves one to the right, or it would run into its year.
    if (!lines.write_if_fits("(I5,1X,F9.4)", year, series.at(year)) &&
        !lines.write_if_fits("(I5,1X,F10.4)", year, series.at(year))) {
      fail_to_fit(series, year, "two-column");
    }
  }
  lines.write_to(file);
}

void write_months(Console& console, const Series& series, Output& file) {
  HeldLines lines;
  std::span<const float> rest = series.values;
  for (int year = series.first_year; length(rest) >= kMonths; ++year) {
    if (!write_monthly_line_if_fits(year, rest.first(kMonths), lines)) {
      fail_to_fit(series, year, "monthly");
    }
    rest = rest.subspan(kMonths);
  }
  lines.write_to(file);
  if (!rest.empty()) {
    console.write("(' >> The last',I3,' values make no whole year and are left out')",
                  length(rest));
  }
}

void write_by_user_format(const Series& series, const Format& format, Output& file) {
  if (!suits(format, series.values)) fail(">> The format has a field that takes no real value");
  file.write(format, series.values);
}

}  // namespace

void write_series(Console& console, const Series& series, Target target, const Options& options,
                  DataFile& file) {
  switch (target) {
    case Target::compact:
      datw(series, file);
      if (options.Q3) datw(sample_depth(series), file);
      break;
    case Target::hundredths:
      write_measurements(series, Precision::hundredths, file);
      break;
    case Target::thousandths:
      write_measurements(series, Precision::thousandths, file);
      break;
    case Target::index:
      trrw(series, console, file);
      break;
    case Target::year_value:
      write_years_and_values(series, file);
      break;
    case Target::value_year:
      datwv(console, series, options.decimals, file);
      if (options.Q3) datwv(console, sample_depth(series), options.decimals, file);
      break;
    case Target::monthly:
      write_months(console, series, file);
      break;
    case Target::publication:
      cronh(series.title, series.first_year, series.values, series.counts, 2, file);
      break;
    case Target::user:
      if (options.user_format) write_by_user_format(series, *options.user_format, file);
      break;
    case Target::from_spreadsheet:
    case Target::split_months:
    case Target::join_months:
      break;
  }
}

bool reads_as_data(Target target, std::string_view line) {
  switch (target) {
    case Target::compact:
      return is_compact_header(line);
    case Target::hundredths:
    case Target::thousandths:
      return is_measurement_line(line);
    case Target::index:
      return is_index_line(line);
    case Target::year_value:
      return is_year_value_line(line);
    case Target::value_year:
      return is_value_year_line(line);
    case Target::monthly:
    case Target::join_months:
      return is_monthly_line(line);
    case Target::publication:
    case Target::user:
    case Target::from_spreadsheet:
    case Target::split_months:
      return false;
  }
  return false;
}

void datwv(Console& console, const Series& series, int decimals, Output& file) {
  if (series.values.empty()) return;
  const std::string_view title = to_largo(columns(series.title, 1, 20));
  const float magnitude = widest(series.values);
  const int room =
      magnitude == 0 ? decimals : std::max(8 - integer_part(std::log(magnitude) * 0.4342945F), 0);

  const BuiltFormat line(formatted("('(F10.',I1,',I6,1X,A)')", std::min(decimals, room)));
  HeldLines lines;  // so that nothing of the series is written unless every line fits
  if (!lines.write_if_fits(line, series.values.front(), series.first_year, title)) {
    fail_to_fit(series, series.first_year, "two-column");
  }
  for (int year = series.first_year + 1; year <= series.last_year(); ++year) {
    if (!lines.write_if_fits(line, series.at(year), year)) fail_to_fit(series, year, "two-column");
  }
  lines.write("('=<FIN>=')");

  // The note is for a series that is written.
  if (decimals > room) {
    console.write("(1X,A,' >> Note:',I2,' decimals kept to acommodate largest value',F12.2)", title,
                  room, magnitude);
  }
  lines.write_to(file);
}

float qdeci(Console& console, std::span<const float> values) {
  const float magnitude = widest(values);
  if (magnitude == 0) return 0;
  float factor = 1e16F;
  for (int divisions = 0; divisions <= 64; ++divisions, factor /= 10) {
    if (factor * magnitude < 999999.5F) return factor;
  }
  console.write("(/' >>> QDECI: Factor not found')");
  bell(console);
  return 0;
}

std::string own_file_name(const Series& series, const Text<3>& extension) {
  std::string name(to_largo(columns(series.title, 1, 8)));
  std::ranges::replace_if(
      name, [](unsigned char character) { return std::isalnum(character) == 0; }, '_');
  return name.append(".").append(trimmed(extension));
}

}  // namespace kez::conversion
