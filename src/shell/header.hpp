#pragma once

#include <string>
#include <string_view>

#include "platform/clock.hpp"
#include "platform/text.hpp"

namespace kez {

inline constexpr std::string_view MESES = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";

/// Where `QSTAMP` begins in the title line of a data file.
inline constexpr int kStampColumn = 66;

/// The three capitals that name month 1 to 12.
constexpr std::string_view month_name(int month) {
  return columns(MESES, 3 * month - 2, 3 * month);
}

/// The header record: what heads the pages of a run's report and names its automatic files.
struct Header {
  Text<3> QJOB = "ZZZ";     ///< job identifier
  Text<3> QPRG = "KEZ";     ///< code of the chosen program
  Text<6> QVER = "  1.05";  ///< version
  char QSYS = 'U';          ///< system flag; 'U' puts automatic file names in lower case
  Text<6> QDAY;             ///< day count
  Text<22> QTIME;           ///< start of the run: "14:32  Sat 05 Mar 2005"
  Text<14> QSTAMP;          ///< the same for the titles of data files: "[05Mar05-1432]"
  Text<68> QLIB;            ///< library title

  /// Job and program, six characters: the start of every automatic file name.
  std::string stem() const { return QJOB.str() + QPRG.str(); }

  /// The whole record in its 128 columns.
  Text<128> QHDR() const;
};

/// The header of a run that starts `now`. A `library` that begins with a blank gives the title
/// KEZWORKS, one that begins with '@' KEZFIELD; any other is the title itself.
Header kezini(std::string_view library, const DateTime& now);

/// The day count of a date: days since Sunday 29 December 1985, negative before it.
int rdia(const DateTime& date);

}  // namespace kez
