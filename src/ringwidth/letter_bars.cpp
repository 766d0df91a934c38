/*
 * Draws a standardised series as rows of dashes ending in a letter. The constructor turns the
 * whole series into ten class bounds, bar() measures a single value against them, and barpl()
 * standardises its own copy of the series first, then lays the bars out column by column over the
 * pages.
 */
#include "ringwidth/letter_bars.hpp"

#include <algorithm>
#include <vector>

#include "numeric/sorting.hpp"
#include "numeric/transforms.hpp"

namespace kez {
namespace {

constexpr int kClasses = 11;
constexpr int kRows = 50;
constexpr int kColumns = 8;
constexpr int kYearsPerPage = kRows * kColumns;

char letter_of(float value) {
  // 0.5 gives 2 quarters and 'B', -0.5 gives -2 and 'b'; 26 quarters is still 'Z', 27 becomes '>'.
  const int quarters = nint(4 * value);
  if (quarters > 26) return '>';
  if (quarters < -26) return '<';
  return static_cast<char>(quarters >= 0 ? '@' + quarters : 'a' - 1 - quarters);
}

}  // namespace

LetterBars::LetterBars(std::span<const float> standardised) {
  std::vector<float> sorted(standardised.begin(), standardised.end());
  rank(sorted);
  const float class_size = static_cast<float>(length(sorted)) / kClasses;
  const auto middle_of_class = [&](int k) {
    // Ranks count from 1. With 22 values a class holds 2, so classes 1 and 2 have their middles at
    // ranks 1 and 3; the clamp keeps very short series inside the vector.
    return sorted[std::clamp(nint((k - 0.5F) * class_size), 1, length(sorted)) - 1];
  };
  for (int k = 1; k < kClasses; ++k) {
    bounds_[k - 1] = (middle_of_class(k) + middle_of_class(k + 1)) / 2;
  }
}

std::string LetterBars::bar(float value) const {
  const auto above = std::ranges::count_if(bounds_, [value](float bound) { return bound > value; });
  return std::string(kClasses - 1 - above, '-') + letter_of(value);
}

void barpl(Console& console, Series series, std::string_view title, Pages& pages, Output& report) {
  normts(console, series.values, 0);
  const LetterBars bars(series.values);
  for (int start = floor_to(series.first_year, kYearsPerPage); start <= series.last_year();
       start += kYearsPerPage) {
    page(pages, title, report);
    report.write("(2X,8(' Year Rel value ')/)");
    for (int row = 0; row < kRows; ++row) {
      std::array<Text<16>, kColumns> cells;
      for (int k = 0; k < kColumns; ++k) {
        // Years run down a column: row 3 of column 2 is start + 103.
        const int year = start + row + k * kRows;
        if (!series.span().contains(year)) continue;
        cells[k] = formatted("(I5,A)", year, bars.bar(series.at(year)));
      }
      report.write("(2X,8(A))", cells);
      if (row % 10 == 9) report.write("('+  ____',7(12X,'____'))");
    }
  }
  report.write("(/1X,131('-')/I8,' values in series')", series.years());
}

}  // namespace kez
