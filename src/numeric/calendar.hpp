#pragma once

#include <optional>

// Every fourth year is a leap year here, except 1900.

namespace kez {

struct CalendarDay {
  int day = 1;
  int month = 1;  ///< 1 to 12

  bool operator==(const CalendarDay&) const = default;
};

/// The number of a day within its year, from 1.
int diajul(CalendarDay date, int year);

/// The day that has this number; nothing when the year has no such day.
std::optional<CalendarDay> diajul(int day_of_year, int year);

}  // namespace kez
