#pragma once

#include <string>
#include <string_view>

#include "files/run.hpp"
#include "files/series.hpp"
#include "ringwidth/chronology/options.hpp"
#include "shell/report.hpp"

namespace kez::crn {

enum class Version { standard, residual };

constexpr std::string_view name_of(Version version) {
  return version == Version::standard ? "Standard" : "Residual";
}

/// A finished chronology, with the number of series in each year.
struct Chronology {
  Version version;
  Mean mean;
  Series series;
};

/// What names a run of CRN in its report and its files.
struct Heading {
  std::string data_file;
  std::string title;
  Mean mean;  ///< that the chronologies get, which may not be the one asked for
};

/// The report and the data files of CRN. Its routines are called in the order of the report.
class Outputs {
 public:
  /// Opens the files that the options ask for, and writes the title page. A stop before `finish`
  /// leaves nothing of the files of the chronologies.
  Outputs(Run& run, const Options& options, Heading heading);

  Output& report() { return report_; }

  // The lines of the statistics table.
  void describe_measurements(int number, const Series& series);
  void describe_detrended(const Series& series, std::string_view label);
  void describe_stabilised(const Series& series);
  void describe_residuals(const Series& series, int order);

  /// Plots and saves one step in the detrending of a series, as far as the options ask.
  void record(const Series& series, const Step& step);

  /// Writes a chronology to its file and its line to the statistics table. Its identifier begins
  /// with the first three characters of `site`.
  void save(Chronology chronology, const Text<3>& site);

  /// Ends the report with the plots and the tables of the chronologies, whose files are complete.
  void finish(std::span<const Chronology> chronologies);

 private:
  void write_title_page();
  Text<132> statistics_of(const Series& series, const Text<14>& name);

  Console& console_;
  const Options& options_;
  Heading heading_;
  Pages pages_;
  DataFile& report_;
  DataFile& standard_file_;
  DataFile& residual_file_;
  DataFile* curves_file_;
  DataFile* indices_file_;
  TextFile plots_;
};

}  // namespace kez::crn
