// COV: the coefficient of variation of a chronology in each year.

#include "files/coded_values.hpp"
#include "files/compact.hpp"
#include "files/file_slots.hpp"
#include "files/series_reader.hpp"
#include "platform/stop.hpp"
#include "ringwidth/programs.hpp"
#include "shell/prompts.hpp"

namespace kez {
namespace {

// Takes just the first series and stops the run when there is none; `contents` words the message.
Series first_series(DataFile& file, const std::string& contents) {
  auto series = datol(file);
  if (!series) fail(">> The file of " + contents + " has no series");
  return std::move(*series);
}

}  // namespace

void kezcov(Run& run) {
  Console& console = run.console;
  DataFile& chronology_file = run.files.arch(1, ExistingData{"CHRONOLOGIES"});
  DataFile& deviation_file = run.files.arch(2, ExistingData{"STANDARD DEVIATIONS"});
  DataFile& result_file = run.files.arch(3, NewFile{"COEFFICIENTS OF VARIATION"});
  // Set before the inputs are read, so a stop in first_series() leaves no empty result file.
  result_file.at_stop = AtStop::removed;
  const Series deviations = first_series(deviation_file, "standard deviations");
  const Series chronology = first_series(chronology_file, "chronologies");
  CodeWatch codes;
  codes.note(deviation_file, deviations);
  codes.note(chronology_file, chronology);
  codes.say(chronology_file);
  console.write(
      "(/' Chronology:  ',A/' Std dev:     ',A/T20,'First years',2I8/T20,'No of years',2I8)",
      chronology.identifier(), deviations.identifier(), chronology.first_year,
      deviations.first_year, chronology.years(), deviations.years());

  Series result = {geta(console, "$|TITLE FOR NEW FILE", 80), chronology.first_year};
  // Two leading blanks are enough for the default title, even when text follows them.
  if (is_blank(columns(result.title, 1, 2))) result.title = "Coefficients of variation";
  // Values are paired by position, not by year: 300 and 280 values give 280 results, dated from
  // the chronology's first year. A longer series of deviations is cut without a message.
  const int years = std::min(chronology.years(), deviations.years());
  if (years < chronology.years()) {
    complain(console,
             "Result shortened to the " + std::to_string(years) + " values that both series have");
  }
  for (int i = 0; i < years; ++i) {
    const float index = chronology.values[i];
    // A deviation of 0.25 at an index of 1.25 gives 20 per cent; an index of 0 or less gives 0
    // instead of a division.
    result.values.push_back(index > 0 ? deviations.values[i] * 100 / index : 0);
  }
  datw(result, result_file);
}

}  // namespace kez
