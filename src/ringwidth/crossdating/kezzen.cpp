// ZEN: checks the dating of each ring-width series against all the others, and proposes dates for
// series that have none.

#include <array>
#include <span>
#include <vector>

#include "files/kept_reading.hpp"
#include "files/series_reader.hpp"
#include "files/spans.hpp"
#include "platform/stop.hpp"
#include "ringwidth/crossdating/floating.hpp"
#include "ringwidth/crossdating/master_outputs.hpp"
#include "ringwidth/crossdating/segment_table.hpp"
#include "ringwidth/crossdating/series_check.hpp"
#include "ringwidth/crossdating/statistics_table.hpp"
#include "ringwidth/crossdating/time_plot.hpp"
#include "ringwidth/crossdating/title_page.hpp"
#include "ringwidth/crossdating/undated.hpp"
#include "ringwidth/letter_bars.hpp"
#include "ringwidth/measurements.hpp"
#include "ringwidth/programs.hpp"
#include "ringwidth/vertical_listing.hpp"
#include "shell/decade_table.hpp"

namespace kez {
namespace zen {
namespace {

/// The parts of the report, by the numbers that the user knows.
enum Part {
  // The values also index `Report::parts`, so place 0 stays unused. `kUndated` sizes that array
  // and has no place in it, because its part is written straight to the report.
  kSummary = 1,
  kTimePlot,
  kMasterListing,
  kMasterPlot,
  kSegments,
  kProblems,
  kStatistics,
  kUndated
};

/// The report, and its parts up to the statistics while they are being prepared.
struct Report {
  TextFile& file;
  Pages pages;
  std::array<TextFile, kUndated> parts;
};

// With `QDELAY` the user chooses the parts only after they have been prepared, so both are made
// whatever `options` says so far.
void show_master(Console& console, const Master& master, const Series& dating_series,
                 const Options& options, Report& report) {
  const std::string title = options.title.str();
  if (options.prints(kMasterListing) || options.QDELAY) {
    cronv(dating_series,
          {.title = "PART 3:  Master Dating Series: " + title,
           .absent = master.absent,
           .warnings = &report.file},
          report.pages, report.parts[kMasterListing]);
  }
  if (options.prints(kMasterPlot) || options.QDELAY) {
    barpl(console, dating_series, "PART 4:  Master Bar Plot: " + title, report.pages,
          report.parts[kMasterPlot]);
  }
}

// Takes whichever series comes next in the file, so it must be called once for each dated series,
// in file order. At the end of the file it lists nothing.
void list_next_measurements(DataFile& dated_file, Output& listing) {
  if (auto series = datol(dated_file)) {
    give_absent_ring_codes(*series);
    cronh(series->identifier().str() + " Ring measurements", series->first_year, series->values, {},
          2, listing);
  }
}

// Checks the series in turn and collects one verdict for each, in file order; the segment table,
// the statistics and the summary are then all made from these verdicts.
void check_all_series(DataFile& dated_file, const Collection& dated, const Master& master,
                      const Series& dating_series, const Options& options, Report& report) {
  Console& console = dated_file.console();
  TextFile& problems = report.parts[kProblems];
  SeriesCheck check(console, options, master, dating_series, report.pages, problems);
  std::vector<Verdict> verdicts;
  // The first pass has already read the file; the listings of measurements need it from the start
  // again.
  dated_file.rewind();
  for (const DatedSeries& series : dated.series) {
    // The number passed is one-based: the first series is checked while `verdicts` is still empty
    // and gets 1.
    verdicts.push_back(check.check(series, length(verdicts) + 1));
    if (options.QLIST) list_next_measurements(dated_file, problems);
  }
  check.finish();

  sgtbl(verdicts, master.replicated, options, report.pages, report.parts[kSegments]);
  const Totals totals =
      write_statistics_table(verdicts, options, report.pages, report.parts[kStatistics]);
  // Goes straight to the report rather than to a part, and so belongs to the beginning of Part 1
  // that `assemble` keeps or drops.
  write_summary(totals, master.span(), check.NFLAG(), 41, report.file);
  write_summary(totals, master.span(), check.NFLAG(), 2, console);
}

/// Copies the chosen parts into the report. What it holds so far is the beginning of Part 1.
void assemble(const Options& options, Report& report) {
  // Without the summary, the title page and whatever else was written so far are given up, and the
  // first chosen part starts at the top of the file.
  if (!options.prints(kSummary)) report.file.rewind();
  // Pages were already counted while the parts were being prepared, including parts that may not
  // be chosen.
  report.pages.count = 1;
  for (int part = kSummary; part <= kStatistics; ++part) {
    if (options.prints(part)) copy(report.parts[part], report.file, report.pages.count);
  }
}

// Needs at least one dated series, because `front` is taken; `kezzen` calls it with two or more.
// The parts are filled first and copied into the report last.
void crossdate(Run& run, DataFile& dated_file, const Collection& dated, const Master& master,
               Options& options, Report& report) {
  announce_master(master, run.console, report.file);
  const Series dating = dating_series(run.console, master, dated.series.front().detrended);
  save_master(run, dating, options);

  list_absent_rings(dated, report.parts[kSummary]);
  hisst(dated.filtered, options.title, report.pages, report.parts[kTimePlot]);
  show_master(run.console, master, dating, options, report);
  check_all_series(dated_file, dated, master, dating, options, report);

  // Must come before `assemble`, which goes by the parts chosen. The answer also stays in the
  // caller's options and decides there whether undated series are treated.
  if (options.QDELAY) options.QPARTS = qzenp(run.console);
  assemble(options, report);
}

}  // namespace
}  // namespace zen

// Reads both files, builds the master and then takes up to two steps: checking the dated series
// against each other, and placing the undated ones. Without a dated file the undated series are
// compared among themselves; otherwise they are set against the filtered means.
void kezzen(Run& run) {
  using namespace zen;
  DataFile& dated_file = run.files.arch(1, ExistingData{"CROSSDATED TREE-RING SERIES"});
  const bool is_floating = dated_file.is_scratch();
  KeptReading dated_reading(dated_file);
  if (!is_floating) {
    const std::span<const Series> all = dated_reading.read_through();
    datdim(run.console, all);
    if (all.empty()) fail(kNoSeries);
  }
  DataFile& undated_file = run.files.arch(2, ExistingData{"UNDATED TREE-RING SERIES"});
  Options options = qzen(run.console, !undated_file.is_scratch());

  Report report = {run.files.arch(6, AutomaticName{".OUT"}), {run.header}};
  write_title_page(options, dated_file.name(), undated_file.name(), report.pages, report.file);
  RingDoubts doubts;  // of both files, said once
  const Collection dated = read_dated(dated_reading, options, doubts);
  const std::vector<Series> undated = read_undated(undated_file, options, doubts);
  // Waits until both files have been read, since both add to the same counts.
  doubts.say(dated_file);
  if (!undated_file.is_scratch() && undated.empty()) fail(kNoSeries);
  const Master master = build_master(dated);

  // A single dated series, such as a saved master, is enough to date undated ones by.
  const bool will_date_undated = options.prints(kUndated) && !undated.empty();
  // With fewer than two dated series nothing is assembled, and the report simply goes on after the
  // title page.
  if (dated.series.size() >= 2) {
    crossdate(run, dated_file, dated, master, options, report);
  } else if (!is_floating && !will_date_undated) {
    run.files.warn_once("Fewer than two dated series; none can be checked");
  }
  // Asked again rather than taken from `will_date_undated`, because `crossdate` may have replaced
  // the chosen parts.
  if (options.prints(kUndated) && is_floating) {
    ufloat(run.console, undated, options.title, report.pages, report.file);
  } else if (options.prints(kUndated)) {
    udate(run.console, master.means.filtered, undated, options, report.pages, report.file);
  }
  report.file.write("(/50X,'- = [ ZENOTAR ] = -')");
}

}  // namespace kez
