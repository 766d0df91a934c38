/*
 * Takes a monthly table apart into one series per month, and builds such a table from separate
 * series. The first way reads the whole table before it asks which months are wanted, and writes
 * each month as it is accepted. The second holds its series in memory until their shared years are
 * known and each value is seen to fit its column, and only then writes the lines.
 */
#include "utility/conversion/months.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/compact.hpp"
#include "files/monthly.hpp"
#include "files/series_lines.hpp"
#include "files/series_reader.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"
#include "utility/conversion/writers.hpp"

namespace kez::conversion {
namespace {

void explain_split(Console& console) {
  console.write(
      "(' Meteorological data file is separated into series by month.'"
      "/' These are the options:'"
      "/' 1. All series sequentially in one file / each month in a separate file;'"
      "/' 2. Take all months / select desired months.'"
      "/' The user provides an identification for a new file; if each month is in a'"
      "/' separate file the name of the month will be added to the identification.'"
      "/' The extension is .DAT; for example, if the identification is MENDOZA,'"
      "/' the file with all months will be MENDOZA.DAT; if the months are separated,'"
      "/' the January file is MENDOZAJAN.DAT; , the February file MENDOZAFEB.DAT, etc.'"
      "/' The format of the files is COMPACT'//1X,80('-'))");
}

// The month's name goes before the table's title, which the series would otherwise all share.
Series series_of_month(const MonthlyTable& table, int month) {
  return {std::string(month_name(month)) + ' ' + table.title, table.first_year,
          table.column(month)};
}

char ask_to_save(Console& console, int month) {
  console.write("(/' Month',I3,1X,A)", month, month_name(month));
  return ask_letter(console, " save in file?  <Y>/N/Q");
}

}  // namespace

void tramet(Run& run, DataFile& input) {
  Console& console = run.console;
  explain_split(console);
  const auto data = cldmr(input);
  if (!data) fail(">> There is no monthly table to separate");

  console.write("(/' IDENTIFICATION OF NEW FILES')");
  const std::string identification = geta(console, "$    (1 to 8 letters, no period)", 8);
  const bool own_files = ask_letter(console, "<CR> In one file;  E: Each month its own?") == 'E';
  const bool selects = ask_letter(console, "<CR> Take all months;   S: Select months?") == 'S';

  DataFile* file = nullptr;
  for (int month = 1; month <= kMonths; ++month) {
    // Answers other than Q and N count as yes. Q ends the loop but leaves the months already
    // written.
    const char answer = selects ? ask_to_save(console, month) : 'Y';
    if (answer == 'Q') break;
    if (answer == 'N') continue;
    // A shared file is opened at the first month accepted, so none is opened when every month is
    // declined.
    if (own_files || file == nullptr) {
      const std::string suffix(own_files ? month_name(month) : "");
      file = &run.files.arch(kOutputSlot, NamedFile{identification + suffix + ".DAT"});
    }
    datw(series_of_month(data->table, month), *file);
    console.write("(' Month',I3,1X,A,', ',A,' file ',A)", month, month_name(month),
                  own_files ? "in own" : "added to", file->shown_name());
  }
  console.write("(T2,76('-'))");
}

void join_months(Console& console, DataFile& input, Output& file) {
  std::optional<YearSpan> common;
  std::vector<Series> months;
  std::vector<int> numbers;
  // Further series in the input stay unread. With fewer than twelve, the lines of the table get as
  // many columns as there are series.
  while (length(months) < kMonths) {
    auto series = datol(input);
    if (!series) break;
    if (months.empty() && !is_blank(columns(series->title, 1, 2))) {
      console.write("(/T2,A/)", Text<80>(series->title));
    }
    // Spans of 1900 to 1980 and 1910 to 1990 leave 1910 to 1980. An empty overlap is refused only
    // after the loop.
    common = common ? overlap(*common, series->span()) : series->span();
    months.push_back(std::move(*series));
    numbers.push_back(length(months));
    console.write("('+Dates',3I6,' years; months:',51I3)", common->first, common->last,
                  common->last - common->first + 1, numbers);
  }
  if (!common) fail(kNoSeries);
  if (common->empty()) fail(">> The series share no year");

  // The table is written only when every month fits: the month of the first year that does not is
  // named, the first month of that year when there are several.
  std::vector<std::vector<int>> hundredths;
  std::optional<std::pair<int, int>> first_too_wide;  // year and month
  for (int at = 0; at < length(months); ++at) {
    // Cutting each series to the shared years gives the columns equal length and the same first
    // year, on which the index used for writing depends.
    const Series part = months[at].part(*common);
    std::vector<int>& column = hundredths.emplace_back();
    for (const float value : part.values) {
      // The missing code is tested first, since multiplied by 100 it would pass for a value; 12.34
      // becomes 1234.
      column.push_back(is_missing(value) ? kMissingInFile : nint(100 * value));
    }
    const auto year = year_that_does_not_fit(part, kMonthlyYears, column, kMonthlyWidth);
    // The strict comparison keeps the earlier month when two fail in the same year.
    if (year && (!first_too_wide || *year < first_too_wide->first)) first_too_wide = {*year, at};
  }
  if (first_too_wide) fail_to_fit(months[first_too_wide->second], first_too_wide->first, "monthly");

  for (int year = common->first; year <= common->last; ++year) {
    std::vector<int> line(hundredths.size());
    std::ranges::transform(hundredths, line.begin(), [&](const std::vector<int>& column) {
      // With shared years from 1910, the values of 1912 stand at index 2.
      return column[year - common->first];
    });
    file.write(kMonthlyLine, year, line);
  }
}

}  // namespace kez::conversion
