#pragma once

#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "files/data_file.hpp"
#include "files/series.hpp"
#include "numeric/missing_values.hpp"

// The codes that stand in a series where a value was not measured: that of an absent ring (below
// `FEHL`) and that of a missing month (`YMIS`). A Measurement file has a field of -999 for an
// absent ring, which its reader keeps as -9.99 or -0.999 mm.

namespace kez {

/// Whether a value of a series from `file` is the code of an absent ring.
bool is_absent_ring(const DataFile& file, float value);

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

    void add(const DataFile& file, const Series& holder);
    std::string line(std::string_view code) const;
  };

  Holders absent_rings_;
  Holders missing_months_;
};

}  // namespace kez
