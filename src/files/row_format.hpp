#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "files/data_file.hpp"
#include "platform/console.hpp"
#include "platform/format_reader.hpp"

namespace kez {

/// Watches whether the lines of a table give whole rows, and tells the user of the first that does
/// not: a cell left empty moves the cells after it, which the numbers alone do not show.
///
/// A row is whole when its lines hold as many cells, line by line, as those of the first row, and a
/// row that runs over several lines takes every cell of its last one. Blank lines hold no cells. A
/// line that begins with a number and gives no row is a row passed over; any other line that gives
/// none is a heading.
class RowCheck {
 public:
  /// A row of `width` numbers taken from these lines, the first of which is `first_line` (from 1).
  void note_row(std::span<const std::string_view> lines, int first_line, int width);

  /// Lines that gave no row.
  void note_passed_over(std::span<const std::string_view> lines, int first_line);

  /// Shows, once in a run, which line was the first that did not give a whole row, if one did not.
  void say(const DataFile& table) const;

 private:
  std::vector<int> first_row_;  ///< the cells on each line of the first row
  std::optional<int> first_broken_;
};

/// How the user wants the rows of a table of real numbers to be read: by a format, or without one.
class RowFormat {
 public:
  /// Asks until the answer is a format for real numbers, or begins with two blanks for none.
  RowFormat(Console& console, std::string_view prompt);

  /// Reads rows of `width` numbers to the end of the table, passing over the records that do not
  /// read, after `lines_before` lines that were read already. Tells, as `RowCheck` does, where the
  /// lines do not give whole rows; by a format, which takes its own columns, only of rows passed
  /// over.
  std::vector<std::vector<float>> read_rows(DataFile& table, int width, int lines_before = 0) const;

 private:
  [[nodiscard]] ReadOutcome read_row(LineSource& table, std::span<float> row) const;

  std::optional<BuiltFormat> format_;
};

}  // namespace kez
