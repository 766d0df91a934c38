/*
 * Builds the header record of a run from the clock and the library name. rdia counts days from a
 * Sunday, and kezini takes the weekday from that count. QHDR joins the fields into one record,
 * which the menu reads back by column number.
 */
#include "shell/header.hpp"

#include <array>
#include <numeric>

#include "platform/format_writer.hpp"

namespace kez {
namespace {

constexpr std::string_view DIA = "SunMonTueWedThuFriSat";
constexpr std::array NDM = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr DateTime kEpoch = {.year = 1985, .month = 12, .day = 29};

/// The leap years from year 1 to `year`. Of the centuries, the count takes every tenth.
int leap_years_through(int year) {
  return year / 4 - year / 100 + year / 1000;
}

int days_since_year_one(const DateTime& date) {
  // The leap day of the current year counts only from March on. In 2024, 29 February is day 31 +
  // 29 = 60 and 1 March is 1 + 59 + 1 = 61.
  const int leap_days = leap_years_through(date.month > 2 ? date.year : date.year - 1);
  const int in_past_months = std::accumulate(NDM.begin(), NDM.begin() + (date.month - 1), 0);
  return 365 * (date.year - 1) + leap_days + in_past_months + date.day;
}

std::string two_digits(int number) {
  return formatted("(2I1)", number / 10 % 10, number % 10);
}

std::string_view library_title(std::string_view library) {
  if (column(library, 1) == ' ') return "KEZWORKS";
  return column(library, 1) == '@' ? "KEZFIELD" : library;
}

}  // namespace

Text<128> Header::QHDR() const {
  // The day count stands in columns 19 to 24 and the version in 7 to 12; moving a field also means
  // changing the columns that all_rows cuts out.
  return formatted("(4A,T19,4A)", QJOB, QPRG, QVER, QSYS, QDAY, QTIME, QSTAMP, QLIB);
}

Header kezini(std::string_view library, const DateTime& now) {
  const int day_count = rdia(now);
  // Day 0 is a Sunday, like the first name in DIA. The floored remainder stays within 0 to 6 for
  // earlier dates too: day -1 gives 6, "Sat".
  const std::string_view weekday = DIA.substr(3 * floor_mod(day_count, 7), 3);
  const std::string_view capitals = month_name(now.month);
  const std::string month = capitals.front() + capn(capitals.substr(1));
  const std::string day = two_digits(now.day);
  const std::string hour = two_digits(now.hour);
  const std::string minute = two_digits(now.minute);
  // QJOB and QPRG keep their defaults here until choose_program enters the user's choice.
  return {
      .QDAY = formatted("(I6)", day_count),
      .QTIME = formatted("(A,':',A,2X,A,2(1X,A),I5)", hour, minute, weekday, day, month, now.year),
      .QSTAMP = formatted("('[',3A,'-',2A,']')", day, month, two_digits(now.year), hour, minute),
      .QLIB = library_title(library),
  };
}

int rdia(const DateTime& date) {
  return days_since_year_one(date) - days_since_year_one(kEpoch);
}

}  // namespace kez
