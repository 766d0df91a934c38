/*
 * Holds the files of a run and writes them as the work goes on. The constructor opens them and
 * writes the title page; then each series adds its lines to the statistics table, while its plots
 * are set aside in a text of their own. Next the chronologies are saved, and `finish` appends the
 * plots and the chronology tables to the report. Until then the chronology files are marked for
 * removal if the run stops.
 */
#include "ringwidth/chronology/outputs.hpp"

#include <utility>

#include "files/compact.hpp"
#include "files/index.hpp"
#include "files/measurement.hpp"
#include "numeric/spline.hpp"
#include "numeric/statistics.hpp"
#include "ringwidth/chronology/means_plot.hpp"
#include "ringwidth/vertical_listing.hpp"
#include "shell/decade_table.hpp"

namespace kez::crn {
namespace {

constexpr int kSeriesPerHeading = 10;
constexpr int kDecimals = 3;

// Gives a null pointer when nothing is to be saved. `record` makes the same test before it uses
// the pointer, and the two must stay in agreement.
DataFile* open_if_saving(Run& run, const Options& options, int slot, std::string_view extension) {
  if (options.QSV == SavedAs::nothing) return nullptr;
  return &run.files.arch(slot, AutomaticName{extension});
}

// Spline codes are tested before the fixed ones, since they are ranges and not single values. What
// is left at the end is the choice of no curve.
void describe_method(int code, float PV, Output& report) {
  if (is_spline_in_years(code)) {
    splvar(static_cast<float>(code), PV, report);
  } else if (is_spline_in_percent(code)) {
    // The code holds the percentage as a negative number: -67 is printed as 67%.
    report.write(
        "(8X,'Cubic smoothing spline preserves',F6.1,'% of the variance at wavelengths of',I4,"
        "'% of series length')",
        100 * PV, -code);
  } else if (code == kExponentialOrLine) {
    report.write("(8X,'Negative exponential curve or linear regression')");
  } else if (code == kExponentialOrFallingLine) {
    report.write("(8X,'Negative exponential, or negative trend line, or horizontal line')");
  } else if (code == kStraightLine) {
    report.write("(8X,'Linear regression (trend line)')");
  } else if (code == kMeanLine) {
    report.write("(8X,'Horizontal line through the mean (no detrending)')");
  } else {
    report.write("(8X,'No line fit; chronology is mean of series')");
  }
}

void describe_detrending(const Detrending& detrending, Output& report) {
  const auto& [KF, PV] = detrending;
  report.write("(/' Detrending method specified for this run:',2I8)", KF);
  describe_method(KF[0], PV, report);
  // Without a second step the code is not described, as it would fall through to the text for no
  // line fit.
  if (KF[1] == kNoStep) return;
  report.write("(/' Second detrending:')");
  describe_method(KF[1], PV, report);
}

void describe_stabilisation(const Options& options, Output& report) {
  if (options.QVS == Stabilised::nothing) return;
  report.write(
      "(/' Variance is stabilized by taking the absolute deviation from the mean and fitting'"
      "/' a cubic smoothing spline with 50% frequency response of')");
  // The sign of the rigidity picks the unit. The leading '+' is the Fortran carriage control for
  // staying on the line before, and 55X skips the text already there.
  if (options.rigidity > 0) {
    report.write("('+',55X,I5,' years to these values.')", options.rigidity);
  } else {
    report.write("('+',55X,I5,' percent of series length.')", -options.rigidity);
  }
  if (options.stabilises(Stabilised::each_series)) {
    report.write("(6X,A,':  Variance is stabilized for each detrended series')", options.QVS);
  }
  if (options.stabilises(Stabilised::chronologies)) {
    report.write("(6X,A,':  Variance is stabilized for each version of chronology')", options.QVS);
  }
}

}  // namespace

// With one chronology file, both references name the same file, so the standard one must be
// declared, and thereby bound, before the residual one. The optional files for curves and indices
// are pointers because they may be absent.
Outputs::Outputs(Run& run, const Options& options, Heading heading)
    : console_(run.console),
      options_(options),
      heading_(std::move(heading)),
      pages_{run.header},
      report_(run.files.arch(6, AutomaticName{".OUT"})),
      standard_file_(run.files.arch(4, AutomaticName{options.Q2 ? ".STD" : ".DAT"})),
      residual_file_(options.Q2 ? run.files.arch(8, AutomaticName{".RES"}) : standard_file_),
      curves_file_(open_if_saving(run, options, 3, ".CRV")),
      indices_file_(open_if_saving(run, options, 5, ".IND")) {
  // A chronology is made of every series: until all are written, a stop leaves nothing of them.
  standard_file_.at_stop = AtStop::removed;
  // Sets the same file a second time when the two versions share it, which does no harm.
  residual_file_.at_stop = AtStop::removed;
  write_title_page();
}

void Outputs::write_title_page() {
  page(pages_, "P R O G R A M    V O R N E L", report_);
  // Uses the mean of the heading and not the one among the options, because too many series rule
  // out the robust mean.
  report_.write("(/' Tree-ring data file: ',A//' Title of chronology: ',A)", heading_.data_file,
                to_largo(heading_.title));
  describe_detrending(options_.detrending, report_);
  describe_stabilisation(options_, report_);
  report_.write("(6X,'Chronology indices are computed as ',A,' means')",
                heading_.mean == Mean::robust ? "biweight robust" : "arithmetic");
  if (options_.QSV != SavedAs::nothing) {
    report_.write("(6X,'Curves and indices from detrending are saved on disk in ',A,' format')",
                  options_.QSV);
  }
  if (options_.QPL) {
    report_.write("(I8,6X,'-year means of measurement, curve fit and index series are plotted')",
                  options_.plot_period);
  }
  report_.write("(6X,A,' format is used for chronologies')",
                options_.QCF == ChronologyFormat::index ? "Index" : "Compact");
  if (options_.Q2) {
    report_.write("(6X,'Two chronology files: ',A,' and ',A)", standard_file_.shown_name(),
                  residual_file_.shown_name());
  } else {
    report_.write("(6X,'One chronology file: ',A)", standard_file_.shown_name());
  }
}

// The name goes in last, over the first columns of the finished line. It has room for 14
// characters, which " STANDARD CRON" fills exactly.
Text<132> Outputs::statistics_of(const Series& series, const Text<14>& name) {
  Text<132> STATLN = statistics_line(stat2(console_, series.values), series.first_year);
  STATLN.put(1, name);
  return STATLN;
}

void Outputs::describe_measurements(int number, const Series& series) {
  // Repeats the heading before series 1, 11, 21 and so on. The count must start at 1.
  if (number % kSeriesPerHeading == 1) {
    write_statistics_heading(report_, StatisticsColumns::with_detrending);
  }
  const std::string name = formatted("(I4,2X,A)", number, series.identifier());
  report_.write("(/A)", trimmed(statistics_of(series, name)));
}

void Outputs::describe_detrended(const Series& series, std::string_view label) {
  Text<132> line = statistics_of(series, "     Detrended");
  line.put(110, label);
  report_.write_line(trimmed(line));
}

void Outputs::describe_stabilised(const Series& series) {
  report_.write_line(statistics_of(series, "      Var stab"));
}

void Outputs::describe_residuals(const Series& series, int order) {
  Text<132> line = statistics_of(series, "      Residual");
  line.put(112, formatted("('AR',I2)", order));
  report_.write_line(line);
}

// Called once for every step, so a doubly detrended series gets two plots and two pairs of saved
// series.
void Outputs::record(const Series& series, const Step& step) {
  if (options_.QPL) {
    // Plots cannot go straight to the report, where they would break up the statistics table that
    // is being written at the same time.
    plots_.write("(/' Series ',A,'  Interval',3I6,' Years')", series.identifier(), series.span());
    linplt(step, series.first_year, options_.plot_period, plots_);
    plots_.write("(/1X,131('='))");
  }
  if (options_.QSV == SavedAs::nothing) return;

  // The step's label becomes part of the title, which tells the two steps of a series apart in the
  // file.
  const auto save_as = [&](std::string_view kind, const std::vector<float>& values, Output& file) {
    const Series saved = {
        .title = formatted("(A,1X,A,2X,A)", series.identifier(), kind, step.label),
        .first_year = series.first_year,
        .values = values};
    // The case of saving nothing has already returned, so the other branch can only be compact.
    if (options_.QSV == SavedAs::measurement) {
      trrw(saved, Precision::hundredths, file);
    } else {
      datw(saved, file);
    }
  };
  save_as("Curve", step.curve, *curves_file_);
  save_as("Index", step.indices, *indices_file_);
}

// Takes the chronology by value, so the title set here does not reach the caller's copy, which
// `finish` lists later.
void Outputs::save(Chronology chronology, const Text<3>& site) {
  const std::string_view version = name_of(chronology.version);
  // In a shared file the versions follow each other in the order of the calls, each under its own
  // heading line.
  DataFile& file = chronology.version == Version::standard ? standard_file_ : residual_file_;
  file.write("(A,1X,A,1X,A,' Chronology ',A,T66,A)", heading_.data_file, version, chronology.mean,
             to_largo(heading_.title), pages_.header.QSTAMP);

  Series& series = chronology.series;
  // A2 keeps two letters of the version, and the mean adds its own: site ABC with a robust
  // standard chronology becomes ABCSTR, an arithmetic residual one ABCREA.
  series.title = formatted("(A,A2,A)", site, caps(version), chronology.mean);
  if (options_.QCF == ChronologyFormat::index) {
    trrw(series, console_, file);
  } else {
    datw(series, file);
  }
  report_.write("(/A)", statistics_of(series, formatted("(1X,A,' CRON')", caps(version))));
}

// Must come after every `save`. The files are marked as kept first, so a stop during the long
// listings below no longer costs the chronologies.
void Outputs::finish(std::span<const Chronology> chronologies) {
  standard_file_.at_stop = AtStop::kept;
  residual_file_.at_stop = AtStop::kept;
  if (options_.QPL) {
    page(pages_, "DETRENDING OF RING MEASUREMENT SERIES", report_);
    // The statistics table is complete by now, so the collected plots can follow it on a new page.
    copy(plots_, report_);
  }
  for (const auto& [version, mean, series] : chronologies) {
    page(pages_, "CHRONOLOGY, " + caps(name_of(version)) + " VERSION", report_);
    const std::string title =
        formatted("(A,' Chronology ',2A)", name_of(version), mean, pages_.header.QSTAMP);
    cronh(title, series.first_year, series.values, series.counts, kDecimals, report_);
    // The vertical listing is an addition to the horizontal one, never a replacement.
    if (options_.QCV) cronv(series, {.title = title, .decimals = kDecimals}, pages_, report_);
  }
  report_.write("(/50X,'- = [ VORNEL ] = -')");
}

}  // namespace kez::crn
