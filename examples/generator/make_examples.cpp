// Writes the example files into the working folder.

#include <string>

#include "files/compact.hpp"
#include "files/measurement.hpp"
#include "files/monthly.hpp"
#include "generator/synthetic_climate.hpp"
#include "generator/synthetic_site.hpp"
#include "platform/text_file.hpp"

namespace kez::synthetic {
namespace {

// Has to lie within the years of kExampleDesign, 1781 to 2020, because make_station reads the
// signal over this span.
constexpr YearSpan kRecordedYears = {1901, 2020};

TextFile titled_file(const std::string& name, std::string_view title) {
  TextFile file = TextFile::open(name, DiskFile::Access::replace).value();
  file.write_line(title);
  return file;
}

void write_rings(const std::string& name, std::string_view title, const std::vector<Series>& all) {
  TextFile file = titled_file(name, title);
  for (const Series& series : all) trrw(series, Precision::hundredths, file);
  file.close();
}

/// Four months in a row are missing.
Station with_gap(Station station, int year, int first_month) {
  // The loop does not cross into the next year, so first_month may be 9 at most. With 7 it blanks
  // July to October.
  for (int month = first_month; month < first_month + 4; ++month) {
    station.temperature.at(year, month) = station.precipitation.at(year, month) = YMIS;
  }
  return station;
}

/// From `first_year` on, the station stands in a warmer and more sheltered place.
Station moved(Station station, int first_year) {
  for (int year = first_year; year <= kRecordedYears.last; ++year) {
    for (int month = 1; month <= kMonths; ++month) {
      // The shift is the same in each month: 0.8 degrees are added, and a quarter of the
      // precipitation is taken off, so that 60 mm become 45.
      station.temperature.at(year, month) += 0.8F;
      station.precipitation.at(year, month) *= 0.75F;
    }
  }
  return station;
}

void write_record(const std::string& name, const std::string& title, const MonthlyTable& table) {
  TextFile file = titled_file(name, title);
  for (int year = table.first_year; year <= table.last_year(); ++year) {
    write_monthly_line(year, table.months(year), file);
  }
  file.close();
}

void write_station(const std::string& name, const Station& station) {
  const std::string title = "Example station " + name + ": made-up monthly ";
  write_record(name + ".tmp", title + "temperature, C", station.temperature);
  write_record(name + ".pre", title + "precipitation, mm", station.precipitation);
}

void write_examples() {
  const ExampleSite site = make_example_site();
  write_rings("site.rwl", "Example Ridge: made-up ring widths in hundredths of a millimetre",
              site.dated);
  write_rings("beam.rwl", "A beam from a barn below Example Ridge, not yet dated", {site.undated});

  // The same design gives the same signal, so this is the one from which the rings written above
  // were grown.
  const Series signal = make_site(kExampleDesign).signal;
  TextFile chronology = titled_file("signal.crn", "Example Ridge: the signal that its trees share");
  datw(signal, chronology);
  chronology.close();

  // The stations differ only in their number until with_gap and moved change their copies. Since
  // they share years and signal, they also share the weather of the region.
  const auto station = [&](int number) { return make_station(signal, kRecordedYears, number); };
  write_station("ridge", station(0));
  // Blanks April to July 1922 in both tables.
  write_station("valley", with_gap(station(1), 1922, 4));
  write_station("pass", with_gap(station(2), 1944, 7));
  // The break falls in the middle of the record: 60 years before it, 1901 to 1960, and 60 from it
  // on.
  write_station("town", moved(station(3), 1961));
}

}  // namespace
}  // namespace kez::synthetic

int main() {
  kez::synthetic::write_examples();
}
