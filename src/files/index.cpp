/*
 * Writes a series as lines of ten years, and reads such lines back until a filler ends the series.
 * The writer first settles the scale, the counts and the integers and checks that they fit, and
 * only then writes line by line. The reader draws parsed lines from a `DecadeReader`, which also
 * holds the growing series.
 */
#include "files/index.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "files/decade_lines.hpp"

namespace kez {
namespace {

constexpr std::pair kFiller = {9990, 0};
constexpr float kFillerAsRead = 9.99F;
// Keeps rounding below the filler: 9.98949 becomes 9989 thousandths, while 9.9895 would become
// 9990.
constexpr float kLargestIndex = 9.98949F;
constexpr int kLargestCount = 999;
constexpr int kIndexWidth = 4;

/// The power of ten that keeps every index below the filler.
float scale_for(const Series& series, Console& console) {
  // The maximum of no values is undefined, so the caller must turn an empty series away first. A
  // largest index of 25 gives a scale of 0.1 and is written as 2500.
  const float largest = std::ranges::max(series.values);
  float scale = 1;
  while (scale * largest > kLargestIndex) scale *= 0.1F;
  if (scale != 1) {
    console.write("(' >> Sbr TRRW: Series ',A,' max value',F9.3,' multiplied by',F9.5)",
                  series.identifier(), largest, scale);
  }
  return scale;
}

/// A count that fits its field for every value.
std::vector<int> counts_for(const Series& series, Console& console) {
  const bool has_counts = !series.counts.empty() && series.counts.front() > 0;
  std::vector<int> counts = has_counts ? series.counts : std::vector<int>();
  // Missing counts become 1 and surplus ones are cut, so one offset serves both values and counts.
  counts.resize(series.values.size(), 1);
  if (std::ranges::max(counts) > kLargestCount) {
    console.write("(' >> ',A,' has sample counts above 999, written as 999')", named(series));
    for (int& count : counts) count = std::min(count, kLargestCount);
  }
  return counts;
}

/// The indices in thousandths, as they stand in the file.
std::vector<int> thousandths_of(const Series& series, float scale) {
  std::vector<int> integers;
  integers.reserve(series.values.size());
  for (const float value : series.values) integers.push_back(nint(value * 1000 * scale));
  return integers;
}

struct IndexLine : DecadeLabel {
  std::array<std::pair<float, int>, kDecade> entries{};
};

std::optional<IndexLine> parse_line(std::string_view text) {
  IndexLine line;
  const ReadOutcome outcome =
      read(text, "(A6,I4,10(F4.3,I3))", line.identifier, line.year, line.entries);
  if (outcome != ReadOutcome::done) return std::nullopt;
  return line;
}

}  // namespace

void trrw(const Series& series, Console& console, Output& file) {
  if (series.values.empty()) return;
  const float scale = scale_for(series, console);
  const std::vector<int> counts = counts_for(series, console);
  const std::vector<int> indices = thousandths_of(series, scale);
  if (const auto year = year_that_does_not_fit(series, kIndexYears, indices, kIndexWidth)) {
    fail_to_fit(series, *year, "Index");
  }

  // The year after the last has a line too, since its filler ends the series.
  for (int year = series.first_year; year <= series.last_year() + 1; year = next_decade(year)) {
    std::array<std::pair<int, int>, kDecade> entries;
    entries.fill(kFiller);
    for (int at = year; at < next_decade(year) && at <= series.last_year(); ++at) {
      // The year 1995 goes to place 5, and `floor_mod` keeps a negative year within the array: -3
      // goes to place 7.
      entries[floor_mod(at, kDecade)] = {indices[at - series.first_year],
                                         counts[at - series.first_year]};
    }
    file.write("(A,I4,10(I4,I3))", Text<6>(series.title), year, entries);
  }
}

bool is_index_line(std::string_view line) {
  return is_long_card(line) && parse_line(columns(line, 1, 80)).has_value();
}

std::optional<Series> trrw(DataFile& file, ReadIndices /*mode*/) {
  DecadeReader reader(file);
  while (const auto line = reader.next(parse_line)) {
    // Places before the first year hold filler, which would end the series at once, so a first
    // line for 1995 is read from place 5.
    const int first = reader.is_at_first_line() ? floor_mod(line->year, kDecade) : 0;
    for (const auto& [index, count] : std::span(line->entries).subspan(first)) {
      if (index >= kFillerAsRead) return std::move(reader.series);
      reader.series.values.push_back(index);
      reader.series.counts.push_back(count);
    }
  }
  // The lines ran out before a filler, so what was gathered is dropped unless the reader reports
  // the series as divided.
  if (!reader.is_divided()) return std::nullopt;
  return std::move(reader.series);
}

}  // namespace kez
