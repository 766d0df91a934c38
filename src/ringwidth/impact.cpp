// IMP: compares the growth of trees before and after a dated event.

#include "files/coded_values.hpp"
#include "files/series_reader.hpp"
#include "numeric/sums.hpp"
#include "platform/stop.hpp"
#include "ringwidth/programs.hpp"
#include "ringwidth/yearly_means.hpp"
#include "shell/prompts.hpp"
#include "shell/report.hpp"

namespace kez {
namespace {

constexpr Format kIntroduction =
    "(' Compare mean growth before and after an impact, for example, a hailstorm.'"
    "/' The year given as the impact year is the first to exhibit the effect --'"
    "/' the first narrow ring in the case of a negative impact.')";

// The two spans meet without a gap. For an event in 1900 with 10 years before and 5 after, they
// are 1890 to 1899 and 1900 to 1904, and whole() is 1890 to 1904.
struct Window {
  YearSpan before;
  YearSpan after;  ///< from the year of the impact

  YearSpan whole() const { return {before.first, after.last}; }
};

// Asks again until the years are possible and the user accepts the window shown.
Window ask_window(Console& console) {
  while (true) {
    const int year = geti(console, "Year of impact");
    // Zero or a negative number becomes 1, so neither mean is taken over an empty span.
    const int before = std::max(1, geti(console, "Years to take before impact"));
    const int after = std::max(1, geti(console, "Years to take from year of impact"));
    // Checked before the spans are built from these numbers; comparing the larger count covers
    // both.
    if (!is_possible_year(year) || std::max(before, after) >= kImpossibleYears) {
      complain(console, "No series can cover such years");
      continue;
    }
    const Window window = {{year - before, year - 1}, YearSpan::starting(year, after)};
    console.write(
        "(/' First year of impacted growth',I9/' Compare prior growth',I18,2I6,' years'"
        "/' with growth beginning with impact',I5,2I6,' years'/)",
        year, window.before, window.after);
    if (ask_default_yes(console, "Is this OK?  <Y>/N")) return window;
  }
}

/// Lists every series, and returns those that cover the window, cut down to it.
std::vector<Series> compare_each_series(DataFile& data, const Window& window, Output& report) {
  Console& console = data.console();
  static constexpr Format kHeading =
      "(/A,17X,'Mean growth       Percent'/'  series  Ident       Before     After  After/Before'"
      "/'  ------  ------      ------     -----  ------------')";
  console.write(kHeading, "    Num");
  report.write(kHeading, "     Num");
  std::vector<Series> used;
  CodeWatch codes;
  int read = 0;
  while (const auto series = datol(data)) {
    ++read;
    const auto label = std::tuple(series->identifier(), series->first_year, series->last_year());
    // One missing year is enough to reject a series. All series kept therefore have a value in
    // each year of the window, which deviation_in needs when it calls at() on every one.
    if (!series->span().covers(window.whole())) {
      console.write("(10X,A,T40,'Short series',2I5,', rejected')", label);
      report.write("(10X,A,T50,' Short series',2I6,', rejected')", label);
      continue;
    }
    used.push_back(series->part(window.whole()));
    // Only codes inside the window are noted, since the other years have no part in the result.
    codes.note(data, *series, window.whole());
    const float before = mean_of(series->within(window.before));
    const float after = mean_of(series->within(window.after));
    // The number counts the series used, so a rejected one takes none. Growth of 2.0 before and
    // 1.5 after gives 75 percent.
    const std::string line = formatted("(I8,2X,A,2F10.3,F10.2)", length(used), series->identifier(),
                                       before, after, percent_of(after, before));
    console.write_line(line);
    report.write_line(line);
  }
  // An input without series stops the run, while one whose series were all rejected returns an
  // empty list, for which the caller only warns.
  if (read == 0) fail(kNoSeries);
  codes.say(data);
  return used;
}

/// The standard deviation between the series in one year; a single series has none.
std::optional<float> deviation_in(int year, std::span<const Series> used, float mean) {
  float squares = 0;
  for (const Series& series : used) squares += square(series.at(year));
  const auto count = static_cast<float>(length(used));
  // The variance comes from the sum of squares less count times the squared mean, divided by count
  // - 1. Values of 1, 2 and 3 give (14 - 12) / 2 = 1. With one series the divisor is zero and
  // there is no quotient.
  const auto variance = quotient(squares - count * square(mean), count - 1);
  if (!variance) return std::nullopt;
  // Rounding can leave the difference slightly below zero when the series nearly agree, so the
  // root is taken of its magnitude.
  return root_of_magnitude(*variance);
}

// Writes the means over all series used, first for the years before the event and then from it on.
// `used` must not be empty, and its series must cover the whole window.
void write_summary(std::span<const Series> used, const Window& window, Output& report) {
  // The formats below repeat their fields 14 times to match this number.
  constexpr int kYearsPerBlock = 14;
  const Series means = yearly_means(used);
  const float before = mean_of(means.within(window.before));
  const float after = mean_of(means.within(window.after));
  const auto write_table = [&](YearSpan years) {
    for (int start = years.first; start <= years.last; start += kYearsPerBlock) {
      // The overlap shortens the last block: 30 years are written as 14, 14 and 2.
      const YearSpan block = overlap(years, YearSpan::starting(start, kYearsPerBlock));
      std::vector<std::optional<float>> deviations;
      std::vector<std::optional<float>> percentages;
      for (int year = block.first; year <= block.last; ++year) {
        deviations.push_back(deviation_in(year, used, means.at(year)));
        // Both tables take the mean of the whole span before the event as 100 percent, so their
        // rows can be compared directly.
        percentages.push_back(percent_of(means.at(year), before));
      }
      report.write("(/' Year',12X,14I8)", each_year(block));
      report.write("(' Mean growth',5X,14F8.3)", means.within(block));
      report.write("(' Std dev',9X,14F8.3)", deviations);
      report.write("(' % of mean before',14F8.2)", percentages);
    }
  };
  report.write("(//' MEAN BEFORE AND AFTER IMPACT YEAR',I5//' BEFORE: mean =',F8.3)",
               window.after.first, before);
  write_table(window.before);
  report.write("(//' AFTER:  mean =',F8.3,', equal to',F8.2,' percent of mean before')", after,
               percent_of(after, before));
  write_table(window.after);
}

}  // namespace

// Opens the files and heads the report before asking for the window, then compares the series one
// by one and sums up those that cover it.
void kezimp(Run& run) {
  run.console.write_line();
  run.console.write(kIntroduction);
  DataFile& data = run.files.arch(1, ExistingData{"MEASUREMENTS"});
  DataFile& report = run.files.arch(6, AutomaticName{".OUT"});
  const Text<80> title = geta<80>(run.console, "$|TITLE OF RUN");
  Pages pages{run.header};
  page(pages, "EFFECT OF IMPACT ON GROWTH", report);
  report.write(kIntroduction);
  report.write("(/' Title:  ',A//' Data file:  ',A)", title, data.shown_name());

  const Window window = ask_window(run.console);
  report.write(
      "(/' First year of impacted growth:',I9/' Comparison of prior growth:',I12,2I6,' years'"
      "/' with growth from the impact year:',3I6,' years')",
      window.after.first, window.before, window.after);
  const std::vector<Series> used = compare_each_series(data, window, report);
  // Without a series there are no means to tabulate, so the report ends after the list of rejected
  // ones.
  if (used.empty()) {
    data.warn("No series covers the years to compare");
  } else {
    write_summary(used, window, report);
  }
}

}  // namespace kez
