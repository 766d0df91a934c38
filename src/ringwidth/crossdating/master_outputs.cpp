/*
 * Reports on a finished master series. Its time span goes to the console and the report, the
 * series itself to a file if one is wanted, and the zero rings of the collection to the report.
 * The functions share no state, and only save_master opens a file.
 */
#include "ringwidth/crossdating/master_outputs.hpp"

#include "files/compact.hpp"
#include "files/file_slots.hpp"
#include "files/measurement.hpp"
#include "platform/stop.hpp"

namespace kez::zen {

void announce_master(const Master& master, Console& console, Output& report) {
  const auto [first, last] = master.span();
  console.write("(/' Time span of Master dating series is',I5,' to',I5)", first, last);
  report.write("(/' Time span of Master dating series is',I7,' to',I5)", first, last);
  if (master.replicated.empty()) {
    constexpr Format kNoOverlap = "(' >> No two series overlap; none can be checked')";
    console.write(kNoOverlap);
    report.write(kNoOverlap);
  } else {
    const auto [from, to] = master.replicated;
    // The field for the first year is two wider than in the span message, which makes up for two
    // fewer letters, so the years line up.
    console.write("(' Portion with two or more series is',I7,' to',I5)", from, to);
    report.write("(' Portion with two or more series is',I9,' to',I5)", from, to);
  }
}

void save_master(Run& run, const Series& dating_series, const Options& options) {
  if (options.QMAST == MasterFormat::not_saved) return;
  DataFile& file = run.files.arch(5, AutomaticName{".MAS"});
  // Set before the first write, so that it already holds if the loop below ends in fail.
  file.at_stop = AtStop::removed;
  if (options.QMAST == MasterFormat::columns) {
    for (int year = dating_series.first_year; year <= dating_series.last_year(); ++year) {
      if (!file.write_if_fits("(I5,F9.3)", year, dating_series.at(year))) {
        fail(formatted("('>> Year',I7,' of the master does not fit its columns')", year));
      }
    }
  } else {
    if (options.has_title()) file.write("(A,T66,A)", options.title, run.header.QSTAMP);
    if (options.QMAST == MasterFormat::compact) {
      datw(dating_series, file);
    } else {
      trrw(dating_series, Precision::hundredths, file);
    }
  }
  file.close();
}

void list_absent_rings(const Collection& collection, Output& report) {
  report.write(
      "(/' ABSENT RINGS listed by SERIES:',12X,"
      "'(See Master Dating Series for absent rings listed by year)'/)");
  int absent = 0;
  int rings = 0;
  for (const DatedSeries& series : collection.series) {
    // Counted before the skip below, as the percentage is of the rings of all series: 12 absent
    // among 4800 give 0.250%.
    rings += series.detrended.years();
    absent += length(series.absent_years);
    if (series.absent_years.empty()) continue;
    // Longer lists return to the group (T30,16I6), so 20 years fill one line and put four on the
    // next.
    report.write("(1X,A,I5,' absent rings:',(T30,16I6))", series.detrended.identifier(),
                 length(series.absent_years), series.absent_years);
  }
  if (absent == 0) {
    report.write("(T16,'No ring measurements of zero value')");
  } else {
    report.write("(/I14,' absent rings',F8.3,'%')", absent, 100.0F * absent / rings);
  }
}

}  // namespace kez::zen
