// SEA: turns a monthly record into one of seasonal means or totals.

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "climate/missing_months.hpp"
#include "climate/programs.hpp"
#include "climate/station_record.hpp"
#include "files/file_slots.hpp"
#include "files/monthly.hpp"
#include "shell/prompts.hpp"

namespace kez {
namespace {

// The header lines have room for twelve: the last season starts in column 62, and the legend in
// 66.
constexpr int kMostSeasons = 12;
constexpr int kLargestTenths = 32000;

/// The first and last month as the user gives them: -1 to -12 for January to December of the prior
/// year, 1 to 12 for the current year, 13 to 24 for the following one.
struct Codes {
  int first = 0;
  int last = 0;
};

/// Consecutive months, counted from January of the current year as 1; 0 is the December before.
struct Season {
  int first;
  int last;
};

bool is_month_code(int code) {
  return code >= -kMonths && code <= 2 * kMonths && code != 0;
}

// Puts all codes on one running count. The codes of the prior year fall as its months advance, so
// they are turned round: -1 (January) becomes -11, -11 (November) becomes -1, and -12 (December)
// becomes 0, just before the current January as 1.
int month_of(int code) {
  return code < 0 ? -(code + kMonths) : code;
}

ByMonth<int> twelve_from(int first, int step = 1) {
  ByMonth<int> numbers{};
  for (int at = 0; at < kMonths; ++at) numbers[at] = first + at * step;
  return numbers;
}

void display(Console& console, const MonthlyTable& table) {
  console.write("(/' Year',12I6)", twelve_from(1));
  for (int year = table.first_year; year <= table.last_year(); ++year) {
    console.write("(I6,12F6.1)", year, table.months(year));
  }
  console.write("(/' Year',12I6)", twelve_from(1));
}

void explain_codes(Console& console) {
  console.write(
      "(/' Give first and last month of seasons.'/' Identify months:'//"
      "' Year:       JAN FEB MAR APR MAY JUN JUL AUG SEP OCT NOV DEC'/"
      "'   prior    ',12I4/'   current  ',12I4/'   following',12I4)",
      twelve_from(-1, -1), twelve_from(1), twelve_from(kMonths + 1));
}

std::optional<Codes> ask_codes(Console& console, int number) {
  console.write("(/' Season number',I3,T60,'<CR> to exit')", number);
  const int first = geti(console, "First month of season");
  // Only the first month can end the list; a 0 for the last month goes on to choose_seasons and is
  // refused there.
  if (first == 0) return std::nullopt;
  return Codes{first, geti(console, "Last  month of season")};
}

std::optional<Codes> read_codes(DataFile& file, int number) {
  Codes codes;
  // Any outcome but a complete read ends the list, so seasons after a line that fails are not
  // taken.
  if (read(file, "(2I3)", codes.first, codes.last) != ReadOutcome::done) return std::nullopt;
  file.console().write("(' Season',I3,': Months',2I5)", number, codes.first, codes.last);
  return codes;
}

// Collects seasons until the source ends or the limit is reached. A refused pair uses up no
// number: the user is asked for the same season again, and a file goes on with its next line.
// Seasons may overlap, and the list may come back empty.
std::vector<Season> choose_seasons(Run& run) {
  Console& console = run.console;
  DataFile* file = nullptr;
  if (ask_letter(console, "For months in seasons, R: Read from file, <CR> Type them in?") == 'R') {
    file = &run.files.arch(8, ExistingFile{"MONTHS FOR SEASONS"});
  } else {
    explain_codes(console);
  }

  std::vector<Season> seasons;
  while (length(seasons) < kMostSeasons) {
    const int number = length(seasons) + 1;
    const auto codes = file != nullptr ? read_codes(*file, number) : ask_codes(console, number);
    if (!codes) break;
    if (!is_month_code(codes->first) || !is_month_code(codes->last)) {
      complain(console, "Error: months are -1 to -12 and 1 to 24");
    } else if (month_of(codes->first) > month_of(codes->last)) {
      bell(console);
      console.write("(' >> Error: season ends before start'/)");
    } else {
      seasons.push_back({month_of(codes->first), month_of(codes->last)});
    }
  }
  return seasons;
}

/// The header line that shows one end of every season.
Text<80> line_of_ends(std::span<const Season> seasons, int Season::*end, std::string_view label,
                      std::string_view legend) {
  Text<80> line = label;
  for (int at = 0; at < length(seasons); ++at) {
    const int month = seasons[at].*end;
    // Month 0 is shown as P12, -1 as P11, and 13 as C13.
    line.put(7 + 5 * at,
             month < 1 ? formatted("('P',I2)", month + kMonths) : formatted("('C',I2)", month));
  }
  line.put(66, legend);
  return line;
}

void write_header(std::span<const Season> seasons, char data_type, const Header& header,
                  Output& file) {
  file.write_line(Text<80>(formatted("('SEASONALIZED ',A,' DATA,',I3,' SEASONS TOTALLED',T60,A)",
                                     data_type, length(seasons), header.QSTAMP)));
  file.write_line(line_of_ends(seasons, &Season::first, "BEG", "FIRST MO"));
  file.write_line(line_of_ends(seasons, &Season::last, "END", "LAST  MO"));
}

/// The years for which the record reaches over every season.
YearSpan years_covered(const MonthlyTable& table, std::span<const Season> seasons) {
  // A season reaches at most one year beyond its own on either side, so one year less at that end
  // is enough. A record of 1900 to 1950 and a season from the prior November to February leave
  // 1901 to 1950. tenths_of relies on this to stay inside the table.
  YearSpan years = table.span();
  if (std::ranges::any_of(seasons, [](Season one) { return one.first < 1; })) ++years.first;
  if (std::ranges::any_of(seasons, [](Season one) { return one.last > kMonths; })) --years.last;
  return years;
}

/// The mean of temperatures, or the total of other data, in tenths.
int tenths_of(const MonthlyTable& table, int year, Season season, char data_type,
              TypedGaps& typed_gaps) {
  // In a record from 1900, a season of 1901 that starts in the prior November (-1) begins at 12 -
  // 1 - 1 = 10, which is November 1900 counted from 0.
  const auto months = std::span(table.values)
                          .subspan(kMonths * (year - table.first_year) + season.first - 1,
                                   season.last - season.first + 1);
  // One missing month makes the whole season missing, as a sum of the others would not compare
  // with other years.
  if (std::ranges::any_of(months, is_missing)) return kMissingInFile;
  for (int month = season.first; const float value : months) typed_gaps.note(value, year, month++);
  const float sum = std::accumulate(months.begin(), months.end(), 0.0F);
  // Months of 10.2, 11.4 and 13.5 give 117 as temperatures and 351 as other data; every letter but
  // T leads to a total.
  return nint(10 * (data_type == 'T' ? sum / static_cast<float>(months.size()) : sum));
}

/// False when the value is very large and the user gives up the file for it.
bool is_accepted(Console& console, int tenths) {
  // The code of a missing season is the lowest value that passes without a question.
  if (tenths >= kMissingInFile && tenths <= kLargestTenths) return true;
  bell(console);
  console.write("(' >> Very large value:',I12,', file will not be readable')", tenths);
  return !ask_default_no(console, "Delete?  Y/<N>");
}

}  // namespace

// The output follows the layout of monthly data, with seasons in the place of months: the title,
// three header lines, and then a line of tenths for each year covered. The seasons must be chosen
// before the header, which shows their ends.
void kezsea(Run& run) {
  DataFile& input = run.files.arch(1, ExistingFile{"METEOROLOGICAL DATA"});
  const MonthlyTable table = read_monthly_table(input);
  if (ask_default_no(run.console, "Display data?  Y/<N>")) display(run.console, table);

  // The input is still open, so the seasons cannot replace the months that they come from.
  DataFile& output = run.files.arch(2, NewFile{"SEASONALIZED DATA"});
  output.at_stop = AtStop::removed;
  output.write_line(Text<80>(table.title));
  const char data_type = ask_letter(run.console, "T: Temp, P: Precip, F: Flow data?");
  const std::vector<Season> seasons = choose_seasons(run);
  write_header(seasons, data_type, run.header, output);

  const YearSpan years = years_covered(table, seasons);
  TypedGaps typed_gaps;
  for (int year = years.first; year <= years.last; ++year) {
    std::vector<int> tenths;
    for (const Season season : seasons) {
      tenths.push_back(tenths_of(table, year, season, data_type, typed_gaps));
      if (!is_accepted(run.console, tenths.back())) {
        // One refused value gives up the whole file, with the years already written.
        output.discard();
        return;
      }
    }
    output.write(kMonthlyLine, year, tenths);
  }
  typed_gaps.say(input);
  run.console.write("(/' Seasonalized data file: ',A)", output.shown_name());
}

}  // namespace kez
