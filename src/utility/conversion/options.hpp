#pragma once

#include <optional>
#include <string_view>

#include "platform/console.hpp"
#include "platform/text.hpp"

namespace kez::conversion {

/// What the new file is to be, by the letters of the menu.
enum class Target : char {
  compact = 'C',
  hundredths = 'M',
  thousandths = '3',
  index = 'I',
  from_spreadsheet = 'S',
  year_value = '2',
  value_year = 'V',
  monthly = 'T',
  split_months = 'K',
  join_months = 'W',
  publication = 'P',
  user = 'X',
};

enum class Taken : char { all = 'A', selected = 'S' };
enum class FirstOperation : char { multiply = 'M', add = 'A' };
enum class SplineResult : char { none = 'N', curve = 'S', indices = 'I' };
enum class Degrees : char { unchanged = 'N', fahrenheit = 'F', celsius = 'C' };

/// A first and a last year, either of which is 0 when it sets no limit.
struct YearLimits {
  int first = 0;
  int last = 0;
};

/// The settings of the option menu, in its order, and of the questions that follow it.
struct Options {
  /// Every series, or those that the user takes.
  Taken QSL = Taken::all;
  bool QT = false;  ///< stamp the title with the time of the run
  YearLimits JYT;   ///< the years to keep
  int NYI = 0;      ///< the least length of a series
  YearLimits JYI;   ///< the years that a series must cover
  int IYA = 0;      ///< added to the years
  float XF = 1;     ///< multiplies the values
  float AF = 0;     ///< added to the values
  bool Q3 = false;  ///< write the sample counts as a series too
  /// The spline itself, or the indices from it.
  SplineResult QSP = SplineResult::none;
  float ZSP = 0;     ///< the spline's wavelength
  bool QAR = false;  ///< keep the autoregressive residuals
  bool QN = false;   ///< standardise
  bool QSK = false;  ///< remove skewness and kurtosis
  /// The scale that temperatures are converted to.
  Degrees QFC = Degrees::unchanged;
  bool QDF = false;     ///< give each series a file of its own
  Text<3> QXT = "DAT";  ///< the extension of those files

  /// The one of `XF` and `AF` that comes first, when both are set.
  FirstOperation Q4 = FirstOperation::add;
  std::optional<BuiltFormat> user_format;  ///< of target X
  int decimals = 0;                        ///< of target V
};

Target ask_target(Console& console);

/// Holds the option menu, and then asks for the order of operations and the user format if they
/// are needed. `stamp` is the time stamp that option 2 offers.
Options ask_options(Console& console, Target target, std::string_view stamp);

/// The decimals of target V, from 0 to 8.
int ask_decimals(Console& console);

/// Tells of every option that has changed the series.
void summarize(Console& console, const Options& options, std::string_view stamp);

}  // namespace kez::conversion
