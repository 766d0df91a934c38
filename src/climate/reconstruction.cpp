// REC: reconstructs a series from the coefficients of a regression and from its predictors.

#include <algorithm>
#include <string>
#include <vector>

#include "climate/missing_months.hpp"
#include "climate/programs.hpp"
#include "files/compact.hpp"
#include "files/file_slots.hpp"
#include "files/series_reader.hpp"
#include "files/spans.hpp"
#include "numeric/statistics.hpp"
#include "platform/stop.hpp"
#include "shell/decade_table.hpp"
#include "shell/prompts.hpp"
#include "shell/report.hpp"

namespace kez {
namespace {

constexpr int kMostEquationLines = 40;

constexpr Format kExplanation =
    "(/' Reconstruct a time series from regression coefficients and predictor variables'"
    "/' For a valid estimation the predictor variables must be the same as'"
    "/' in the original calibration.  In the file of regression coefficients'"
    "/'  each line pertains to one predictor time series.'"
    "/' The first eight columns are the identification of the predictor,'"
    "/' or its sequence number in the file in free format.'"
    "/' Following is the regression coefficient for that predictor in free format.'"
    "/' If the intercept is given, identify it as INT'/)";

struct Coefficient {
  Text<8> identifier;
  float value = 0;
  // Set once a series has taken this coefficient, so that no second series can take it;
  // report_unused later looks for those still false.
  bool used = false;

  // Matches by name, or by place when the identifier reads as a number: "3" belongs to the third
  // series of the file, whatever that series is called.
  bool belongs_to(const Series& series, int sequence_number) const {
    int number = 0;
    return identifier == series.identifier() ||
           (read_list(identifier.view(), number) == ReadOutcome::done && number == sequence_number);
  }
};

struct Equation {
  float intercept = 0;
  std::vector<Coefficient> coefficients;
};

struct Term {
  float coefficient = 0;
  Series predictor;
};

/// Tells the user if the lines from the one that ended the list, line `number`, hold more than
/// blanks: whatever they hold is no part of the equation.
void tell_unread(DataFile& file, int number, std::string_view line) {
  // The line that ended the list is tested too, because columns 9 to 48 may be blank while an
  // identifier stands before them or text after them.
  bool holds_text = !is_blank(line);
  while (const auto later = file.read_line()) holds_text = holds_text || !is_blank(*later);
  if (!holds_text) return;
  file.warn_once("The coefficients of " + file.shown_name() + " end at line " +
                 std::to_string(number) +
                 ", whose columns 9 to 48 are blank; no line from there on is used");
}

// Reads lines until one is blank in columns 9 to 48 or the file ends. The intercept is kept apart
// from the coefficients, so it is never looked for among the predictors; it stays 0 when no line
// gives it.
Equation read_equation(DataFile& file, Console& console) {
  Equation equation;
  int accepted = 0;
  for (int number = 1; const auto line = file.read_line(); ++number) {
    const std::string_view field = columns(*line, 9, 48);
    if (is_blank(field)) {
      tell_unread(file, number, *line);
      break;
    }
    Coefficient entry = {*line};
    // A line whose field does not read as a number, such as a heading, is passed over and not
    // counted, though it still advances the line number that tell_unread reports.
    if (read_list(field, entry.value) != ReadOutcome::done) continue;
    // The 40th accepted line passes and the 41st stops the run. An INT line counts towards the
    // limit as well.
    if (++accepted > kMostEquationLines) {
      fail(formatted("('>> File ',A,' has more than',I3,' coefficients, counting the intercept')",
                     file.shown_name(), kMostEquationLines));
    }
    console.write("(1X,A,F20.8)", entry.identifier, entry.value);
    // The first three letters decide, so INT and INTERCEP both set the intercept. A later line of
    // this kind replaces the value of an earlier one.
    if (entry.identifier.view().starts_with("INT")) {
      equation.intercept = entry.value;
    } else {
      equation.coefficients.push_back(entry);
    }
  }
  console.write("(I6,' coefficients')", length(equation.coefficients));
  return equation;
}

/// Gives each series the first unused coefficient that belongs to it, if there is one.
std::vector<Term> match_predictors(DataFile& file, int series_count,
                                   std::vector<Coefficient>& coefficients, Output& report) {
  std::vector<Term> terms;
  // The number counts series as they are read, matched or not, since a sequence number in the
  // equation means the place in the file.
  for (int number = 1; number <= series_count; ++number) {
    auto series = datol(file);
    if (!series) break;
    const auto match = std::ranges::find_if(coefficients, [&](const Coefficient& entry) {
      return !entry.used && entry.belongs_to(*series, number);
    });
    // A series without a coefficient is no part of the equation and is dropped here; the reverse
    // case, a coefficient without a series, is left to report_unused.
    if (match == coefficients.end()) continue;
    match->used = true;
    report.write("(9X,A,3I6,' years')", match->identifier, series->span());
    // The series is moved into its term, so its span has to be reported before this.
    terms.push_back({match->value, std::move(*series)});
  }
  return terms;
}

// Narrows the span of the first predictor by that of each term: 1900 to 1980 and 1920 to 1990
// leave 1920 to 1980. The reconstruction can cover no other years, as a sum needs a value from
// every term.
YearSpan shared_years(std::span<const Term> terms) {
  YearSpan years = terms.empty() ? YearSpan() : terms.front().predictor.span();
  for (const Term& term : terms) years = overlap(years, term.predictor.span());
  return years;
}

/// Names each coefficient that found no series. True when there is one.
bool report_unused(std::span<const Coefficient> coefficients, Console& console, Output& report) {
  // Goes through the whole list before it returns, so that the user sees all unmatched
  // coefficients in one run; stopping is left to the caller.
  bool any = false;
  for (const Coefficient& entry : coefficients) {
    if (entry.used) continue;
    bell(console);
    console.write("(1X,A,' NO VARIABLE FOUND FOR COEFFICIENT')", entry.identifier);
    report.write("(' >> ERROR: ',A,' NO VARIABLE FOUND FOR COEFFICIENT')", entry.identifier);
    any = true;
  }
  return any;
}

// Starts each year at the intercept and adds coefficient times value for each term: 0.5 with a
// coefficient of 2 and a value of 0.3 gives 1.1. The years must lie within every predictor and
// hold no missing value, which kezrec ensures through shared_years and require_measured.
std::vector<float> evaluate(float intercept, std::span<const Term> terms, YearSpan years) {
  std::vector<float> sums(years.years(), intercept);
  for (const Term& term : terms) {
    const std::span<const float> values = term.predictor.within(years);
    for (int i = 0; i < length(sums); ++i) sums[i] += term.coefficient * values[i];
  }
  return sums;
}

// Gives up decimals as the figures grow wider. The negative limits are a digit shorter because the
// minus sign takes a place: a range of -12 to 50 gets 2 decimals, -3 to 50 gets 3, and a maximum
// of 1200 gets 1.
int decimals_for(const Summary& summary) {
  if (summary.maximum > 999.9F || summary.minimum < -99.9F) return 1;
  return summary.maximum > 99.9F || summary.minimum < -9.9F ? 2 : 3;
}

void describe(const Series& series, Output& report) {
  const Summary summary = stat1(series.values);
  report.write(
      "(/' Statistics of reconstruction :'//9X,'Mean',F13.3/9X,'Std dev',F10.3"
      "/9X,'Range',F12.3,F9.3/9X,'Sensitivity',F6.3)",
      summary.mean, summary.deviation, summary.minimum, summary.maximum, summary.sensitivity);
  cronh("Reconstructed series", series.first_year, series.values, {}, decimals_for(summary),
        report);
}

}  // namespace

// Reads the equation, pairs its coefficients with the predictors, checks that the sum can be
// formed, and then writes the series and its statistics. The report is filled along the way, so
// after a stop it still shows the equation and the matches found.
void kezrec(Run& run) {
  run.console.write(kExplanation);
  const Text<80> title = geta<80>(run.console, "$|TITLE FOR THIS RUN");
  DataFile& equation_file = run.files.arch(1, ExistingFile{"COEFFICIENTS FOR RECONSTRUCTION"});
  Equation equation = read_equation(equation_file, run.console);
  DataFile& predictors = run.files.arch(2, ExistingData{"PREDICTOR VARIABLES"});
  const int series_count = tspan(predictors).series;

  DataFile& output = run.files.arch(4, AutomaticName{""});
  // The checks below can still stop the run after this file is opened, and a stop should not leave
  // an output without a reconstruction.
  output.at_stop = AtStop::removed;
  DataFile& report = run.files.arch(6, AutomaticName{".OUT"});
  Pages pages{run.header};
  page(pages, "TIME SERIES RECONSTRUCTION", report);
  report.write("(/' Title: ',A/' Reconstruction coefficients: ',A/9X,'Ident',12X,'Coefficient'/)",
               title, equation_file.shown_name());
  for (const Coefficient& entry : equation.coefficients) {
    report.write("(9X,A,F20.8)", entry.identifier, entry.value);
  }
  report.write("(9X,'Intercept',F19.8//' File of predictors:  ',A/)", equation.intercept,
               predictors.shown_name());

  const auto terms = match_predictors(predictors, series_count, equation.coefficients, report);
  const YearSpan years = shared_years(terms);
  if (!years.empty()) report.write("(/' Reconstruction: ',3I6,' years')", years);
  // The unmatched coefficients are named first, as they explain an empty list of terms better than
  // the next message. That message is therefore reached only when the equation holds no
  // coefficient besides the intercept.
  if (report_unused(equation.coefficients, run.console, report)) fail(">> ERROR");
  if (terms.empty()) fail(">> There are no coefficients to reconstruct from");
  if (years.empty()) fail(">> The predictors have no year in common");
  // Tests the common years alone, so a gap in a predictor outside them does not stop the run. It
  // must come before evaluate, which adds values unchecked.
  for (const Term& term : terms) require_measured(term.predictor, predictors, years);

  const Series reconstruction = {.title = run.header.QJOB.str() + " Reconstruction",
                                 .first_year = years.first,
                                 .values = evaluate(equation.intercept, terms, years)};
  datw(reconstruction, output);
  output.close();
  describe(reconstruction, report);
}

}  // namespace kez
