/*
 * Offers the menu, runs the chosen program, and closes its files however the run ends. One table
 * supplies both the menu rows and the entry points, so the index that the menu returns also finds
 * the function to call. run_suite builds the Run, whose console, header and files the later steps
 * share. A Stop thrown while a program runs climbs to succeeds, which shows its text and turns it
 * into a result. Closing the files is a second, separate step, so a stop in the first cannot skip
 * it.
 */
#include "programs.hpp"

#include <array>
#include <exception>
#include <ostream>
#include <vector>

#include "climate/programs.hpp"
#include "files/run.hpp"
#include "multivar/programs.hpp"
#include "platform/interrupt.hpp"
#include "platform/stop.hpp"
#include "ringwidth/programs.hpp"
#include "shell/menu.hpp"
#include "shell/printer_file.hpp"
#include "shell/prompts.hpp"
#include "shell/saying.hpp"
#include "utility/programs.hpp"

namespace kez {
namespace {

struct Program {
  MenuRow row;
  void (*entry)(Run&);
};

// One menu row serves two programs: C leads to the parallel columns, and any other answer to one
// plot per page.
void bar_plots(Run& run) {
  run.console.write(
      "(/' Time series may be bar-plotted one per page, or'"
      "/' Up to ten series may be bar-plotted in parallel columns')");
  if (ask_letter(run.console, "|Bar plots by Page or in Columns?  <P>/C") == 'C') {
    kezbar(run);
  } else {
    kezbpg(run);
  }
}

// choose_program gets the rows in this order and returns an index that is used here again, so
// menu_rows must neither sort nor leave out any. The 35 has to follow the number of rows.
constexpr std::array<Program, 35> QRTN = {{
    {{"?AGE  Tree growth by age"}, kezage},
    {{" ALF  Time series in alphanumeric order"}, kezalf},
    {{"?ARI  Aridity indices"}, kezari},
    {{" ART  Generate artificial time series"}, kezart},
    {{"?BAR  Bar plots by page or in columns"}, bar_plots},
    {{"?CLD  Climate diagrams"}, kezcld},
    {{"?ZEN  ZENOTAR: Dating quality control"}, kezzen},
    {{" COL  Copy selected columns"}, kezcol},
    {{" COV  Coefficient of variation"}, kezcov},
    {{"?CRN  Chronology with unlimited series"}, kezcrn},
    {{" DHL  Divide series high & low"}, kezdhl},
    {{" EDT  Edit ring measurements"}, kezedt},
    {{" FMT  Change format, manipulate data"}, kezfmt},
    {{"?HOM  Homogeneity of meteorologic data"}, kezhom},
    {{"?IMP  Impact before & after event"}, kezimp},
    {{"?LNP  Printer plot of series"}, kezlnp},
    {{"?LRM  List ring measurements"}, kezlrm},
    {{"?MAT  Correlation matrices"}, kezmat},
    {{"?MET  Estimate missing meteorology data"}, kezmet},
    {{" MIS  Estimate missing ring measurement"}, kezmis},
    {{" ORD  Sort in order by selected column"}, kezord},
    {{"?PCA  Principal components analysis"}, kezpca},
    {{" PLT  High-resolution screen plots"}, kezplt},
    {{"?PRT  Prepare file for laser printer"}, kezprt},
    {{"?REC  Reconstruct time series"}, kezrec},
    {{"?RES  Response and correlation function"}, kezres},
    {{"?SCA  Scattergrams"}, kezsca},
    {{" SCR  Scrolling plot on screen"}, kezscr},
    {{" SEA  Seasonalize meteorologic data"}, kezsea},
    {{" SPL  Random split of file by percent"}, kezspl},
    {{"?SUR  Survey data file"}, kezsur},
    {{"?TSA  Time series analysis"}, keztsa},
    {{"?VFY  Verify calibration"}, kezvfy},
    {{" YUR  Read casewise (column) data file"}, kezyur},
    {{" YUX  Make casewise (column) data file"}, kezyux},
}};

constexpr int kPrinterFileSlot = 64;

std::vector<MenuRow> menu_rows() {
  std::vector<MenuRow> rows;
  rows.reserve(QRTN.size());
  for (const Program& program : QRTN) rows.push_back(program.row);
  return rows;
}

// Needs the report still open, since prtfil reads it. The report is given up only when no line was
// cut; otherwise it alone holds the full lines, so it stays and a warning names it.
void replace_report_by_printer_file(Run& run) {
  run.console.write("(' Preparing output file for laser or line printer')");
  DataFile* const report = run.files.IUPR();
  if (report == nullptr) return;
  DataFile& printer_file = run.files.arch(kPrinterFileSlot, AutomaticName{".FIL"});
  printer_file.at_stop = AtStop::removed;  // a stop leaves no part of it, and the report stays
  const Spacing spacing = run.header.QPRG == "SCA" ? Spacing::single : Spacing::twofold;
  const int cut =
      prtfil(run.console, *report, printer_file, printer_file.shown_name(), {.spacing = spacing});
  if (cut == 0) {
    // The report was only a step toward the printer file: an old report that it was to replace
    // stays as it was.
    report->discard();
    return;
  }
  run.files.warn_once(cut_lines_message(cut, printer_file.shown_name()) + "; the report " +
                      report->shown_name() + " is kept");
}

void run_one_program(Run& run) {
  const auto [chosen, mode] = choose_program(run.console, run.header, menu_rows());
  // Only a Stop is caught here, so that earlier doubts are reported before succeeds shows the
  // stop's own text. It is thrown on unchanged, which keeps its failure flag.
  try {
    QRTN[chosen].entry(run);
  } catch (const Stop&) {
    run.files.report_earlier_doubts();  // however the program ends
    throw;
  }
  run.files.report_earlier_doubts();
  stop_if_interrupted();  // before the files are complete
  // The report stays open because laser mode has yet to read it; close_all deals with it at the
  // end.
  run.files.close_all_but_report();

  if (mode == OutputMode::laser) replace_report_by_printer_file(run);
  // An interrupt during the conversion takes effect here, before close_all can complete the
  // printer file.
  stop_if_interrupted();
  run.files.close_all();
  const DataFile* const report = run.files.IUPR();
  if (mode == OutputMode::carriage_control && QRTN[chosen].row.asks_job() && report != nullptr) {
    run.console.write("(/' File to print is ',A)", report->shown_name());
  }
}

/// Runs a step, and shows the text of whatever stops it. False when that is a failure.
template <class Step>
bool succeeds(Console& console, std::ostream& errors, Step step) {
  try {
    step();
    return true;
  } catch (const Stop& stopped) {
    console.finish();
    errors << stopped.what() << '\n';
    // A stop that the user asked for counts as success, so quitting alone still gives exit status
    // 0.
    return !stopped.is_failure();
  } catch (const std::exception& error) {
    console.finish();
    errors << ">> Internal error: " << error.what() << '\n';
    return false;
  }
}

}  // namespace

int run_suite(Console& console, std::ostream& errors, const Clock& clock,
              const std::string& sayings_file) {
  Run run{console, kezini(" ", clock())};
  const bool ran = succeeds(console, errors, [&] {
    run_one_program(run);
    bell(console);
    dicho(console, sayings_file, clock());
    stop_if_interrupted();
  });
  // Runs whatever the value of ran, and under its own succeeds, so that a failure in closing also
  // shows its text and sets the status. Both results are known before they are combined.
  const bool closed = succeeds(console, errors, [&] {
    run.files.close_all_at_stop();  // a run that was not stopped has closed its files
    if (!console.finish()) fail(">> Cannot write to the console");
  });
  return ran && closed ? 0 : 1;
}

}  // namespace kez
