#include "files/measurement.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "files/decade_lines.hpp"
#include "files/reader_memos.hpp"
#include "platform/number_fields.hpp"

namespace kez {
namespace {

constexpr int kEndOfHundredths = 999;
constexpr int kEndOfThousandths = -9999;
constexpr float kHundredthsToThousandths = 0.1F;

/// Where the sign of a year of five columns stands.
constexpr int kSignColumn = 8;

constexpr int kFirstValueColumn = kLabelColumns + 1;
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

/// Where the eleventh field of a line would stand, which the format does not read.
constexpr int kFirstColumnBeyond = kFirstValueColumn + kDecade * kValueWidth;

struct MeasurementLine : DecadeLabel {
  std::string_view text;
  std::array<float, kDecade> values{};  ///< read as hundredths
  unsigned blank_fields = 0;            ///< a bit for each field, the first the lowest
  bool in_columns = true;  ///< no comma, nor a letter of two bytes, moves a field from its columns

  /// Whether a field from `from` up to `to` (not included) is blank.
  bool has_blank(int from, int to) const {
    return from < to && (blank_fields >> from & ((1U << (to - from)) - 1)) != 0;
  }
};

/// The year of a line and the columns of its identifier: columns 9-12 for the year, or with a
/// '-' in column 8 columns 8-12.
std::optional<DecadeLabel> parse_label(std::string_view text) {
  const int year_column = column(text, kSignColumn) == '-' ? kSignColumn : kSignColumn + 1;
  const auto year = read_integer(columns(text, year_column, kFirstValueColumn - 1));
  if (!year) return std::nullopt;
  DecadeLabel label;
  label.identifier = columns(text, 1, year_column - 1);
  label.year = *year;
  return label;
}

/// A field from its first character that is not blank (at `begin`): perhaps a '-', then digits, as
/// nearly every field is. It is converted as `read_fixed` converts it with two decimals; nothing
/// for any other.
std::optional<float> read_plain_width(std::string_view field, std::size_t begin) {
  const bool negative = field[begin] == '-';
  if (negative) ++begin;
  if (begin == field.size()) return std::nullopt;
  int magnitude = 0;
  for (; begin < field.size(); ++begin) {
    const char character = field[begin];
    if (character < '0' || character > '9') return std::nullopt;
    magnitude = 10 * magnitude + (character - '0');
  }
  const float value = static_cast<float>(magnitude) / 100.0F;
  return negative && magnitude != 0 ? -value : value;
}

/// The line read by its format, `(A,T9,I4,10F6.2)` or with a year of five columns
/// `(A7,T8,I5,10F6.2)`. A line without a comma, whose fields stand in their columns, has its fields
/// converted directly, as the format converts them, in less time.
std::optional<MeasurementLine> parse_line(std::string_view text) {
  MeasurementLine line;
  line.text = text;
  if (text.find(',') != std::string_view::npos) {
    line.in_columns = false;
    for (int field = 0; field < kDecade; ++field) {
      const int first = kFirstValueColumn + kValueWidth * field;
      if (is_blank(columns(text, first, first + kValueWidth - 1))) line.blank_fields |= 1U << field;
    }
    const ReadOutcome outcome =
        column(text, kSignColumn) == '-'
            ? read(text, "(A7,T8,I5,10F6.2)", line.identifier, line.year, line.values)
            : read(text, "(A,T9,I4,10F6.2)", line.identifier, line.year, line.values);
    if (outcome != ReadOutcome::done) return std::nullopt;
    return line;
  }
  line.in_columns = !has_letters_of_two_bytes(text);
  const auto label = parse_label(text);
  if (!label) return std::nullopt;
  static_cast<DecadeLabel&>(line) = *label;
  for (int field = 0; field < kDecade; ++field) {
    const int first = kFirstValueColumn + kValueWidth * field;
    const std::string_view characters = columns(text, first, first + kValueWidth - 1);
    std::size_t begin = 0;
    while (begin < characters.size() && characters[begin] == ' ') ++begin;
    if (begin == characters.size()) {
      line.blank_fields |= 1U << field;
      continue;
    }
    auto value = read_plain_width(characters, begin);
    if (!value) value = read_fixed(characters, 2);
    if (!value) return std::nullopt;
    line.values[field] = *value;
  }
  return line;
}

bool is_marker(float value, int marker) {
  return std::abs(value - static_cast<float>(marker) / 100) < 0.0001F;
}

/// An end marker in a field: 999 ends hundredths, -9999 thousandths.
struct Marker {
  int field = 0;
  Precision ends = Precision::hundredths;
};

/// The first end marker among the fields `from` up to `fields` (not included) of a line. This is
/// the one walk of a line's fields; every rule of the markers is made of it.
std::optional<Marker> first_marker(const MeasurementLine& line, int from, int fields) {
  for (int field = from; field < fields; ++field) {
    const float value = line.values[field];
    if (is_marker(value, kEndOfThousandths)) return Marker{field, Precision::thousandths};
    if (is_marker(value, kEndOfHundredths)) return Marker{field, Precision::hundredths};
  }
  return std::nullopt;
}

/// The unit of the widths that `marker` ends: a -9999 gives thousandths, and so does a 999 from
/// which the widths run on to a -9999, with no blank field and over lines that continue one
/// another; then that 999 is a width. Any other 999 gives hundredths. The file keeps its position.
Precision unit_given(MeasurementLine line, Marker marker, int fields, TextFile& file) {
  if (marker.ends == Precision::thousandths) return Precision::thousandths;
  const std::size_t position = file.position();
  Precision unit = Precision::hundredths;
  for (int from = marker.field + 1;;) {
    const auto next = first_marker(line, from, fields);
    if (line.has_blank(from, next ? next->field : fields)) break;
    if (next && next->ends == Precision::thousandths) {
      unit = Precision::thousandths;
      break;
    }
    if (next) {
      from = next->field + 1;
      continue;
    }
    const auto following = parse_line(read_long_card(file).value_or(""));
    if (!following || !continues(*following, line)) break;
    line = *following;
    from = 0;
    fields = kDecade;
  }
  file.seek(position);
  return unit;
}

/// Whether the marker that ends the lines from here on, over lines that do not continue one
/// another, is -9999. The file keeps its position, and remembers the answer for the series that
/// those lines divide.
bool ends_in_thousandths(DataFile& file) {
  const std::size_t from = file.position();
  auto& known = memos_of(file).unit_ahead;
  if (known && known->from <= from && from <= known->to) return known->thousandths;
  std::optional<Precision> unit;
  std::optional<MeasurementLine> previous;
  std::size_t last_line = from;
  while (!unit) {
    last_line = file.position();
    const auto text = read_long_card(file);
    if (!text) break;
    const auto line = parse_line(*text);
    if (!line) continue;
    const bool goes_on = previous && continues(*line, *previous);
    const int fields = goes_on ? kDecade : next_decade(line->year) - line->year;
    if (const auto marker = first_marker(*line, 0, fields)) {
      unit = unit_given(*line, *marker, fields, file);
    }
    previous = line;
  }
  file.seek(from);
  const bool thousandths = unit == Precision::thousandths;
  known = {.from = from, .to = last_line, .thousandths = thousandths};
  return thousandths;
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

/// Whether a line holds a width beyond its tenth field: a number in columns 73 to 78, with nothing
/// after it. Text there, such as a site code or a note, is no width; and the columns of a line
/// whose fields are not in their columns say nothing.
bool has_width_beyond_tenth(const MeasurementLine& line) {
  constexpr int kLastColumnBeyond = kFirstColumnBeyond + kValueWidth - 1;
  const std::string_view field = columns(line.text, kFirstColumnBeyond, kLastColumnBeyond);
  return line.in_columns && !is_blank(field) &&
         is_blank(columns(line.text, kLastColumnBeyond + 1, 80)) &&
         read_fixed(field, 2).has_value();
}

/// The lines that hold a width beyond their tenth field, from the one that begins at `from` to the
/// end of the file. The file keeps its position.
int lines_with_width_beyond_tenth(TextFile& file, std::size_t from) {
  const std::size_t position = file.position();
  file.seek(from);
  int lines = 0;
  while (const auto text = read_long_card(file)) {
    const auto line = parse_line(*text);
    if (line && has_width_beyond_tenth(*line)) ++lines;
  }
  file.seek(position);
  return lines;
}

/// Tells the user, once for the file, that widths beyond the tenth field of a line are not read,
/// and how many lines hold one. The line of the series begins at `start`.
void note_width_beyond_tenth(DataFile& file, const Series& series, const MeasurementLine& line,
                             std::size_t start) {
  if (!has_width_beyond_tenth(line)) return;
  if (!is_first_of_its_kind(memos_of(file).first_line_with_width_beyond, start)) return;
  const int lines = lines_with_width_beyond_tenth(file, start);
  file.warn_once("Widths beyond the tenth field of a line, in columns 73 to 78, are not read: " +
                 std::to_string(lines) +
                 (lines == 1 ? " line holds one, in " : " lines hold one, the first in ") +
                 named(series) + ", on the line of " + std::to_string(line.year));
}

/// Tells the user, once for the file, that blank fields within a line of the series are read as 0,
/// which is an absent ring. The line begins at `start`. Of a line whose fields are not in their
/// columns, its columns say nothing.
void note_blank_fields(DataFile& file, const Series& series, const MeasurementLine& line,
                       std::size_t start) {
  if (!line.in_columns) return;
  if (!is_first_of_its_kind(memos_of(file).first_line_with_blank_fields, start)) return;
  file.warn_once("Blank fields in a line are read as 0, an absent ring: the first is in " +
                 named(series) + ", on the line of " + std::to_string(line.year));
}

/// One series of widths, as its lines give them up to the marker that ends it.
class MeasuredSeries {
 public:
  explicit MeasuredSeries(DataFile& file) : file_(file), reader_(file) {}

  std::optional<Series> read() {
    while (const auto line = reader_.next(parse_line, parse_label)) {
      if (const auto unit = take(*line)) return in_unit(*unit);
    }
    if (!reader_.is_divided()) return std::nullopt;
    // Its lines share the unit of those that follow, up to their end marker.
    return in_unit(ends_in_thousandths(file_) ? Precision::thousandths : Precision::hundredths);
  }

 private:
  /// Takes the widths of a line; the unit of the series when its end marker stands on the line.
  std::optional<Precision> take(const MeasurementLine& line) {
    const int fields = reader_.is_at_first_line() ? next_decade(line.year) - line.year : kDecade;
    note_width_beyond_tenth(file_, reader_.series, line, reader_.line_start());
    std::vector<float>& values = reader_.series.values;
    for (int from = 0;;) {
      const auto marker = first_marker(line, from, fields);
      const int to = marker ? marker->field : fields;
      if (line.has_blank(from, to)) {
        note_blank_fields(file_, reader_.series, line, reader_.line_start());
      }
      values.insert(values.end(), line.values.begin() + from, line.values.begin() + to);
      if (!marker) return std::nullopt;
      const bool is_width =
          marker->ends == Precision::hundredths &&
          (in_thousandths_ || unit_given(line, *marker, fields, file_) == Precision::thousandths);
      if (!is_width) {
        note_widths_after_end(file_, reader_.series, line, marker->field, fields);
        return marker->ends;
      }
      in_thousandths_ = true;
      values.push_back(line.values[marker->field]);
      from = marker->field + 1;
    }
  }

  Series in_unit(Precision unit) {
    if (unit == Precision::thousandths) {
      for (float& measured : reader_.series.values) measured *= kHundredthsToThousandths;
    }
    reader_.series.units_per_millimetre = units_in_millimetre(unit);
    return std::move(reader_.series);
  }

  DataFile& file_;
  DecadeReader reader_;
  bool in_thousandths_ = false;  ///< a 999 of the series has been found to be a width
};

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
  return MeasuredSeries(file).read();
}

}  // namespace kez
