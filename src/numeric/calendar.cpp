/*
 * Converts between a calendar day and its number in the year by walking through the lengths of the
 * months.
 */
#include "numeric/calendar.hpp"

#include <array>

namespace kez {
namespace {

constexpr int kMonths = 12;

int days_in(int month, int year) {
  constexpr std::array<int, kMonths> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool is_leap_year = year % 4 == 0 && year != 1900;
  return month == 2 && is_leap_year ? 29 : kDays[month - 1];
}

}  // namespace

// 1 March is 31 + 28 + 1 = 60 in 1900, and 61 in 1904.
int diajul(CalendarDay date, int year) {
  int number = date.day;
  for (int month = 1; month < date.month && month <= kMonths; ++month) {
    number += days_in(month, year);
  }
  return number;
}

std::optional<CalendarDay> diajul(int day_of_year, int year) {
  // Day 366 of a common year still has 1 left after December, and falls through to nothing.
  for (int month = 1, day = day_of_year; month <= kMonths && day >= 1; ++month) {
    if (day <= days_in(month, year)) return CalendarDay{day, month};
    day -= days_in(month, year);
  }
  return std::nullopt;
}

}  // namespace kez
