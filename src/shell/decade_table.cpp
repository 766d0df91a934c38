/*
 * Prints values as rounded integers, one calendar decade to a line, with the sample counts in a
 * second block. cronh settles the scale and whether counts are shown. It hands that choice to
 * write_headings too, so that headings and columns agree.
 */
#include "shell/decade_table.hpp"

#include <array>
#include <optional>

#include "platform/text.hpp"

namespace kez {
namespace {

constexpr std::array kScales = {1.0F, 10.0F, 100.0F, 1000.0F, 10000.0F};
constexpr std::array kDigits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr std::array kDigitsBeforeZero = {-9, -8, -7, -6, -5, -4, -3, -2, -1};

void write_headings(int first_year, bool with_counts, Output& report) {
  const bool early = first_year < -10;
  if (with_counts) {
    report.write("(/T25,'Tree-Ring Indices',T74,'Number of samples'/' Date ',10I5,4X,10I4)",
                 kDigits, kDigits);
    if (early) report.write("(' Date    -0',9I5,'  -0',9I4)", kDigitsBeforeZero, kDigitsBeforeZero);
  } else {
    report.write("(/T23,'Tree-Ring Values'/' Date ',10I5)", kDigits);
    if (early) report.write("(' Date    -0',9I5)", kDigitsBeforeZero);
  }
}

}  // namespace

void cronh(std::string_view title, int first_year, std::span<const float> values,
           std::span<const int> counts, int exponent, Output& report) {
  const float scale = kScales[exponent >= 0 && exponent < length(kScales) ? exponent : 2];
  const bool with_counts = !counts.empty() && counts.front() >= 1;
  report.write("(//1X,A)", to_largo(title));
  write_headings(first_year, with_counts, report);

  // The inner loop advances i. A series from 1853 starts at place 3 and fills places 3 to 9, so i
  // is 7 and the next line is labelled 1860. Places left empty print as blanks.
  for (int i = 0; i < length(values);) {
    const int year = first_year + i;
    std::array<std::optional<int>, 10> scaled;
    std::array<std::optional<int>, 10> depths;
    // The floored remainder keeps years before 0 in order: -13 goes to place 7, under the heading
    // -3.
    for (int place = floor_mod(year, 10); place < 10 && i < length(values); ++place, ++i) {
      scaled[place] = nint(values[i] * scale);
      if (with_counts) depths[place] = counts[i];
    }
    report.write_trimmed("(I5,T8,10I5,T62,10I4)", year, scaled, depths);
  }
}

}  // namespace kez
