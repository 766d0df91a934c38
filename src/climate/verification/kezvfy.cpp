// VFY: tests how well an estimated series follows the actual one, in a period of calibration and in
// a period of verification.

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "climate/programs.hpp"
#include "climate/verification/comparison.hpp"
#include "climate/verification/comparison_report.hpp"
#include "files/monthly_table.hpp"
#include "files/series_reader.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"
#include "shell/report.hpp"

namespace kez {
namespace vfy {
namespace {

// The comparison and its critical values are defined only from this length on, so shorter periods
// must be turned away before they are analysed.
constexpr int kShortestPeriod = 3;

struct Pair {
  Series actual;
  Series estimated;

  YearSpan common() const { return overlap(actual.span(), estimated.span()); }
  // Gives new series, so an analysis can rescale its part while the whole pair keeps the values
  // that were read.
  Pair part(YearSpan years) const { return {actual.part(years), estimated.part(years)}; }
};

struct Periods {
  YearSpan calibration;
  YearSpan verification;
};

/// The first series of a file; a file without series stops the run.
Series read_first(DataFile& file) {
  auto series = datol(file);
  if (!series) fail(kNoSeries);
  return std::move(*series);
}

/// The series after the actual one in the same file. An empty series when there is none; no period
/// will then be accepted.
Series read_estimated(DataFile& file) {
  // Reads on from where the actual series ended, so that series must have been taken from the file
  // first.
  auto series = datol(file);
  if (!series) file.warn("There is no ESTIMATED series");
  return series.value_or(Series());
}

void introduce(const Series& series, std::string_view role, std::string_view file, Console& console,
               Output& report) {
  std::array<std::optional<float>, 5> first;
  std::array<std::optional<float>, 5> last;
  // A series shorter than five years fills only some of the slots, and the others stay empty.
  const int shown = std::min(series.years(), length(first));
  std::copy_n(series.values.begin(), shown, first.begin());
  // Copying backwards from both ends keeps the years in order and aligns them to the right: three
  // values fill the last three slots, with the latest in the fifth.
  std::copy_n(series.values.rbegin(), shown, last.rbegin());
  report.write(
      "(/9X,A,' data file:',T40,A/14X,'Identification:',T40,A/14X,'Time span',3I6,' years')", role,
      file, series.title, series.span());
  report.write("(14X,'First & last five data'/14X,5F10.3,'  ...',5F10.3)", first, last);
  console.write("(/1X,A,' data:'/T2,A/T2,'Time span',3I6,' years')", role, series.title,
                series.span());
}

// Stops at the first year that lacks a value in either series, so the user gets one complaint at a
// time. Both series must cover the years, which the caller checks first.
bool is_complete(Console& console, const Pair& pair, YearSpan years) {
  for (int year = years.first; year <= years.last; ++year) {
    if (is_missing(pair.actual.at(year)) || is_missing(pair.estimated.at(year))) {
      complain(console,
               formatted("('Year',I5,' has no value; program MET completes records')", year));
      return false;
    }
  }
  return true;
}

/// Nothing when the user wants no further analysis.
std::optional<Periods> ask_periods(Console& console, const Pair& pair) {
  const YearSpan common = pair.common();
  const auto is_short = [](YearSpan years) {
    // A period has last - first + 1 years, so it is short when last <= first + 1: 1900-1901 is
    // refused and 1900-1902 accepted. A last year before the first is short too. The LL makes the
    // sum 64 bits wide, so that no typed year can overflow it.
    return years.last <= years.first - 2LL + kShortestPeriod;
  };
  while (true) {
    console.write("(/' Common time span',3I6,' years',T64,'(<CR> to exit)'/)", common);
    YearSpan calibration = {geti(console, "CALIBRATION  first year")};
    // A first year below 1 is the way out, so no period can begin before year 1.
    if (calibration.first < 1) return std::nullopt;
    calibration.last = geti(console, "CALIBRATION  last  year");
    // Checked before the verification years are asked for, to spare the user those questions. A
    // fault found later discards both periods, and the questions start again from the calibration.
    if (!common.covers(calibration)) {
      bell(console);
      continue;
    }
    YearSpan verification = {geti(console, "VERIFICATION first year")};
    if (verification.first < 1) return std::nullopt;
    verification.last = geti(console, "VERIFICATION last  year");
    if (!common.covers(verification)) {
      bell(console);
    } else if (is_short(calibration) || is_short(verification)) {
      bell(console);
      // The lengths are checked before the values. When a year has no value, its complaint has
      // been shown already, and the loop simply asks again.
      console.write("(/' CALIBRATION o VERIFICATION less than 3 years')");
    } else if (is_complete(console, pair, calibration) &&
               is_complete(console, pair, verification)) {
      return Periods{calibration, verification};
    }
  }
}

void write_scales(std::string_view period, YearSpan years, std::string_view remark, Scale actual,
                  Scale estimated, Output& report) {
  report.write(
      "(/9X,A,3I6,' years'//27X,'Actual  Estimated  (',A,')'/T17,'Means   ',2F9.3"
      "/T17,'Std devs',2F9.3)",
      period, years, remark, actual.mean, estimated.mean, actual.deviation, estimated.deviation);
}

void analyse(Console& console, const Pair& whole, const Periods& periods, Output& report) {
  // The steps below overwrite these values in place; working on a part lets the next analysis
  // start from the values that were read.
  Pair calibration = whole.part(periods.calibration);
  // The scale of the actual calibration series becomes the unit for the three other series, so it
  // must be found first. With a mean of 100 and a deviation of 20, a verification value of 130
  // becomes 1.5.
  const Scale unit = normts(console, calibration.actual.values, 1);
  write_scales("CALIBRATION ", periods.calibration,
               "Values for actual series used to adjust verification series", unit,
               normax(console, calibration.estimated.values, unit), report);

  Pair verification = whole.part(periods.verification);
  // The scale that comes back is the one the values had before the change, which is what the
  // report shows. Both verification series must be rescaled before they are compared.
  const Scale actual = normax(console, verification.actual.values, unit);
  write_scales("VERIFICATION", periods.verification,
               "Values before adjusting with actual calibration series", actual,
               normax(console, verification.estimated.values, unit), report);

  report.write("(/9X,'CALIBRATION: comparison between ACTUAL and ESTIMATED')");
  vtst(console, calibration.actual, calibration.estimated, report);
  report.write("(/9X,'VERIFICATION: comparison between ACTUAL and ESTIMATED')");
  // Zero now stands for the calibration mean of the actual series, so the reduction of error
  // measures the estimate against simply assuming that mean.
  vtst(console, verification.actual, verification.estimated, report);
}

}  // namespace
}  // namespace vfy

void kezvfy(Run& run) {
  using namespace vfy;
  DataFile& actual_file = run.files.arch(1, ExistingData{"ACTUAL data"});
  DataFile& second_file = run.files.arch(2, ExistingData{"ESTIMATED data  <CR> Same file"});
  const Text<80> title = geta<80>(run.console, "$|TITLE OF RUN");
  DataFile& report = run.files.arch(6, AutomaticName{".OUT"});
  Pages pages{run.header};
  page(pages, "VERIFICATION OF RECONSTRUCTION", report);
  report.write("(9X,'Run title: ',A)", title);

  // The braces evaluate their items from left to right. This matters when both series come from
  // one file: the actual one must be read first.
  const Pair pair = {read_first(actual_file), second_file.is_scratch() ? read_estimated(actual_file)
                                                                       : read_first(second_file)};
  introduce(pair.actual, "ACTUAL", actual_file.name(), run.console, report);
  introduce(pair.estimated, "ESTIMATED", second_file.name(), run.console, report);
  report.write("(/9X,'COMMON TIME SPAN',3I6,' years')", pair.common());

  // The number goes up only after a finished analysis; refused periods are asked for again inside
  // the call and use up no number.
  for (int number = 1; const auto periods = ask_periods(run.console, pair); ++number) {
    report.write("(/1X,131('*')//' ANALYSIS #',I3,':  ',A)", number, title);
    analyse(run.console, pair, *periods, report);
  }
  report.write("(/1X,131('*'))");
}

}  // namespace kez
