// SUR: reports the series of data files, their spans and their best common interval.

#include <string_view>

#include "files/spans.hpp"
#include "files/survey.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"
#include "shell/report.hpp"
#include "utility/programs.hpp"

namespace kez {
namespace {

constexpr SurveyCapacity kCapacity = {.series = 74, .years = 4096};

/// Empty for a letter that is not on the menu.
std::string_view order_name(char key) {
  switch (key) {
    // A blank is taken as S, the choice that the menu shows in angle brackets.
    case ' ':
    case 'S':
      return "Sequence in file";
    case 'I':
      return "Identification";
    case 'F':
      return "First year of data";
    case 'L':
      return "Last year of data";
    case 'N':
      return "Number of data values";
    default:
      return {};
  }
}

// Returns the letter as given, without checking it against the menu. The wording comes from
// `order_name`, as it does in the report, so the two agree.
char ask_order(Console& console) {
  console.write("(/' List series in order of'/5X,'<S> ',A)", order_name('S'));
  for (const char key : {'I', 'F', 'L', 'N'}) console.write("(6X,A,2X,A)", key, order_name(key));
  return ask_letter(console, "|Select sorting");
}

void survey_file(DataFile& file, Output& report) {
  Console& console = file.console();
  console.write("(' Data format ',A)", file.QFMT);
  const char key = ask_order(console);
  report.write("(/' File surveyed: ',A,'  Data format ',A)", file.shown_name(), file.QFMT);
  tspan(file, SpanMode::any_series);
  tspan(file, SpanMode::all_series);
  Survey survey = comint(file, kCapacity, &report);
  // A letter that is off the menu leaves this line out of the report, yet still goes to `listar`
  // as it is.
  if (!order_name(key).empty()) report.write("(/' Series listed by ',A)", order_name(key));
  listar(console, survey.records, key, &report);
}

}  // namespace

void kezsur(Run& run) {
  DataFile& report = run.files.arch(2, AutomaticName{".OUT"});
  Pages pages = {run.header};
  page(pages, "SURVEY OF DATA FILES", report);
  while (true) {
    // Slot 1 is taken again for each file, while the report in slot 2 gathers them all. A scratch
    // file here is the sign that there are no more.
    DataFile& file = run.files.arch(1, ExistingData{"DATA TO SURVEY   <CR>: No more"});
    if (file.is_scratch()) break;
    survey_file(file, report);
  }
  // Only D discards the report; whatever else is answered keeps it.
  if (ask_letter(run.console, "KEEP or DELETE the output file?  <K>/D") == 'D') {
    report.discard();
    stop("Deleted");
  }
}

}  // namespace kez
