/*
 * Delivers the series of a file one at a time, whatever its format. The format is settled first if
 * it is not yet, and is kept in the file, so later calls go straight to the matching reader. What
 * that reader returns is checked before it is handed on: a series without values is passed over,
 * one with impossible years or values that are not finite stops the run, and absent-ring codes are
 * noted where the format holds them as values.
 */
#include "files/series_reader.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "files/accurite.hpp"
#include "files/coded_values.hpp"
#include "files/column_formats.hpp"
#include "files/compact.hpp"
#include "files/format_detection.hpp"
#include "files/index.hpp"
#include "files/measurement.hpp"
#include "files/monthly.hpp"
#include "files/series_lines.hpp"
#include "files/spreadsheet.hpp"
#include "files/user_format.hpp"
#include "numeric/sums.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"

namespace kez {
namespace {

std::optional<Series> read_months_as_series(DataFile& file) {
  auto data = cldmr(file);
  if (!data) return std::nullopt;
  // Each month takes the place of a year: a table of two years from 1900 becomes 24 values, and
  // the series runs to 1923.
  return Series{std::move(data->table.title), data->table.first_year,
                std::move(data->table.values)};
}

std::optional<Series> read_in_its_format(DataFile& file) {
  switch (file.QFMT) {
    case DataFormat::compact:
      return datr(file);
    case DataFormat::measurement:
      return trrw(file, ReadMeasurements{});
    case DataFormat::index:
      return trrw(file, ReadIndices{});
    case DataFormat::accurite:
      return trrac(file);
    case DataFormat::spreadsheet:
      // `datrs` is called only while the file is not marked as converted; the series themselves
      // come from `datr`, as for a Compact file.
      if (!file.converted) datrs(file);
      return datr(file);
    case DataFormat::value_year:
      return datrv(file);
    case DataFormat::single_column:
      return datv1(file);
    case DataFormat::year_value:
      return datv2(file);
    case DataFormat::monthly:
      return read_months_as_series(file);
    case DataFormat::user:
      return read_by_user_format(file);
    default:
      bell(file.console());
      file.QFMT = DataFormat::unsettled;
      arform(file);
      return std::nullopt;
  }
}

void require_sound(const Series& series) {
  if (!is_possible_year(series.first_year) || !is_possible_year(series.last_year())) {
    fail(">> " + named(series) + " has years that are not possible");
  }
  if (!all_finite(series.values)) {
    fail(">> " + named(series) + " has values too large to compute with");
  }
}

/// Whether the file holds absent-ring codes as values. A Measurement file holds fields, which its
/// series keep as widths; a table of columns or of months holds no rings, as YUR's does not.
bool holds_codes_as_values(DataFormat format) {
  return format != DataFormat::measurement && format != DataFormat::spreadsheet &&
         format != DataFormat::monthly;
}

}  // namespace

std::optional<Series> datol(DataFile& file) {
  while (file.QFMT == DataFormat::unsettled || file.QFMT == DataFormat::not_data) {
    // A scratch file without lines yields no series, so no format is asked for.
    const bool stands_for_no_file = file.is_scratch() && qnlin(file).lines == 0;
    if (stands_for_no_file) return std::nullopt;
    arform(file);
  }
  while (auto series = read_in_its_format(file)) {
    if (!series->values.empty()) {
      // Reached only with values, which the check of the last year relies on: without any, that
      // year would lie before the first.
      require_sound(*series);
      if (holds_codes_as_values(file.QFMT)) note_absent_rings(*series);
      return series;
    }
    file.warn(named(*series) + " has no values and is left out");
  }
  return std::nullopt;
}

std::vector<Series> read_all_series(DataFile& file) {
  std::vector<Series> all;
  while (auto series = datol(file)) all.push_back(std::move(*series));
  return all;
}

}  // namespace kez
