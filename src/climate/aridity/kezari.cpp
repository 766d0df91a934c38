// ARI: bioclimatic and aridity indices from the temperature and precipitation of one station.

#include <string>
#include <utility>
#include <vector>

#include "climate/aridity/drought.hpp"
#include "climate/aridity/index_report.hpp"
#include "climate/missing_months.hpp"
#include "climate/programs.hpp"
#include "shell/prompts.hpp"
#include "shell/report.hpp"

namespace kez {
namespace ari {
namespace {

/// A unit that a file may have in place of the metric one.
struct OtherUnit {
  // A value is converted as (value - zero) * factor, so 212 Fahrenheit become 180 * 0.5555556 =
  // 100 Celsius. The letter is both the answer that calls for the conversion and the mark kept in
  // the record.
  std::string_view question;
  char letter;
  float zero;
  float factor;
  std::string_view notice;
};

constexpr OtherUnit kFahrenheit = {"Are data in Celsius or Fahrenheit  <C>/F", 'F', 32, 0.5555556F,
                                   " Data converted from Fahrenheit to Celsius"};

/// Such a file holds hundredths of an inch, which are read as tenths.
constexpr OtherUnit kInches = {"Are data in Millimeters or Inches  <M>/I", 'I', 0, 2.54F,
                               " Data converted from Inches to Millimeters"};

struct Record {
  MonthlyTable table;
  std::string file;
  // A blank means that the values were metric already. It is printed as it stands and also tested
  // to decide whether the notice is due.
  char converted_from = ' ';
};

Record read_metric(DataFile& file, const OtherUnit& unit) {
  Record record = {read_station_record(file), file.name()};
  file.close();
  if (ask_letter(file.console(), unit.question) != unit.letter) return record;
  for (float& value : record.table.values) {
    // Missing months must keep their marker: once converted, it would pass for a measurement.
    if (!is_missing(value)) value = (value - unit.zero) * unit.factor;
  }
  record.converted_from = unit.letter;
  file.console().write_line(unit.notice);
  return record;
}

void introduce_temperature(const Record& record, Output& report) {
  report.write(
      "(/' METEOROLOGICAL DATA:'//' TEMPERATURE ',A,' spanning',I5,' to',2I5,' years: ',A//"
      "' Title: ',A)",
      record.converted_from, record.table.span(), record.file, Text<80>(record.table.title));
  if (record.converted_from != ' ') report.write("(/A)", kFahrenheit.notice);
}

void introduce_precipitation(const Record& record, Output& report) {
  if (record.converted_from != ' ') report.write("(/A)", kInches.notice);
  report.write("(/' PRECIPITAtION ',A,' spanning',I5,' to',2I5,' years: ',A/' Title: ',A)",
               record.converted_from, record.table.span(), record.file,
               Text<80>(record.table.title));
}

// The years must be complete for the precipitation, because missing values are not filtered out
// before the statistics are taken.
ByMonth<Summary> summarize_months(const MonthlyTable& table, YearSpan years) {
  ByMonth<Summary> summaries;
  for (int month = 1; month <= kMonths; ++month) {
    summaries[month - 1] = stat1(table.column(month, years));
  }
  return summaries;
}

}  // namespace
}  // namespace ari

// The order of the steps is also the order of the dialogue and of the report: each record is
// introduced as soon as it has been read, the common years are settled next, and the indices are
// written before the drought part asks for its months.
void kezari(Run& run) {
  using namespace ari;
  const Record temperature =
      read_metric(run.files.arch(1, ExistingFile{"Monthly TEMPERATURE data"}), kFahrenheit);
  DataFile& report = run.files.arch(6, AutomaticName{".OUT"});
  Pages pages{run.header};
  page(pages, "BIOCLIMATIC INDICES", report);
  introduce_temperature(temperature, report);
  const Record precipitation =
      read_metric(run.files.arch(2, ExistingFile{"Monthly PRECIPITATION data"}), kInches);
  introduce_precipitation(precipitation, report);

  const YearSpan years = complete_common_years(run.console, {temperature.table, temperature.file},
                                               {precipitation.table, precipitation.file});
  run.console.write("(/' Common interval',2I5,' years')", years.first, years.last,
                    years.last - years.first + 1);
  // A single common year is refused as well as none. The report already holds its heading and
  // introductions by now, so it is discarded before the run fails.
  if (years.years() < 2) {
    report.discard();
    fail(">> No common interval");
  }
  report.write("(/' COMMON INTERVAL',I13,' to',2I5,' years')", years);

  // The summaries cover only the common years, so that the normals and the yearly values compared
  // with them rest on the same data.
  const Climate climate = {temperature.table, precipitation.table, years,
                           summarize_months(precipitation.table, years)};
  report_indices(climate, report);
  report_drought(climate, run.console, report);
}

}  // namespace kez
