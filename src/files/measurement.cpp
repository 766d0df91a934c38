#include "files/measurement.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "files/decade_lines.hpp"
#include "platform/number_fields.hpp"

namespace kez {
namespace {

constexpr int kEndOfHundredths = 999;
constexpr int kEndOfThousandths = -9999;
constexpr float kHundredthsToThousandths = 0.1F;

/// Where the sign of a year of five columns stands.
constexpr int kSignColumn = 8;

constexpr int kFirstValueColumn = 13;
constexpr int kValueWidth = 6;

/// The values of a series and its end marker, as they stand in the file.
std::vector<int> integers_of(std::span<const float> values, Precision precision) {
  const bool hundredths = precision == Precision::hundredths;
  std::vector<int> integers;
  integers.reserve(values.size() + 1);
  for (const float value : values) {
    int integer = nint(value * static_cast<float>(units_in_millimetre(precision)));
    if (integer == kEndOfHundredths) ++integer;
    if (integer == kEndOfThousandths) --integer;
    integers.push_back(integer);
  }
  integers.push_back(hundredths ? kEndOfHundredths : kEndOfThousandths);
  return integers;
}

void write_decade(const Text<8>& identifier, int year, std::span<const int> values, Output& file) {
  if (year < kEarliestShortYear) {
    file.write("(A,T8,I5,10I6)", Text<7>(identifier), year, values);
  } else {
    file.write("(A,T9,I4,10I6)", identifier, year, values);
  }
}

struct MeasurementLine : DecadeLabel {
  std::string_view text;
  std::array<float, kDecade> values{};  ///< read as hundredths

  bool is_blank_at(int field) const {
    const int first = kFirstValueColumn + kValueWidth * field;
    return is_blank(columns(text, first, first + kValueWidth - 1));
  }
};

/// The line read by its format, `(A,T9,I4,10F6.2)` or with a year of five columns
/// `(A7,T8,I5,10F6.2)`. A line without a comma, whose fields stand in their columns, has its fields
/// converted directly, as the format converts them, in less time.
std::optional<MeasurementLine> parse_line(std::string_view text) {
  MeasurementLine line;
  line.text = text;
  const bool has_long_year = column(text, kSignColumn) == '-';
  if (text.find(',') != std::string_view::npos) {
    const ReadOutcome outcome =
        has_long_year ? read(text, "(A7,T8,I5,10F6.2)", line.identifier, line.year, line.values)
                      : read(text, "(A,T9,I4,10F6.2)", line.identifier, line.year, line.values);
    if (outcome != ReadOutcome::done) return std::nullopt;
    return line;
  }
  const int year_column = has_long_year ? kSignColumn : kSignColumn + 1;
  const auto year = read_integer(columns(text, year_column, kFirstValueColumn - 1));
  if (!year) return std::nullopt;
  line.identifier = columns(text, 1, year_column - 1);
  line.year = *year;
  for (int field = 0; field < kDecade; ++field) {
    const int first = kFirstValueColumn + kValueWidth * field;
    const auto value = read_fixed(columns(text, first, first + kValueWidth - 1), 2);
    if (!value) return std::nullopt;
    line.values[field] = *value;
  }
  return line;
}

bool is_marker(float value, int marker) {
  return std::abs(value - static_cast<float>(marker) / 100) < 0.0001F;
}

/// Whether the fields `field` up to `fields` of `line`, and the lines that follow in the file, lead
/// to a -9999 without a break.
bool leads_to_thousandths(MeasurementLine line, int field, int fields, LineSource& file) {
  while (true) {
    for (; field < fields; ++field) {
      if (line.is_blank_at(field)) return false;
      if (is_marker(line.values[field], kEndOfThousandths)) return true;
    }
    const auto next = parse_line(read_long_card(file).value_or(""));
    if (!next || !continues(*next, line)) return false;
    line = *next;
    field = 0;
    fields = kDecade;
  }
}

/// Whether the marker that ends the lines from here on, over lines that do not continue one
/// another, is -9999. The file keeps its position, and remembers the answer for the series that
/// those lines divide.
bool ends_in_thousandths(DataFile& file) {
  const std::size_t from = file.position();
  if (const auto& known = file.unit_ahead; known && known->from <= from && from <= known->to) {
    return known->thousandths;
  }
  std::optional<bool> thousandths;
  std::optional<MeasurementLine> previous;
  std::size_t last_line = from;
  while (!thousandths) {
    last_line = file.position();
    const auto text = read_long_card(file);
    if (!text) break;
    const auto line = parse_line(*text);
    if (!line) continue;
    const bool goes_on = previous && continues(*line, *previous);
    const int fields = goes_on ? kDecade : next_decade(line->year) - line->year;
    for (int field = 0; field < fields && !thousandths; ++field) {
      if (is_marker(line->values[field], kEndOfThousandths)) {
        thousandths = true;
      } else if (is_marker(line->values[field], kEndOfHundredths)) {
        thousandths = leads_to_thousandths(*line, field + 1, fields, file);
      }
    }
    previous = line;
  }
  file.seek(from);
  file.unit_ahead = {.from = from, .to = last_line, .thousandths = thousandths.value_or(false)};
  return thousandths.value_or(false);
}

/// Tells the user of widths that follow the end marker in `field` on its line; zeros and further
/// markers there are padding.
void note_widths_after_end(const DataFile& file, const Series& series, const MeasurementLine& line,
                           int field, int fields) {
  for (++field; field < fields; ++field) {
    const float value = line.values[field];
    if (value != 0 && !is_marker(value, kEndOfHundredths) && !is_marker(value, kEndOfThousandths)) {
      file.warn_once(named(series) + " has widths after its end marker on the line of " +
                     std::to_string(line.year) + ", which are not read");
      return;
    }
  }
}

/// Whether the 999 in a field is a measurement. The file keeps its position.
bool is_measured(const MeasurementLine& line, int field, int fields, TextFile& file) {
  const std::size_t position = file.position();
  const bool measured = leads_to_thousandths(line, field + 1, fields, file);
  file.seek(position);
  return measured;
}

}  // namespace

void trrw(const Series& series, Precision precision, Output& file) {
  if (series.values.empty()) return;
  const std::vector<int> integers = integers_of(series.values, precision);
  const std::span<const int> measured = std::span(integers).first(series.values.size());
  if (const auto year = year_that_does_not_fit(series, kMeasurementYears, measured, kValueWidth)) {
    fail_to_fit(series, *year, "Measurement");
  }
  Text<8> identifier = series.identifier();
  if (column(identifier, kSignColumn) == '-') identifier.put(kSignColumn, '_');

  std::span<const int> rest = integers;
  for (int year = series.first_year; !rest.empty(); year = next_decade(year)) {
    const int count = std::min(next_decade(year) - year, length(rest));
    write_decade(identifier, year, rest.first(count), file);
    rest = rest.subspan(count);
  }
}

bool is_measurement_line(std::string_view line) {
  return is_long_card(line) && parse_line(columns(line, 1, 80)).has_value();
}

std::optional<Series> trrw(DataFile& file, ReadMeasurements /*mode*/) {
  DecadeReader reader(file);
  std::vector<float>& values = reader.series.values;
  const auto as_thousandths = [&] {
    for (float& measured : values) measured *= kHundredthsToThousandths;
    reader.series.units_per_millimetre = units_in_millimetre(Precision::thousandths);
    return std::move(reader.series);
  };
  const auto as_hundredths = [&] {
    reader.series.units_per_millimetre = units_in_millimetre(Precision::hundredths);
    return std::move(reader.series);
  };
  bool in_thousandths = false;
  while (const auto line = reader.next(parse_line)) {
    const int fields = reader.is_at_first_line() ? next_decade(line->year) - line->year : kDecade;
    for (int field = 0; field < fields; ++field) {
      const float value = line->values[field];
      if (is_marker(value, kEndOfThousandths)) {
        note_widths_after_end(file, reader.series, *line, field, fields);
        return as_thousandths();
      }
      if (is_marker(value, kEndOfHundredths) && !in_thousandths) {
        if (!is_measured(*line, field, fields, file)) {
          note_widths_after_end(file, reader.series, *line, field, fields);
          return as_hundredths();
        }
        in_thousandths = true;
      }
      values.push_back(value);
    }
  }
  if (!reader.is_divided()) return std::nullopt;
  // Its lines share the unit of those that follow, up to their end marker.
  if (ends_in_thousandths(file)) return as_thousandths();
  return as_hundredths();
}

int field_of(const Series& series, float value) {
  return nint(value * static_cast<float>(series.units_per_millimetre));
}

bool is_absent_ring_field(const Series& series, float value) {
  return value < 0 && series.units_per_millimetre > 0 &&
         is_below_fehl(static_cast<float>(field_of(series, value)));
}

}  // namespace kez
