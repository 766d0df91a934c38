#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/console.hpp"
#include "platform/format_reader.hpp"

namespace kez {

/// How the user wants the rows of a table of real numbers to be read: by a format, or without one.
class RowFormat {
 public:
  /// Asks until the answer is a format for real numbers, or begins with two blanks for none.
  RowFormat(Console& console, std::string_view prompt);

  [[nodiscard]] ReadOutcome read_row(LineSource& table, std::span<float> row) const;

 private:
  std::optional<BuiltFormat> format_;
};

}  // namespace kez
