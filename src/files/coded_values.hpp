#pragma once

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

/// Whether a value of `series`, read from `file`, is the code of an absent ring.
bool is_absent_ring_code(const DataFile& file, const Series& series, float value);

/// Fields below -512 of Measurement files that were taken as absent rings.
class AbsentFields {
 public:
  /// Gives each such field of `series`, read from `file`, the absent-ring code as a Compact file
  /// would hold that field, -999 most often, and counts it.
  void take(const DataFile& file, Series& series);

  /// Says how many there were, and in how many series, once in the run; nothing when there was
  /// none.
  void say(const DataFile& file) const;

 private:
  int fields_ = 0;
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

  /// A line for each code that was found, once in the run; nothing when there was none. Returns
  /// whether there was one.
  bool say(const DataFile& file) const;

 private:
  struct Holders {
    std::set<std::tuple<const DataFile*, std::string, int>> series;  ///< file, title, first year
    std::string first;                                               ///< as the user knows it
    std::set<int> codes;                                             ///< as the files have them

    void add(const DataFile& file, const Series& holder);
    std::string line(std::string_view code) const;
  };

  Holders absent_rings_;
  Holders missing_months_;
};

}  // namespace kez
