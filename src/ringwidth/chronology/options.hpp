#pragma once

#include "platform/console.hpp"
#include "platform/years.hpp"
#include "ringwidth/chronology/detrending.hpp"

namespace kez::crn {

enum class Stabilised : char { nothing = 'N', each_series = 'E', chronologies = 'C', both = 'B' };
enum class Mean : char { robust = 'R', arithmetic = 'A' };
enum class SavedAs : char { nothing = 'N', compact = 'C', measurement = 'M' };
enum class ChronologyFormat : char { compact = 'C', index = 'I' };

/// What the option menu of CRN sets, with its start values.
struct Options {
  Detrending detrending;

  Stabilised QVS = Stabilised::nothing;  ///< whose variance is stabilised
  int rigidity = 0;                      ///< of the spline for that, as `varsta` takes it

  Mean QRA = Mean::robust;         ///< how the indices of a year are averaged into the chronologies
  SavedAs QSV = SavedAs::nothing;  ///< the curves and indices of every series

  bool QPL = false;  ///< whether the means of periods are plotted
  int plot_period = 10;

  bool QCV = false;  ///< whether the chronologies are also listed vertically

  ChronologyFormat QCF = ChronologyFormat::compact;  ///< of the files of the chronologies
  bool Q2 = false;  ///< whether each chronology gets a file of its own

  bool stabilises(Stabilised what) const { return QVS == what || QVS == Stabilised::both; }
};

/// Shows the option menu until the user proceeds. `window` is the year window of the data.
Options ask_options(Console& console, YearSpan window);

}  // namespace kez::crn
