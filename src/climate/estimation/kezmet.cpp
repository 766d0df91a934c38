// MET: completes the monthly records of a network of stations from their common departures.

#include <algorithm>
#include <string>
#include <vector>

#include "climate/estimation/network.hpp"
#include "climate/estimation/options.hpp"
#include "climate/estimation/regional_files.hpp"
#include "climate/programs.hpp"
#include "shell/report.hpp"

namespace kez {
namespace met {
namespace {

// Estimates the gaps in the monthly records of up to 24 stations. The run reads all records into
// memory, lets combine() reduce them to one regional departure for each year and month, and then
// completes the stations one after another. A gap becomes the station's own mean for the month
// plus the regional departure times the station's own deviation. The region is finished before the
// first gap is filled, so no estimate feeds into another. If the menu is left with the conversion
// chosen, none of this happens, and a file of departures is turned into averages instead.
constexpr int kEarliestYear = 1790;
constexpr int kReportSlot = 25;
// One slot serves the new files of all stations in turn, so save_completed() closes its file
// before the next station is taken up. The number lies beyond the slots of the station files (1 to
// 24), the report (25) and the regional files (26 and 27).
constexpr int kNewStationSlot = 28;

/// The files stay open for the whole run, so that no completed record can replace one of them.
std::vector<Station> read_stations(Run& run, Output& report) {
  run.console.write(
      "(/' Provide names of files of meteorological data for estimating missing values.')");
  std::vector<Station> stations;
  // The file number is also its slot. A scratch file ends the list, or stops the run if it is the
  // first one.
  for (int number = 1; number <= kMostStations; ++number) {
    DataFile& file =
        run.files.arch(number, ExistingFile{formatted("('METEOROLOGICAL DATA',I4)", number)});
    if (file.is_scratch()) {
      if (stations.empty()) fail(kNoMonthlyFile);
      return stations;
    }
    MonthlyTable table = read_station_record(file);
    if (table.first_year < kEarliestYear) fail(">> Data begin before program capacity");
    run.console.write("(19X,'Span',3I6,' years')", table.span());
    report.write(
        "(/9X,'File',I3,' of meteorological data is  ',A/19X,'Title of data:  ',A/"
        "19X,'Time span from',2I5,' (',I4,' years)')",
        number, file.name(), Text<80>(table.title), table.span());
    // The station keeps a reference to its file, which complete() rewinds and reads again, so the
    // file has to outlive this vector.
    stations.push_back({file, std::move(table), {}});
  }
  run.console.write("(/I10,' stations, program capacity')", kMostStations);
  return stations;
}

void report_normals(std::span<const Station> stations, Output& report) {
  report.write("(/1X,131('-')//' File and summary of',I3,' stations'/24X,12(6X,A))",
               length(stations), kMonthNames);
  for (int number = 1; const Station& station : stations) {
    report.write("(/1X,A,4I6/' Means',29X,12F9.4/' Departures',24X,12F9.4)",
                 Text<40>(station.file.name()), number++, station.table.span(),
                 station.normals.means, station.normals.deviations);
  }
}

void report_departures(const Region& region, Output& report) {
  report.write("(/9X,'Mean departures (STD DEVS) for',I3,' stations'//10X,'Year',12(4X,A,2X)/)",
               region.stations, kMonthNames);
  const MonthlyTable& table = region.departures;
  for (int year = table.first_year; year <= table.last_year(); ++year) {
    report.write("(T10,I5,12F9.4)", year, table.months(year));
  }
}

/// Fills the gaps of a record, which are marked as `YMIS`, and lists them. Returns the number of
/// estimates; the other gaps stay `YMIS`.
int fill_gaps(MonthlyTable& table, const Region& region, const Options& options, Console& console,
              Output& report) {
  // Counts the gaps printed, so that the heading appears once, above the first of them. It can
  // exceed the number of estimates.
  int listed = 0;
  int estimated = 0;
  for (int month = 1; month <= kMonths; ++month) {
    // The scale is taken before any gap of the month is filled, so the estimates cannot shift the
    // mean and deviation they are built on. A month without a valid value has no scale, and its
    // gaps are passed over without being listed.
    const auto scale = scale_of_month(console, table, month);
    for (int year = table.first_year; year <= table.last_year(); ++year) {
      float& value = table.at(year, month);
      if (!is_missing(value)) continue;
      if (!scale) continue;
      // The region spans the years of all stations, so this year lies within its table.
      const float departure = region.departures.at(year, month);
      if (!is_missing(departure)) {
        // With a mean of 50, a deviation of 20 and a departure of -3 the estimate is -10, which is
        // stored as 0 unless negative values are allowed.
        const float estimate = scale->mean + departure * scale->deviation;
        value = options.QNN ? estimate : std::max(estimate, 0.0F);
        ++estimated;
      }
      if (listed++ == 0) {
        report.write(
            "(/42X,'Estimated   Departure       This station'/"
            "28X,'Month Year      Value     All  stas     Mo mean    St dev'/)");
      }
      // A gap without a regional departure is listed as well, with its value still YMIS.
      report.write("(29X,A,I6,4F12.4)", month_name(month), year, value, departure, scale->mean,
                   scale->deviation);
    }
  }
  return estimated;
}

// Names the new file after the old one: a final T becomes U, while Z and z wrap round to A and a.
// The name must not be empty.
std::string with_last_letter_advanced(std::string name) {
  char& last = name.back();
  last = static_cast<char>(is_one_of(last, "Zz") ? last - ('Z' - 'A') : last + 1);
  return name;
}

void save_completed(Run& run, const Station& station, int estimated, Output& report) {
  const MonthlyTable& table = station.table;
  HeldLines years;  // a year that does not fit stops the run before the file is made
  const std::string record = "the completed record of " + station.file.shown_name();
  for (int year = table.first_year; year <= table.last_year(); ++year) {
    write_monthly_line(year, table.months(year), years, record);
  }
  DataFile& file =
      run.files.arch(kNewStationSlot, NamedFile{with_last_letter_advanced(station.file.name())});
  if (largo(table.title) > 1) file.write_line(table.title);
  file.write("(19X,'(',I3,' VALUES ESTIMATED)',T51,A)", estimated, run.header.QSTAMP);
  years.write_to(file);
  const std::string name = file.name();
  file.close();

  run.console.write("(1X,A)", Text<78>(table.title));
  run.console.write("(19X,'New file with estimated data is ',A)", name);
  run.console.write("(19X,'*** (',I3,' values estimated)')", estimated);
  report.write("(/9X,'New file with estimated data: ',A//T20,I6,' values estimated')", name,
               estimated);
}

/// For a record of which no value was estimated, whether or not it has gaps.
void tell_unchanged(const MonthlyTable& table, bool has_gaps, Console& console, Output& report) {
  console.write("(1X,A,', no new file'/1X,A)",
                has_gaps ? "No values estimated" : "No missing values", to_largo(table.title));
  report.write(
      "(/19X,'Station record has ',A,'; no new file made'/19X,'Title of data: ',A/"
      "T20,'Time span',2I5,' (',I4,' years)')",
      has_gaps ? "missing values that could not be estimated" : "no missing values",
      to_largo(table.title), table.span());
}

void complete(Run& run, Station& station, int number, const Region& region, const Options& options,
              Output& report) {
  // read_stations() has already read this file, so it must be rewound for the second reading. The
  // new table replaces the one that combine() used, which the region no longer needs.
  station.file.rewind();
  station.table = read_station_record(station.file);
  MonthlyTable& table = station.table;
  report.write(
      "(/1X,131('-')//9X,'Title of data:  ',A/19X,'File',I3,':  ',A/"
      "19X,'Time span',2I5,' (',I4,' years)'/)",
      Text<80>(table.title), number, station.file.name(), table.span());

  const int estimated = fill_gaps(table, region, options, run.console, report);
  // Counted after the filling, so these are the gaps that remain. A new file can contain some too,
  // which is why the warning below does not depend on whether a file was made.
  const auto left = std::ranges::count_if(table.values, is_missing);
  if (estimated > 0) {
    save_completed(run, station, estimated, report);
  } else {
    tell_unchanged(table, left > 0, run.console, report);
  }
  if (left > 0) {
    station.file.warn("Missing values of " + station.file.name() +
                      " that could not be estimated: " + std::to_string(left));
  }
}

void estimate(Run& run, const Options& options) {
  DataFile& report = run.files.arch(kReportSlot, AutomaticName{".OUT"});
  Pages pages{run.header};
  page(pages, "METEOROLOGICAL DATA, ESTIMATION", report);
  std::vector<Station> stations = read_stations(run, report);
  report.write("(/1X,131('-')/)");

  // combine() also fills in the normals of the stations, so report_normals() has to come after it.
  const Region region = combine(stations, options.QND, run.console, report);
  report_normals(stations, report);
  save_regional_files(run, region, options.QCV);
  report_departures(region, report);

  report.write("(/9X,'Estimated values ',A,' be negative')", options.QNN ? "may" : "will not");
  // The stations are taken in the order of reading, so the numbers match those of the file list in
  // the report.
  for (int number = 1; Station & station : stations) {
    complete(run, station, number++, region, options, report);
  }
  run.console.write(
      "(/' Estimated data files have the same name with the last letter increased by one')");
  report.write("(/1X,131('-'))");
}

}  // namespace
}  // namespace met

void kezmet(Run& run) {
  const met::Options options = met::ask_options(run.console);
  if (options.QCV == met::RegionalFiles::convert) {
    met::convert_departures(run);
  } else {
    met::estimate(run, options);
  }
}

}  // namespace kez
