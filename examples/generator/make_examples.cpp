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

/// Station 0 is complete. Each other one lacks a few months.
void write_record(const std::string& name, const std::string& title, MonthlyTable table,
                  int number) {
  for (int month = 1; number > 0 && month <= 4; ++month) {
    table.at(1900 + 22 * number, 3 * number + month) = YMIS;
  }
  TextFile file = titled_file(name, title);
  for (int year = table.first_year; year <= table.last_year(); ++year) {
    write_monthly_line(year, table.months(year), file);
  }
  file.close();
}

void write_examples() {
  const ExampleSite site = make_example_site();
  write_rings("site.rwl", "Example Ridge: made-up ring widths in hundredths of a millimetre",
              site.dated);
  write_rings("beam.rwl", "A beam from a barn below Example Ridge, not yet dated", {site.undated});

  const Series signal = make_site(kExampleDesign).signal;
  TextFile chronology = titled_file("signal.crn", "Example Ridge: the signal that its trees share");
  datw(signal, chronology);
  chronology.close();

  for (int number = 0; const std::string name : {"ridge", "valley", "pass"}) {
    const Station station = make_station(signal, kRecordedYears, number);
    const std::string title = "Example station " + name + ": made-up monthly ";
    write_record(name + ".tmp", title + "temperature, C", station.temperature, number);
    write_record(name + ".pre", title + "precipitation, mm", station.precipitation, number);
    ++number;
  }
}

}  // namespace
}  // namespace kez::synthetic

int main() {
  kez::synthetic::write_examples();
}
