/*
 * Reads a series by a format typed at the console, giving up at the first answer or step that
 * yields nothing usable.
 */
#include "files/user_format.hpp"

#include <string>

#include "shell/prompts.hpp"

namespace kez {

std::optional<Series> read_by_user_format(DataFile& file) {
  Console& console = file.console();
  console.write("(T40,'<CR> if no more data to read')");
  const std::string typed = geta(console, "FORMAT for reading file (with parentheses)", 40);
  if (typed.empty()) return std::nullopt;
  const int count = geti(console, "Number of values to read");
  if (count < 1) return std::nullopt;

  const auto format = BuiltFormat::parse(typed);
  // The count is tested before the vector is made, so a huge number typed by mistake takes no
  // memory and gets the message below.
  if (format && count < kImpossibleYears) {
    Series series = {.first_year = 1, .values = std::vector<float>(count)};
    if (read(file, *format, series.values) == ReadOutcome::done) return series;
  }
  complain(console, formatted("('Sbr DATOL: Format error or less than',I6,' data')", count));
  return std::nullopt;
}

}  // namespace kez
