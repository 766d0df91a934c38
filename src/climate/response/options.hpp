#pragma once

#include "climate/response/inputs.hpp"

namespace kez::res {

/// The months that are taken from each climate file, counted back from the latest. Month 0 is
/// December of the year before the growth, and month -11 its January.
struct Window {
  int latest = 0;
  int months = 0;
  bool as_seasons = false;  ///< whether they are labelled by number instead of by name

  int earliest() const { return latest - months + 1; }
  bool reaches_previous_year() const { return months > latest; }
};

/// The month of the calendar, 1 to 12, that a month of a window falls on.
constexpr int calendar_month(int month) {
  return floor_mod(month - 1, 12) + 1;
}

struct Options {
  YearSpan years;  ///< at least two; the inputs also cover what their variables need before them
  int prior_years = 0;
  Window window;
  float percent_retained = 0;  ///< of the predictors' variance; 0 or less for the PVP rule
  float t_cutoff = 1;
  bool saves = true;
  bool prints_details = true;
};

/// Asks for the options and writes them in the report. Stops the run when too few years remain.
Options ask_options(Console& console, const Inputs& inputs, Output& report);

}  // namespace kez::res
