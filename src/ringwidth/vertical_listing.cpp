/*
 * Lays a chronology out on pages of 300 years, 50 rows by 6 columns, read down each column. cronv
 * builds the number format once, finds the first page's start and fills pages until the last year
 * is passed. cell_of makes the 22-column text of a year and writes its warning as it goes.
 */
#include "ringwidth/vertical_listing.hpp"

#include <array>

namespace kez {
namespace {

using Cell = Text<22>;

constexpr int kRows = 50;
constexpr int kColumns = 6;
constexpr int kYearsPerPage = kRows * kColumns;

int first_page_start(int first_year) {
  // The start is a whole century at or before the first year. For 1850 it is 300 * (1950 / 300) -
  // 100 = 1700; for -250 the division gives 0, and the loop steps from -100 down to -300.
  int start = kYearsPerPage * ((first_year + 100) / kYearsPerPage) - 100;
  while (start > first_year) start -= 100;
  return start;
}

BuiltFormat year_and_value(int decimals) {
  return BuiltFormat(
      formatted("('(I6,F7.',I1,')')", decimals >= 0 && decimals <= 5 ? decimals : 3));
}

Cell cell_of(int year, const Series& chronology, const VerticalListing& listing,
             const Format& FRM) {
  if (!chronology.span().contains(year)) return {};
  const int i = year - chronology.first_year;
  const float value = chronology.values[i];
  Cell cell = formatted(FRM, year, value);
  if (chronology.counts.empty() || chronology.counts[i] < 1) return cell;

  cell.put(14, formatted("(I4)", chronology.counts[i]));
  // Absent rings share the index of the chronology's values, so a list that is not empty must be
  // as long as they are.
  if (listing.absent.empty() || listing.absent[i] < 1) return cell;

  cell.put(18, formatted("(I3)", listing.absent[i]));
  if (!is_not_narrow(value)) return cell;

  cell.put(21, "<<");
  if (listing.warnings != nullptr) {
    listing.warnings->write(
        "(6X,'>> WARNING:  Year',I6,' absent in',I5,' of',I5,' series; Master Series value',F7.3)",
        year, listing.absent[i], chronology.counts[i], value);
  }
  return cell;
}

}  // namespace

void cronv(const Series& chronology, const VerticalListing& listing, Pages& pages, Output& report) {
  const BuiltFormat FRM = year_and_value(listing.decimals);
  for (int start = first_page_start(chronology.first_year); start <= chronology.last_year();
       start += kYearsPerPage) {
    page(pages, listing.title, report);
    report.write("(6('  Year  Value  No Ab  ')/6('  ------------------  '))");
    for (int row = 0; row < kRows; ++row) {
      if (row > 0 && row % 10 == 0) report.write("(1X)");
      std::array<Cell, kColumns> cells;
      for (int k = 0; k < kColumns; ++k) {
        // With a page from 1700, row 3 of column index 2 is 1700 + 3 + 2 * 50 = 1803.
        cells[k] = cell_of(start + row + k * kRows, chronology, listing, FRM);
      }
      report.write("(6A)", cells);
    }
  }
  report.write("(1X,131('-'))");
}

}  // namespace kez
