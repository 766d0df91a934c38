#include "files/row_format.hpp"

#include "shell/prompts.hpp"

namespace kez {

RowFormat::RowFormat(Console& console, std::string_view prompt) {
  while (true) {
    const Text<40> typed = geta<40>(console, prompt);
    if (is_blank(columns(typed, 1, 2))) return;
    const auto format = BuiltFormat::parse(trimmed(typed));
    if (format && suits(*format, 0.0F)) {
      format_ = format;
      return;
    }
    complain(console, "Give a format for real numbers, such as (4X,3F9.3)");
  }
}

ReadOutcome RowFormat::read_row(LineSource& table, std::span<float> row) const {
  return format_ ? read(table, *format_, row) : read_list(table, row);
}

}  // namespace kez
