/*
 * Writes the regional departures and averages as monthly files, and makes the second kind from the
 * first. Departures go out as whole thousandths below two lines of normals, and read_header()
 * takes those lines back in when a file is converted, so the writing and the parsing must keep the
 * same labels and columns. Both ways of producing averages go through averages_of(), with a factor
 * that allows for the scale of the departures.
 */
#include "climate/estimation/regional_files.hpp"

#include <algorithm>

#include "files/file_slots.hpp"
#include "shell/prompts.hpp"

namespace kez::met {
namespace {

constexpr int kAveragesSlot = 26;
constexpr int kDeparturesSlot = 27;
// Both labels are written to the file and searched for by read_header(), so a change would make
// existing files of departures unreadable. They fit the seven columns that parse_normals() skips.
constexpr std::string_view kMeansLabel = "Means:";
constexpr std::string_view kDeviationsLabel = "Depart:";

/// Turns a departure as the monthly reader gives it into standard deviations.
constexpr float FAC = 0.01F;

// Keeps a number within five characters. A missing departure of -999.9 becomes -999900 in
// thousandths and is cut to -9999, which is also what a missing average gives in tenths.
int limited_to_field(float number) {
  return std::clamp(nint(number), -9999, 99999);
}

/// The averages of one year; `YMIS` for a month without a departure or without normals.
ByMonth<float> averages_of(std::span<const float> departures, float factor,
                           const Normals& normals) {
  ByMonth<float> averages{};
  for (int at = 0; at < kMonths; ++at) {
    const auto mean = normals.means[at];
    const auto deviation = normals.deviations[at];
    // The limit lies just above the missing mark of -999.9, so no exact comparison of floats is
    // needed. The normals are tested here because the next line dereferences them.
    const bool known = departures[at] > -998.9F && mean && deviation;
    // A departure read as 150 with a factor of 0.01, a deviation of 20 and a mean of 50 gives 1.5
    // * 20 + 50 = 80.
    averages[at] = known ? departures[at] * factor * *deviation + *mean : YMIS;
  }
  return averages;
}

/// A figure of 1000 or more does not fit its columns, and stands there as asterisks.
void write_normals(Text<7> label, const ByMonth<std::optional<float>>& figures, Output& file) {
  ByMonth<std::optional<int>> thousandths;
  for (int at = 0; at < kMonths; ++at) {
    // A mean of 52.25 is written as 52250, and the F6.3 of parse_normals() puts the decimal point
    // back. A month without a figure stays empty.
    if (const auto figure = figures[at]) thousandths[at] = nint(1000 * *figure);
  }
  file.write("(A,12I6)", label, thousandths);
}

void write_departures(const Region& region, Output& file) {
  write_normals(kMeansLabel, region.normals.means, file);
  write_normals(kDeviationsLabel, region.normals.deviations, file);
  const MonthlyTable& table = region.departures;
  for (int year = table.first_year; year <= table.last_year(); ++year) {
    ByMonth<int> thousandths{};
    std::ranges::transform(table.months(year), thousandths.begin(),
                           [](float departure) { return limited_to_field(1000 * departure); });
    write_monthly_line(year, thousandths, file);
  }
}

void write_averages(const Region& region, Output& file) {
  const MonthlyTable& table = region.departures;
  for (int year = table.first_year; year <= table.last_year(); ++year) {
    write_monthly_line(year, averages_of(table.months(year), 1, region.normals), file);
  }
}

[[noreturn]] void fail_for_header() {
  fail(">> Data file has no means and departures in header");
}

ByMonth<std::optional<float>> parse_normals(std::string_view line, const DataFile& departures) {
  // This comes before the numeric reading, so that a figure that did not fit gets its own message
  // and not the general one about the header.
  if (line.find('*') != std::string_view::npos) {
    fail(">> The header of " + departures.shown_name() +
         " has asterisks for a regional mean or standard deviation that did not fit");
  }
  ByMonth<float> numbers{};
  if (read(line, "(7X,12F6.3)", numbers) != ReadOutcome::done) fail_for_header();
  ByMonth<std::optional<float>> figures;
  for (int at = 0; at < kMonths; ++at) {
    // A blank field means that the month has no figure, which the number alone would not tell from
    // a zero. The fields run from columns 8 to 13 for the first month to columns 74 to 79 for the
    // last.
    if (!is_blank(columns(line, 8 + 6 * at, 13 + 6 * at))) figures[at] = numbers[at];
  }
  return figures;
}

/// Reads the lines above the departures, and passes the titles among them on to `averages`.
Normals read_header(DataFile& departures, Output& averages) {
  Console& console = departures.console();
  std::optional<ByMonth<std::optional<float>>> means;
  while (const auto text = departures.read_line()) {
    const Text<80> line = *text;
    // The labels are tested before the search for "Depart" further down, which would also match
    // the label of the deviations.
    if (text->starts_with(kMeansLabel)) {
      means = parse_normals(line, departures);
      console.write("(1X,12F6.2)", *means);
    } else if (text->starts_with(kDeviationsLabel)) {
      // Deviations without means above them end the search, and the run stops as it does when the
      // file runs out.
      if (!means) break;
      const Normals normals = {*means, parse_normals(line, departures)};
      console.write("(' Std devs'/T2,12F6.2)", normals.deviations);
      return normals;
    } else {
      console.write("(T2,A)", line);
      // The line that save_regional_files() writes to describe the departures would be wrong above
      // averages, so it is shown but not copied.
      if (line.view().find("Depart") == std::string_view::npos) averages.write_line(line);
    }
  }
  fail_for_header();
}

}  // namespace

void save_regional_files(Run& run, const Region& region, RegionalFiles QCV) {
  if (QCV == RegionalFiles::none) return;
  const Text<80> title = geta<80>(run.console, "$|TITLE FOR REGIONAL FILES");
  const auto open = [&](int slot, std::string_view extension, std::string_view kind) -> DataFile& {
    DataFile& file = run.files.arch(slot, AutomaticName{extension});
    // A title that is blank in its first two columns counts as none, and no line is written for
    // it.
    if (!is_blank(columns(title, 1, 2))) file.write_line(title);
    file.write("(A,' of',I3,' stations',T51,A)", kind, region.stations, run.header.QSTAMP);
    return file;
  };
  if (QCV != RegionalFiles::averages) {
    DataFile& file = open(kDeparturesSlot, ".DEP", "Departures");
    // This needs no held lines, because limited_to_field() makes the departures fit.
    write_departures(region, file);
    file.close();
  }
  if (QCV != RegionalFiles::departures) {
    HeldLines averages;  // a year that does not fit stops the run before the file is made
    write_averages(region, averages);
    DataFile& file = open(kAveragesSlot, ".AVG", "Averages");
    averages.write_to(file);
    file.close();
  }
}

void convert_departures(Run& run) {
  DataFile& departures = run.files.arch(1, ExistingFile{"REGIONAL DEPARTURES"});
  DataFile& averages = run.files.arch(kAveragesSlot, NewFile{"REGIONAL AVERAGES"});
  // Set before the header is read, since a faulty header stops the run when the new file already
  // exists.
  averages.at_stop = AtStop::removed;
  // This leaves the file of departures at its first year, where read_monthly_table() goes on, so
  // the two readings must stay in this order.
  const Normals normals = read_header(departures, averages);
  const MonthlyTable table = read_monthly_table(departures);
  for (int year = table.first_year; year <= table.last_year(); ++year) {
    ByMonth<int> tenths{};
    std::ranges::transform(averages_of(table.months(year), FAC, normals), tenths.begin(),
                           [](float average) { return limited_to_field(10 * average); });
    write_monthly_line(year, tenths, averages);
  }
}

}  // namespace kez::met
