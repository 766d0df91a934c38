#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "files/data_file.hpp"
#include "files/monthly_table.hpp"
#include "files/series.hpp"
#include "numeric/absent_ring.hpp"

// The codes that stand in a series where a value was not measured: that of an absent ring (below
// `FEHL`) and that of a missing month (`YMIS`). A Measurement file has a field below -512 for an
// absent ring, most often -999, which its reader keeps as a width: -9.99 or -0.999 mm.

namespace kez {

/// Whether a value is the code of an absent ring as a Compact file holds it: below `FEHL`, and not
/// the missing-month code.
constexpr bool is_absent_ring_code(float value) {
  return is_below_fehl(value) && !is_missing(value);
}

/// Notes the absent-ring codes of a series read from a file that holds them as values, as all but
/// Measurement files and tables of columns or months do.
void note_absent_rings(Series& series);

/// Gives each field below -512 of widths read from a Measurement file the absent-ring code as a
/// Compact file would hold that field, -999 most often, in place of the width that the reader made
/// of it, and notes it as a code. The series keeps its unit, which still tells that its widths
/// came from such fields. A code that the series knows already stays as it is.
void give_absent_ring_codes(Series& series);

/// The absent-ring codes of the series that a program takes from Measurement fields, or writes
/// into a file that holds every code alike.
class AbsentRingCodes {
 public:
  /// For codes that are taken as absent and kept as they are.
  AbsentRingCodes() = default;

  /// For codes that are written into a file that holds each as `written_as`, as Compact holds
  /// -999. A code of another series than one of Measurement fields counts too when the file holds
  /// it as another number.
  explicit AbsentRingCodes(int written_as) : written_as_(written_as) {}

  /// Counts the codes of `series`, once its fields have been given their codes.
  void note(const Series& series);

  /// Says how many there were, and in how many series, once in the run; nothing when there was
  /// none.
  void say(const DataFile& file) const;

 private:
  std::optional<int> written_as_;
  int rings_ = 0;
  int series_ = 0;
  std::set<int> codes_;
};

/// What a program that computes with the codes as with measurements tells its user: which codes
/// entered the figures, in how many series, and the first of them.
class CodeWatch {
 public:
  /// Looks through the values of `series` in the years `used`, which enter the figures. A series
  /// that is read again counts once.
  void note(const DataFile& file, const Series& series, YearSpan used);

  /// The same for all its years.
  void note(const DataFile& file, const Series& series) { note(file, series, series.span()); }

  /// A line for each code that was found, once in the run; nothing when there was none.
  void say(const DataFile& file) const;

  /// Whether a code was found.
  bool found_codes() const {
    return !absent_rings_.series.empty() || !missing_months_.series.empty();
  }

 private:
  struct Holders {
    std::set<std::tuple<const DataFile*, std::string, int>> series;  ///< file, title, first year
    std::string first;                                               ///< as the user knows it
    std::set<int> codes;                                             ///< as the files have them

    void add(const DataFile& file, const Series& holder);
    std::string line(std::string_view codes_named, bool several) const;
  };

  Holders absent_rings_;
  Holders missing_months_;
};

}  // namespace kez
