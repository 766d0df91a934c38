/*
 * Asks for the span of years, the prior growth, the window of months and the limits of both
 * regressions, and records the choices in the report. The answers depend on one another: prior
 * growth takes room from the climate months, and both prior growth and a window that reaches into
 * the previous year can push the first year of analysis later. The order of the questions in
 * ask_options follows from this. Too few remaining years stop the run, while most unsuitable
 * numbers are replaced or asked for again.
 */
#include "climate/response/options.hpp"

#include <algorithm>

#include "files/monthly_table.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"

namespace kez::res {
namespace {

constexpr int kFewestYears = 2;
constexpr int kMostPriorYears = 3;
// Shared by the prior growth years and the months of every climate type together.
constexpr int kMostPredictors = 35;

YearSpan ask_years(Console& console, const Inputs& inputs) {
  const YearSpan common = inputs.common_years();
  while (true) {
    console.write(
        "(/' Time spans of data sets',T31,'Start / End Years'/' Tree-Ring Chronology',T30,3I6)",
        inputs.chronology.span());
    for (const ClimateType& type : inputs.climate) {
      console.write("(1X,A,T30,3I6)", type.name, type.years);
    }
    console.write("(' Maximum analysis span',T30,3I6/)", common);
    if (common.years() < kFewestYears) {
      fail(">> The chronology and the meteorological data have too few years in common");
    }
    const int first = geti(console, "First year of analysis");
    const int last = geti(console, "Last  year of analysis");
    // A last year of 0 stands for the end of the common span, and the overlap cuts off whatever
    // lies outside it. With 1900 to 1980 in common, the answers 1950 and 2000 give 1950 to 1980.
    const YearSpan years = overlap(common, {first, last == 0 ? common.last : last});
    console.write("(' Selected analysis span',T30,3I6/)", years);
    if (years.years() >= kFewestYears) return years;
  }
}

// Moves only the start, and never to an earlier year, so a second call can tighten the limit of
// the first but not loosen it.
void begin_no_earlier_than(int year, YearSpan& years, Console& console) {
  if (years.first >= year) return;
  years.first = year;
  console.write("(' Adjusted analysis span',T30,3I6/)", years);
  if (years.years() < kFewestYears) fail(">> Too few years remain for the analysis");
}

// Lets 0 through, because the callers give it a meaning of their own, such as a default.
int ask_count(Console& console, std::string_view prompt) {
  while (true) {
    const int answer = geti(console, prompt);
    if (answer >= 0) return answer;
    complain(console, "The number cannot be negative");
  }
}

int ask_prior_years(Console& console) {
  console.write(
      "(/' Number of prior growth years.  Note: these years'"
      "/' are taken from before the beginning year of analysis.'"
      "/' For example, if the beginning year of analysis is 1906 and'"
      "/' the number of prior growth years is 3, the chronology must'"
      "/' have years 1903, 1904 and 1905.')");
  // A larger answer is cut to 3 without a message.
  return std::min(ask_count(console, "Prior growth years (0 to 3)"), kMostPriorYears);
}

Window ask_window(Console& console, const Inputs& inputs, int prior_years) {
  const int room = kMostPredictors - prior_years;
  const int with_data = inputs.months_with_data();
  console.write(
      "(/' Climate months are counted back from the latest month.  For example, if the'"
      "/' latest month is 8 (August) and the number of months to use is 10, the analysis'"
      "/' will include November of the prior year through August of the current year.'"
      "//' Maximum number of months is',I3)",
      room / 2);
  if (with_data < kMonths) console.write("(/' Note:  There are',I3,' months of data')", with_data);

  int latest = ask_count(console, "|Latest month for meteorological data (1 to 12)");
  // Zero, or a month beyond the data, becomes the last month that every climate file has.
  if (latest == 0 || latest > with_data) latest = with_data;
  // The first limit stops the window at January of the previous year, month -11. The second shares
  // the room between the types: with 3 prior years and two types, 32 / 2 leaves 16 months each, so
  // a latest month of 8 allows min(20, 16) = 16.
  const int most = std::min(latest + kMonths, room / length(inputs.climate));
  while (true) {
    int months = ask_count(console, "Number of months of meteorological data to use");
    // Zero means January to the latest month. The same is used when the files lack the later
    // months of the year, since a window that reached back past January would need them.
    if (months == 0 || (with_data < kMonths && months > latest)) months = latest;
    if (months <= most) return {latest, months};
    complain(console, formatted("('At most',I3,' months can be used')", most));
  }
}

float ask_percent_retained(Console& console) {
  console.write(
      "(/' FIRST REGRESSION'"
      "/' Option for curtailing the number of PCs entering the regression.'"
      "/' By default the PVP option of Tarquell is used.  This eliminates high order PCs'"
      "/' by including only those for which the cumulative multiple of eigenvalues is'"
      "/' greater than 1.  If you give a percentage, PCs are retained until the'"
      "/' cumulative variance explained is greater than or equal to the percent.'"
      "/' If you give 100, all PCs will enter the regression.')");
  // Zero or less selects the rule of eigenvalue products, so the answer is passed on unchecked.
  return getr(console, "Cumulative % of PCs to retain, or <PVP option>");
}

float ask_t_cutoff(Console& console) {
  console.write(
      "(/' SECOND REGRESSION'"
      "/' Cutoff T-value for the regression.  If 1.0, for example,'"
      "/' only PC regressors with T-values greater than or equal'"
      "/' to 1.0 will be selected for the response function.')");
  // Any answer below 1 is raised to 1.
  return std::max(getr(console, "Cutoff T-value  (Default: 1.0)"), 1.0F);
}

void write_options(const Options& options, const Inputs& inputs, Output& report) {
  report.write("(/' The following options were selected:',T39,I2,' prior growth years')",
               options.prior_years);
  if (options.percent_retained > 0) {
    report.write("(/F46.2,'% of variance explained by principal components entering regression')",
                 options.percent_retained);
  } else {
    report.write("(/39X,'PVP  selection of principal components')");
  }
  report.write(
      "(/F43.2,' T-value cutoff level'//' Time interval analyzed:',I6,' to',I5,I8,' years')",
      options.t_cutoff, options.years);
  report.write("(/' Variable location in data matrix:'/)");
  const Window& window = options.window;
  // The running count follows the order of the matrix columns: with 10 months, the first type
  // takes variables 1 to 10 and the second 11 to 20.
  for (int before = 0; const ClimateType& type : inputs.climate) {
    report.write(
        "('   Variables',I3,' to',I3,' are ',A,' from month',I3,' going back',I3,' months')",
        before + 1, before + window.months, type.name, window.latest, window.months);
    before += window.months;
  }
}

}  // namespace

Options ask_options(Console& console, const Inputs& inputs, Output& report) {
  Options options = {.years = ask_years(console, inputs)};
  options.prior_years = ask_prior_years(console);
  // The earliest year analysed still needs its prior growth: a chronology from 1903 with 3 prior
  // years cannot start before 1906.
  begin_no_earlier_than(inputs.chronology.first_year + options.prior_years, options.years, console);
  options.window = ask_window(console, inputs, options.prior_years);
  if (options.window.reaches_previous_year()) {
    // Months of the previous year need climate data one year before the first year analysed.
    // Season numbers are offered only when the window stays within one year.
    begin_no_earlier_than(inputs.common_years().first + 1, options.years, console);
  } else {
    options.window.as_seasons =
        ask_default_no(console, "Rename the months to season numbers?  Y/<N>");
  }
  options.percent_retained = ask_percent_retained(console);
  options.t_cutoff = ask_t_cutoff(console);
  write_options(options, inputs, report);
  options.saves = ask_default_yes(console, "Save ESTIMATION and PLOT data  <Y>/N");
  options.prints_details =
      ask_default_yes(console, "Print means, st devs, corr matrix, PC loadings? <Y>/N");
  return options;
}

}  // namespace kez::res
