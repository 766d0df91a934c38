#include "files/compact.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "files/series_lines.hpp"

namespace kez {
namespace {

constexpr int kLineWidth = 80;
constexpr int kWidestField = 6;
constexpr int kLowestInteger = -99'999;
constexpr int kMostScalings = 32;
/// A series with absent-ring codes is scaled to thousandths at most, where its -999 takes seven
/// columns; the codes themselves take no part in the choice.
constexpr float kLeastMagnitudeWithCodes = 999;

/// The exponent, the format and the end mark, with which a header ends.
constexpr int kTailWidth = 12;

struct Extremes {
  float lowest;
  float highest;

  float farthest_from_zero() const { return -lowest > highest ? lowest : highest; }
};

Extremes extremes_of(std::span<const float> values) {
  Extremes extremes = {values.front(), values.front()};
  for (const float value : values) {
    extremes = {std::min(extremes.lowest, value), std::max(extremes.highest, value)};
  }
  return extremes;
}

/// The extremes of the values that are no absent-ring code; 0 when all are.
Extremes measured_extremes(const Series& series) {
  std::vector<float> measured;
  for (std::size_t at = 0; at < series.values.size(); ++at) {
    if (!series.is_absent_ring(at)) measured.push_back(series.values[at]);
  }
  return measured.empty() ? Extremes{0, 0} : extremes_of(measured);
}

/// The power of ten that brings the values to at most six columns, sign included. The least
/// magnitude keeps the scale from going beyond it.
float scale_for(Extremes extremes, float least_magnitude) {
  const float magnitude = std::max({least_magnitude, extremes.highest, -10 * extremes.lowest});
  float scale = 1e16F;
  for (int step = 0; step < kMostScalings; ++step) {
    scale *= 0.1F;
    if (scale * magnitude < 999999.5F) break;
  }
  const bool rounds_too_low = nint(extremes.lowest * scale) < kLowestInteger;
  return rounds_too_low ? scale * 0.1F : scale;
}

/// Divides out the trailing zeros that all integers have, and returns how many there were.
int drop_common_zeros(std::span<int> integers) {
  const auto ends_in_zero = [](int integer) { return integer % 10 == 0; };
  int zeros = 0;
  for (; zeros < kWidestField - 1 && std::ranges::all_of(integers, ends_in_zero); ++zeros) {
    for (int& integer : integers) integer /= 10;
  }
  return zeros;
}

/// The power of ten that leads from the integers back to the values.
int exponent_of(float largest, float scale, int zeros) {
  int integer = nint(largest * scale);
  for (int dropped = 0; dropped < zeros; ++dropped) integer /= 10;
  return integer == 0 ? 0 : nint(std::log10(std::abs(largest / static_cast<float>(integer))));
}

/// The columns that an integer takes, with its minus sign.
int columns_of(int integer) {
  return length(std::to_string(integer));
}

bool is_header(std::string_view line) {
  const std::string_view text = trimmed(line);
  return length(text) >= kTailWidth && (text.back() == '~' || text.back() == '@');
}

struct SeriesHeader {
  int count = 0;
  int first_year = 0;
  int exponent = 0;
  Text<8> format;
  std::string title;
};

std::optional<SeriesHeader> parse_header(Text<80> line) {
  const int mark = largo(line);
  const int tail = mark - kTailWidth + 1;
  if (column(line, mark) == '@') {
    line.put(tail, formatted("('  0',A,'F',A,'.0)')", columns(line, mark - 7, mark - 5),
                             column(line, mark - 2)));
  }
  SeriesHeader header;
  if (read(line, "(I8,T11,I8)", header.count, header.first_year) != ReadOutcome::done ||
      read(columns(line, tail, mark), "(I3,A)", header.exponent, header.format) !=
          ReadOutcome::done) {
    return std::nullopt;
  }
  line.fill(tail, mark, ' ');
  header.title = trimmed(columns(line, 22, 61));
  return header;
}

std::optional<SeriesHeader> find_header(DataFile& file) {
  while (const auto line = read_card(file)) {
    if (is_header(*line)) {
      if (auto header = parse_header(*line)) return header;
    } else if (largo(*line) >= 2) {
      show_title(file, "Title:", *line);
    }
  }
  return std::nullopt;
}

/// The lines up to the next header, which stays unread: a series that is shorter than its header
/// says does not take the next one with it.
class DataLines final : public LineSource {
 public:
  explicit DataLines(TextFile& file) : file_(file) {}

  std::optional<std::string_view> read_line() override {
    const std::size_t start = file_.position();
    const auto line = file_.read_line();
    file_has_ended_ = !line;
    if (!line || !is_header(columns(*line, 1, kLineWidth))) return line;
    file_.seek(start);
    return std::nullopt;
  }

  bool file_has_ended() const { return file_has_ended_; }

  /// Whether no line follows the one read last.
  bool is_at_end() {
    const std::size_t start = file_.position();
    const bool at_end = !file_.read_line();
    file_.seek(start);
    return at_end;
  }

 private:
  TextFile& file_;
  bool file_has_ended_ = false;
};

/// The values up to the first that does not read. A line that is too short for its fields ends
/// the series with its last whole field, as the end of the file does when it cuts the line.
std::vector<float> read_values(DataFile& file, const SeriesHeader& header) {
  std::vector<float> values;
  DataLines lines(file);
  bool is_cut = false;
  if (const auto format = BuiltFormat::parse(trimmed(header.format))) {
    const float factor = std::pow(10.0F, static_cast<float>(header.exponent));
    FormatReader reader(*format, lines);
    for (float value = 0; length(values) < header.count && reader.get(value);) {
      is_cut = !reader.took_whole_field();
      if (is_cut) break;
      values.push_back(value * factor);
    }
  }
  if (length(values) < header.count) {
    const bool has_ended = lines.file_has_ended() || (is_cut && lines.is_at_end());
    file.show_on_console("(' >> Sbr DATR:  ',A)", has_ended ? "EOF unexpected" : "Read error");
  }
  return values;
}

}  // namespace

void datw(const Series& series, Output& file) {
  if (series.values.empty()) return;
  // The absent-ring codes take no part in the choice of the scale, and are all written alike.
  const bool holds_codes = series.holds_absent_rings();
  const Extremes extremes = holds_codes ? measured_extremes(series) : extremes_of(series.values);
  const float scale = scale_for(extremes, holds_codes ? kLeastMagnitudeWithCodes : 1);
  std::vector<int> integers(series.values.size());
  for (std::size_t at = 0; at < integers.size(); ++at) {
    integers[at] = series.is_absent_ring(at) ? 0 : nint(series.values[at] * scale);
  }
  if (const auto year = year_that_does_not_fit(series, kPossibleYears, integers, kWidestField)) {
    fail_to_fit(series, *year, "Compact");
  }
  // Where the values are so large that the code would round to 0, it is written as -1.
  int code = std::min(nint(kCompactAbsentRing * scale), -1);
  for (std::size_t at = 0; holds_codes && at < integers.size(); ++at) {
    if (series.is_absent_ring(at)) integers[at] = code;
  }

  const int zeros = drop_common_zeros(integers);
  for (int dropped = 0; dropped < zeros; ++dropped) code /= 10;
  float largest = extremes.farthest_from_zero();
  if (holds_codes && -kCompactAbsentRing >= std::abs(largest)) largest = kCompactAbsentRing;
  // The code may need more columns than the other values: seven in thousandths.
  const int width = std::max(kWidestField - zeros, holds_codes ? columns_of(code) : 1);
  const int per_line = kLineWidth / width;
  file.write("(I8,'=N',I8,'=I',T22,A,T69,I3,A,'~')", series.years(), series.first_year,
             to_largo(columns(series.title, 1, 40)), exponent_of(largest, scale, zeros),
             formatted("('(',I2,'F',I1,'.0)')", per_line, width));
  file.write(BuiltFormat(formatted("('(',I2,'I',I1,')')", per_line, width)), integers);
}

bool is_compact_header(std::string_view line) {
  const std::string_view card = columns(line, 1, kLineWidth);
  return is_header(card) && parse_header(card).has_value();
}

std::optional<Series> datr(DataFile& file) {
  const auto header = find_header(file);
  if (!header) return std::nullopt;
  Series series = {.title = header->title, .first_year = header->first_year};
  if (header->count > 0) series.values = read_values(file, *header);
  return series;
}

}  // namespace kez
