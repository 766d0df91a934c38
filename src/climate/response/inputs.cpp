/*
 * Collects what the analysis works on: a title, a chronology and one or two climate files.
 * Questions, reading and report lines are interleaved, so the order of steps in ask_inputs also
 * fixes the order of the report. Each climate file is surveyed for its years and months, from
 * which the common span and the usable months are later derived. The inputs keep pointers to the
 * files of the run, which must outlive them.
 */
#include "climate/response/inputs.hpp"

#include <algorithm>
#include <string>

#include "files/monthly.hpp"
#include "files/series_reader.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"
#include "shell/report.hpp"

namespace kez::res {
namespace {

DataFile& ask_chronology_file(FileSlots& files) {
  while (true) {
    DataFile& file = files.arch(3, ExistingData{"CHRONOLOGY"});
    if (!file.is_scratch()) return file;
  }
}

Text<3> ask_version(Console& console) {
  return geta<3>(console, "Use version STD, RES, ARS, or <CR> first in file");
}

/// Asks for another version for as long as the file has none of this one. Stops the run when the
/// file has no series at all.
Series find_chronology(Console& console, DataFile& file, Text<3>& version) {
  while (true) {
    bool has_series = false;
    while (auto series = datol(file)) {
      // A blank version takes the first series; otherwise columns 4 to 6 of the title must match.
      if (is_blank(version) || version == columns(series->title, 4, 6)) return std::move(*series);
      has_series = true;
    }
    // A file without a single series would fail for any version, so asking again could not help.
    if (!has_series) fail(kNoSeries);
    bell(console);
    console.write("(/' Version ',A,' of chronology not found')", version);
    // The new answer also reaches the caller, so that the report names the version that was found.
    version = ask_version(console);
    file.rewind();
  }
}

void settle_dates(Console& console, Series& chronology, const Text<3>& version, Output& report) {
  console.write("(/' Adjust chronology for Southern Hemisphere?')");
  const bool southern = ask_letter(console, "S: SOUTHERN - adjust;  <N>: NORTHERN - as is") == 'S';
  console.write("(/' Interval of chronology',I5,' to',I5,I10,' years')", chronology.span());
  report.write("(/9X,'Interval of chronology',I5,' to',I5,I10,' years')", chronology.span());
  if (!is_blank(version)) report.write("('+',64X,'Version: ',A)", version);
  if (southern) {
    // Moving the first year redates the whole series and leaves its values alone: one that starts
    // in 1850 now starts in 1851. This follows the printing of the interval, which therefore shows
    // the dates as read, and precedes any use of the common years.
    ++chronology.first_year;
    console.write("(/' Southern Hemisphere chronology adjusted +1 year')");
    report.write("(/9X,'Southern Hemisphere, dates of chronology adjusted by +1 year')");
  } else {
    console.write("(/' Northern Hemisphere, chronology not adjusted')");
    report.write("(/9X,'Northern Hemisphere, chronology not adjusted')");
  }
}

ClimateType ask_type(Console& console, DataFile& file, const std::string& usual) {
  Text<14> name = geta<14>(console, "$Type of data (Default: " + usual + ")");
  // A blank first column counts as no answer, even with text after it, because that column also
  // supplies the initial.
  if (column(name, 1) == ' ') name = usual;
  return {.file = &file, .name = name, .initial = column(name, 1)};
}

std::vector<ClimateType> ask_climate_types(Run& run) {
  Console& console = run.console;
  console.write("(/' Files of meteorological data must be in T format (I4,12I5) or I4,12F5.1)'/)");
  constexpr ExistingData kFirst = {"METEOROLOGICAL DATA # 1  (usually Temperature)  "};
  constexpr ExistingData kSecond = {"METEOROLOGICAL DATA # 2  (usually Precipitation)"};
  DataFile& first = run.files.arch(4, kFirst);
  while (first.is_scratch()) {
    bell(console);
    run.files.arch(4, kFirst);
  }
  std::vector<ClimateType> types = {ask_type(console, first, "Temperature")};

  DataFile& second = run.files.arch(5, kSecond);
  // A scratch file in this place means that there is no second climate type.
  if (second.is_scratch()) return types;
  types.push_back(ask_type(console, second, "Precipitation"));
  // The initials end the variable labels, so with equal ones the same month of both types could
  // not be told apart.
  while (types[0].initial == types[1].initial) {
    console.write("(/' Initial of both data types is ',A,'.  Please give different initials.')",
                  types[0].initial);
    for (ClimateType& type : types) {
      type.initial = ask_letter(console, "|Initial for " + type.name.str());
    }
  }
  return types;
}

// Fills in the years and months of each type, which common_years() and months_with_data() rely on.
// Stopping at a file without January data keeps the month count from being 0.
void survey_climate(std::vector<ClimateType>& types, Output& report) {
  for (ClimateType& type : types) {
    const std::string& name = type.file->shown_name();
    const auto data = cldmr(*type.file, &report);
    if (!data) fail(">> File " + name + " holds no monthly data");
    if (data->months_with_data == 0) fail(">> File " + name + " has no data for January");
    type.years = data->table.span();
    type.months_with_data = data->months_with_data;
    report.write_line();
    if (&type == &types.front()) report.write("(' Meteorological data:')");
    report.write("(5X,A,3X,A,' data file: ',A)", type.initial, type.name, name);
  }
}

}  // namespace

Legend Inputs::RESCQ() const {
  Legend legend = {{{' ', ""}, {' ', ""}}};
  // The legend has two places, so there must be no more than two types.
  for (int i = 0; i < length(climate); ++i) legend[i] = {climate[i].initial, climate[i].name};
  return legend;
}

YearSpan Inputs::common_years() const {
  // With a single type, front and back are the same element, so one expression serves one type or
  // two. The list must not be empty.
  return overlap(chronology.span(), overlap(climate.front().years, climate.back().years));
}

int Inputs::months_with_data() const {
  return std::min(climate.front().months_with_data, climate.back().months_with_data);
}

Inputs ask_inputs(Run& run) {
  Inputs inputs = {.title = geta<80>(run.console, "$|TITLE OF RUN")};
  // The first three columns decide: a title that begins in column 4 counts as none and is replaced
  // at the end, when the file names are known.
  const bool has_title = !is_blank(columns(inputs.title, 1, 3));
  DataFile& file = ask_chronology_file(run.files);
  Text<3> version = ask_version(run.console);

  DataFile& report = run.files.arch(6, AutomaticName{".OUT"});
  Pages pages{run.header};
  page(pages, "RESPONSE FUNCTION, TREE GROWTH TO CLIMATE", report);
  if (has_title) report.write("(/' Title: ',A)", inputs.title);
  report.write("(/' Chronology file: ',A)", file.shown_name());

  inputs.chronology_file = &file;
  inputs.chronology = find_chronology(run.console, file, version);
  settle_dates(run.console, inputs.chronology, version, report);
  inputs.climate = ask_climate_types(run);
  survey_climate(inputs.climate, report);
  if (!has_title) {
    inputs.title = formatted("('Chron: ',A,' Clim: ',A)", Text<40>(file.shown_name()),
                             inputs.climate.front().file->shown_name());
  }
  return inputs;
}

}  // namespace kez::res
