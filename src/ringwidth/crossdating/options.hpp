#pragma once

#include <string>

#include "platform/console.hpp"
#include "platform/text.hpp"

namespace kez::zen {

enum class CriticalSource { table, user };
enum class MasterFormat : char { compact = 'C', measurement = 'M', columns = 'V', not_saved = 'N' };

/// The correlation that a segment of this length must exceed at the 99% confidence level.
float crit99(int segment_length);

/// What the option menu of ZEN sets, with its start values.
struct Options {
  Text<40> title;

  int NSPL = 32;      ///< rigidity of the filtering spline in years; 0 for no spline
  bool QAUTO = true;  ///< whether persistence is removed by an autoregressive model
  bool QLOG = true;   ///< whether the series are transformed to logarithms

  int NSEG = 50;  ///< length of the segments, at least 2
  int NLAG = 25;  ///< years between their starts, from 1 to half their length

  float CRITR = crit99(NSEG);                    ///< a segment must correlate above this
  CriticalSource QCRIT = CriticalSource::table;  ///< whether `CRITR` follows `NSEG`

  float OUTHI = 3.0F;   ///< outlier limits, in standard deviations from the mean of the year
  float OUTLO = -4.5F;  ///< the lower one

  MasterFormat QMAST = MasterFormat::not_saved;  ///< the file of the master dating series
  bool QLIST = false;  ///< whether the measurements are listed with the problems of each series

  Text<9> QPARTS;       ///< holds the digits of the report's parts to print
  bool QDELAY = false;  ///< whether those are asked for again at the end

  bool has_title() const { return !is_blank(columns(title, 1, 2)); }
  bool prints(int part) const { return is_one_of(static_cast<char>('0' + part), QPARTS); }
};

/// Asks for the title of the run, and shows the option menu until the user proceeds.
Options qzen(Console& console, bool has_undated_file);

/// Asks, at the end of the run, which parts of the report to print.
Text<9> qzenp(Console& console);

}  // namespace kez::zen
