#pragma once

#include <optional>
#include <vector>

#include "ringwidth/crossdating/master.hpp"
#include "ringwidth/crossdating/segment_check.hpp"
#include "shell/report.hpp"

namespace kez::zen {

/// How a dated series agrees with all the others.
struct Verdict {
  const DatedSeries* dated;
  YearSpan checked;                  ///< empty when no other series overlaps it
  std::vector<Segment> segments;     ///< of those years
  std::optional<float> correlation;  ///< over those years, when they are two or more

  const Series& series() const { return dated->detrended; }
};

/// The second pass: checks series against the master, and lists their potential problems.
class SeriesCheck {
 public:
  /// Begins the listing, Part 6 of the report.
  SeriesCheck(Console& console, const Options& options, const Master& master,
              const Series& dating_series, Pages& pages, Output& listing);

  Verdict check(const DatedSeries& dated, int number);

  /// The segments flagged so far.
  int NFLAG() const { return flagged_; }

  /// Ends the listing.
  void finish();

 private:
  void note_unchecked(YearSpan whole, YearSpan checked);
  void check_dating(const Series& others, const Series& series, Verdict& verdict);
  void list_flagged(const Series& series, const Segment& segment);
  void list_absent_rings(const DatedSeries& dated);

  Console& console_;
  const Options& options_;
  const Master& master_;
  const Series& dating_series_;
  Output& listing_;
  int flagged_ = 0;
  Text<8> IDSL;                 ///< the series of the last flagged segment
  int last_flagged_start_ = 0;  ///< and that segment's first year
};

}  // namespace kez::zen
