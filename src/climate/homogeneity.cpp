// HOM: tests whether the monthly records of two stations keep step with each other, season by
// season, with the Mann-Kendall test of their ratios and a plot of their running totals.

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "climate/missing_months.hpp"
#include "climate/programs.hpp"
#include "climate/station_record.hpp"
#include "files/monthly.hpp"
#include "multivar/scattergram.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"
#include "shell/report.hpp"

namespace kez {
namespace {

// Compares two stations over the years that are complete in both. For each season analyse() forms
// the yearly ratios of the first station to the second and counts, for each year, the later years
// with a larger ratio; tau condenses these counts into one figure between -1 and 1.
// write_verdicts() holds tau against critical sizes that depend on the number of years alone. The
// seasons are analysed in order and written at once, because for temperature the adjustment is
// carried in Test from one season to the next. The verdicts and plots follow when all seasons are
// done.
constexpr std::array<Text<6>, 4> SEASNM = {"FIRST", "SECOND", "THIRD", "FOURTH"};
// Two-sided points of the normal distribution, which settle_years() multiplies by the standard
// deviation of tau.
constexpr float Z90 = 1.645F;
constexpr float Z95 = 1.96F;
constexpr float Z99 = 2.58F;
// The least size of a value of the second station when it serves as divisor of a ratio.
constexpr float kSmallestDivisor = 0.0499F;
constexpr int kYearsPerRow = 10;
constexpr int kMostYearsPlotted = 512;

struct Station {
  std::string file;
  MonthlyTable table;
};

/// What is tested, and how.
struct Test {
  bool is_temperature = false;
  float rise = 1;  ///< per year, of the adjusted cumulative differences: one degree Celsius
  int seasons = 1;
  std::array<Station, 2> stations;
  YearSpan years;
  std::array<float, 3> critical{};  ///< sizes of tau, at 90, 95 and 99 per cent

  // The number of seasons is kept from 1 to 4, and each of these divides twelve without remainder.
  int months_per_season() const { return kMonths / seasons; }
  Text<20> kind() const { return is_temperature ? "Temperature" : "Precipitation"; }
  Text<6> name_of(int season) const { return seasons == 1 ? "YEAR" : SEASNM[season]; }
};

/// One season through the years.
struct Season {
  Text<6> name;
  std::array<std::vector<float>, 2> values;  ///< of each station
  std::array<std::vector<float>, 2> totals;  ///< precipitation: their running totals
  std::vector<float> differences;            ///< temperature: cumulative, and adjusted
  std::vector<float> ratios;
  std::vector<int> larger;  ///< for each year, the later years with a larger ratio

  // The start value of 0LL makes the sum run in long long, whatever the type of the counts.
  long long all_larger() const { return std::accumulate(larger.begin(), larger.end(), 0LL); }
  long long ordered_pairs() const { return length(ratios) * (length(ratios) - 1LL); }
  // The counts add up to between 0 and n(n-1)/2, which this maps to -1 and 1. Ratios of 1.0, 1.2
  // and 1.1 have the counts 2, 0 and 0, so tau is 4 * 2 / 6 - 1 = 0.333. There must be at least
  // two years, or the divisor is zero.
  float tau() const {
    return 4 * static_cast<float>(all_larger()) / static_cast<float>(ordered_pairs()) - 1;
  }
};

Test ask_test(Console& console) {
  Test test;
  test.is_temperature =
      ask_letter(console, "Are data  <P> Precipitation  or  T: Temperature") == 'T';
  if (test.is_temperature &&
      ask_letter(console, "Are data  <C> Celsius or  F: Fahrenheit") == 'F') {
    // One degree Celsius is 1.8 degrees Fahrenheit, so the adjusted curve keeps the same slope in
    // either unit.
    test.rise = 1.8F;
  }
  const int seasons = geti(console, "Divide year in how many seasons");
  // An answer outside 2 to 4 means the undivided year: 6 gives one season and not six.
  test.seasons = seasons >= 2 && seasons <= length(SEASNM) ? seasons : 1;
  console.write("(/' Year divided into',I2,' seasons of',I3,' months')", test.seasons,
                test.months_per_season());
  return test;
}

Station read_station(DataFile& file) {
  auto data = cldmr(file);
  // A file that cannot be read yields a station without values, which settle_years() turns into an
  // error after both files have been tried.
  if (!data) return {};
  // The gaps are marked before settle_years() looks for years that are complete.
  mark_gaps(data->table);
  file.console().write("(T20,'Time span',3I5,' years')", data->table.span());
  return {file.name(), std::move(data->table)};
}

void settle_years(Console& console, Test& test) {
  const auto& [first, second] = test.stations;
  if (first.table.values.empty() || second.table.values.empty()) {
    bell(console);
    fail(">> Wrong format or no data in one file");
  }
  test.years =
      complete_common_years(console, {first.table, first.file}, {second.table, second.file});
  // With a single year n - 1 is zero, and both sigma and tau would divide by it.
  if (test.years.years() < 2) fail(">> The records have fewer than two complete years in common");
  console.write("(/T20,'Analyzed',3I5,' years')", test.years);

  const auto n = static_cast<float>(test.years.years());
  // The standard deviation of Kendall's tau for n independent values. Ten years give sqrt(50 /
  // 810) = 0.248, and so a critical size of 0.487 at 95 per cent. As n is a float, the products
  // cannot overflow an int.
  const float sigma = std::sqrt((4 * n + 10) / (9 * n * (n - 1)));
  test.critical = {sigma * Z90, sigma * Z95, sigma * Z99};
  console.write("(/9X,'Critical levels, 90, 95, 99:',3F12.6)", test.critical);
}

void write_head(const Test& test, Pages& pages, Output& report) {
  page(pages,
       test.is_temperature ? "TEMPERATURE CUMULATIVE DIFFERENCE HOMOGENEITY TEST"
                           : "PRECIPITATION DOUBLE-MASS HOMOGENEITY TEST",
       report);
  report.write(
      "(/9X,'Two climatic data sets examined for inhomogeneities in the record of one or both.'/"
      "/9X,'Two analyses are performed:'/"
      "/T20,'(1)  Mann-Kendall statistical test for randomness, and'"
      "/T20,'(2)  Scattergram plot of cumulative temperature differences or precipitation ',"
      "'double mass.')");
  for (int number = 1; const auto& [file, table] : test.stations) {
    report.write("(/9X,'File',I2,':  ',A//T20,'Station',I2,':  ',A//T34,'Time span',3I5,' years')",
                 number, file, number, table.title, table.span());
    ++number;
  }
  std::vector<Text<6>> names(test.seasons);
  for (int season = 0; season < test.seasons; ++season) names[season] = test.name_of(season);
  report.write("(/9X,'Data are ',A)", test.kind());
  report.write("(/9X,'Time span analyzed',2I5,' (',I3,' years)')", test.years);
  report.write("(/9X,'Year divided into',I2,' seasons of',I3,' months, namely:',4(4X,A))",
               test.seasons, test.months_per_season(), names);
  report.write(
      "(/9X,'Critical levels:',T32,'90 pct      95 pct      99 pct',T70,'for',I4,' years'"
      "/T27,3F12.6)",
      test.years.years(), test.critical);
}

/// Totals of precipitation, means of temperature.
std::vector<float> seasonal_values(const Test& test, const MonthlyTable& table, int season) {
  const int count = test.months_per_season();
  std::vector<float> values;
  for (int year = test.years.first; year <= test.years.last; ++year) {
    // Seasons are counted from 0 here, so with four of them season 2 takes the months at offsets 6
    // to 8. The years are complete in both records, so no missing mark gets into the sum.
    const auto months = table.months(year).subspan(season * count, count);
    const float sum = std::accumulate(months.begin(), months.end(), 0.0F);
    values.push_back(test.is_temperature ? sum / count : sum);
  }
  return values;
}

/// The curve is tilted to end at `rise` for each year. The tilt that this takes is returned in
/// `rise`, and the next season starts from it.
std::vector<float> cumulative_differences(const Season& season, float& rise) {
  const auto& [first, second] = season.values;
  std::vector<float> curve(first.size());
  float sum = 0;
  // The running sum is kept unadjusted, because the tilt depends on where it ends.
  for (int i = 0; i < length(curve); ++i) curve[i] = sum = sum + first[i] - second[i];
  // Differences of 1, 2 and 3 with a rise of 1 run up to 6, so the tilt is 1 - 6 / 3 = -1. The
  // curve 1, 3, 6 then becomes 0, 1, 3 and ends at three years times the rise of 1.
  rise -= sum / length(curve);
  for (int i = 0; i < length(curve); ++i) curve[i] += (i + 1) * rise;
  return curve;
}

// The test is not const because cumulative_differences() changes its rise.
Season analyse(Test& test, int number) {
  Season season = {test.name_of(number),
                   {seasonal_values(test, test.stations[0].table, number),
                    seasonal_values(test, test.stations[1].table, number)}};
  auto& [first, second] = season.values;
  for (int i = 0; i < length(first); ++i) {
    // A dry season would otherwise divide by zero: 2.5 over 0 is taken as 2.5 / 0.0499, about
    // 50.1. The sign is kept. The changed value also enters the totals and differences below and
    // the printed rows, while the station's table stays as it was.
    if (std::abs(second[i]) < kSmallestDivisor) {
      second[i] = second[i] >= 0 ? kSmallestDivisor : -kSmallestDivisor;
    }
    season.ratios.push_back(first[i] / second[i]);
  }
  for (auto year = season.ratios.begin(); year != season.ratios.end(); ++year) {
    const auto is_larger = [own = *year](float ratio) { return ratio > own; };
    // The count may start at the year itself, since a ratio is not larger than itself. Equal
    // ratios are not counted, and the last year gets 0.
    season.larger.push_back(static_cast<int>(std::count_if(year, season.ratios.end(), is_larger)));
  }

  if (test.is_temperature) {
    season.differences = cumulative_differences(season, test.rise);
  } else {
    // The values are copied and then summed in place, so the yearly values remain for the listing.
    // For temperature the totals stay empty, which tells write_rows() to leave out their lines.
    season.totals = season.values;
    for (auto& totals : season.totals)
      std::partial_sum(totals.begin(), totals.end(), totals.begin());
  }
  return season;
}

template <class Item>
std::span<const Item> row_of(const std::vector<Item>& items, int start) {
  // The last row may be short: of 23 years, the row that starts at 20 has three. The span points
  // into the vector and must not outlive it.
  return std::span(items).subspan(start, std::min(kYearsPerRow, length(items) - start));
}

void write_rows(int first_year, const std::vector<float>& values, const std::vector<float>& totals,
                Output& report) {
  for (int start = 0; start < length(values); start += kYearsPerRow) {
    report.write("(I14,3X,10F10.2)", first_year + start, row_of(values, start));
    // The totals are either empty or as long as the values, so one start serves both.
    if (!totals.empty()) report.write("(T13,'TOTAL',10F10.2)", row_of(totals, start));
  }
}

void write_season(const Test& test, const Season& season, Output& report) {
  const int first_year = test.years.first;
  report.write("(/T4,130('-'))");
  for (int k = 0; k < 2; ++k) {
    report.write("(/9X,A/9X,A,' Data for station',I2,', season ',A/)", test.stations[k].table.title,
                 test.kind(), k + 1, season.name);
    write_rows(first_year, season.values[k], season.totals[k], report);
  }
  if (test.is_temperature) {
    report.write(
        "(/10X,'Cumulative temperature differences (Station 1 minus Station 2)'"
        "/10X,'Differences adjusted by',F7.3,' per year'/)",
        test.rise);
    // The empty braces stand for no totals, as the differences are already cumulative.
    write_rows(first_year, season.differences, {}, report);
  }

  report.write(
      "(/T4,'MANN-KENDALL analysis, ratio (Station 1 / Station 2) for year I / number of years ',"
      "'following with larger ratios'/)");
  std::vector<std::pair<float, int>> ranks(season.ratios.size());
  // Pairs each ratio with its count, so that the repeated format group prints them side by side.
  for (int i = 0; i < length(ranks); ++i) ranks[i] = {season.ratios[i], season.larger[i]};
  for (int start = 0; start < length(ranks); start += kYearsPerRow) {
    report.write("(I7,10(F8.3,'/',I3))", first_year + start, row_of(ranks, start));
  }
  // Without a trend half of the n(n-1)/2 pairs should have the larger ratio later, hence a quarter
  // of n(n-1): 18 for nine years. This is the count at which tau is zero. The division is in whole
  // numbers, so ten years show 22.
  report.write("(/I14,' No. of years following with larger ratios'/I14,' Expected number')",
               season.all_larger(), season.ordered_pairs() / 4);
}

void write_verdicts(const Test& test, const Season& season, Console& console, Output& report) {
  const float tau = season.tau();
  std::array<Text<7>, 3> verdicts = {"PASS***", "PASS **", "PASS  *"};
  for (int level = 0; level < length(verdicts); ++level) {
    // The sign of tau does not matter, and a size equal to the limit fails. With ten years the
    // limits at 90 and 95 per cent are 0.409 and 0.487, so a tau of -0.45 fails the first and
    // passes the others.
    if (test.critical[level] <= std::abs(tau)) verdicts[level] = "FAIL";
  }
  report.write("(//9X,'MANN-KENDALL summary')");
  report.write("('+',T39,'Tau     Crit 90   Crit 95   Crit 99     90 Lim     95 Lim     99 Lim')");
  report.write("(/T20,'Season:  ',A,4F10.6,3(4X,A))", season.name, tau, test.critical, verdicts);
  console.write("(/9X,A,' Season'/T4,4F6.3,3(2X,A))", season.name, tau, test.critical, verdicts);
}

void write_explanation(Output& report) {
  report.write(
      "(/T39,'Tau = 4P / (NYR x (NYR-1)) - 1'"
      "/9X,'Where  P = sum over years of the ratios beyond a given year which are greater than ',"
      "'the ratio for that year.'"
      "/9X,'Crit 90 = number (depends on N of years) such that for 90% of all samples, ',"
      "'Tau will lie'"
      "/9X,'between -Crit 90 and +Crit 90.  Thus if the given Tau does not lie in this range, ',"
      "'there is less than a 10%'"
      "/9X,'chance that the ratios form a homogeneous series.  Crit 95 and Crit 99 are defined ',"
      "'similarly.'"
      "/9X,'Note that if the given Tau would occur on 7% of all possible samples, ',"
      "'the result would fail the 90 limit'"
      "/9X,'and pass the 95 and 99 limits.  Hence the 90 limit is the most stringent.'"
      "/T4,130('-'))");
}

// The season is taken by value, since the differences may change sign for the plot while the
// caller's season stays as analysed.
void plot_season(Console& console, const Test& test, Season season, Pages& pages, Output& report) {
  std::vector<float> years;
  std::vector<Text<3>> symbols;
  for (int year = test.years.first; year <= test.years.last; ++year) {
    years.push_back(static_cast<float>(year));
    // A point is marked with the last two digits of its year, so 1987 shows as 87 after a blank.
    symbols.emplace_back(formatted("(1X,2I1)", year / 10 % 10, year % 10));
  }
  const auto& [first, second] = test.stations;
  const Text<80> title = "Homogeneity Test " + first.file + " and " + second.file;
  Scattergram plot = {.title = title, .symbols = symbols};
  if (test.is_temperature) {
    // Turns the curve over if it ends below zero, so that its last point is never negative in the
    // plot. The printed differences keep their sign.
    const float sign = season.differences.back() < 0 ? -1 : 1;
    for (float& difference : season.differences) difference *= sign;
    plot.x_label = "Y E A R S";
    plot.y_label = "Cumulative temperature differences";
    plot.x = years;
    plot.y = season.differences;
  } else {
    plot.x_label = plot.y_label = "Cumulative precipitation";
    plot.x_identifier = first.table.title;
    plot.y_identifier = second.table.title;
    // The double-mass curve has the running totals of the first station along x and those of the
    // second along y. Records in a steady proportion give a straight line.
    plot.x = season.totals[0];
    plot.y = season.totals[1];
  }
  scatgm(console, plot, pages, report);
  report.write("(' Season: ',A)", season.name);
}

}  // namespace

void kezhom(Run& run) {
  Console& console = run.console;
  DataFile& first_file = run.files.arch(1, ExistingFile{"FIRST  FILE OF CLIMATIC DATA"});
  DataFile& second_file = run.files.arch(2, ExistingFile{"SECOND FILE OF CLIMATIC DATA"});
  Test test = ask_test(console);
  test.stations = {read_station(first_file), read_station(second_file)};
  settle_years(console, test);

  // The report is opened after the records have been checked, so a run that fails on them stops
  // before this file is asked for.
  DataFile& report = run.files.arch(6, AutomaticName{".OUT"});
  Pages pages{run.header};
  write_head(test, pages, report);
  std::vector<Season> seasons;
  for (int number = 0; number < test.seasons; ++number) {
    // write_season() prints the rise that analyse() has just left in the test, so it must run
    // before the next season is analysed.
    write_season(test, seasons.emplace_back(analyse(test, number)), report);
  }
  // A loop of its own keeps the verdicts of all seasons together below the tables.
  for (const Season& season : seasons) write_verdicts(test, season, console, report);
  write_explanation(report);

  // The test itself has no such limit, so the tables and verdicts are already written, and a
  // longer record costs the run no more than its plots.
  if (test.years.years() > kMostYearsPlotted) {
    const std::string left_out = test.seasons == 1 ? "The scattergram is left out: it shows"
                                                   : "The scattergrams are left out: they show";
    run.files.warn_once(left_out + " no more than " + std::to_string(kMostYearsPlotted) +
                        " years, and the records share " + std::to_string(test.years.years()));
    return;
  }
  for (int number = 0; number < test.seasons; ++number) {
    console.write("(/T20,'** SCATTERGRAM',I2)", number + 1);
    plot_season(console, test, seasons[number], pages, report);
  }
}

}  // namespace kez
