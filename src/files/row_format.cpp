/*
 * Asks how the rows of a table are to be read, reads them to the end, and points out the first
 * line where cells may have shifted. While rows are read, a wrapper around the table remembers the
 * lines each attempt used; these go to the check, as a row or as lines passed over, and are then
 * forgotten. The check keeps only the first row's shape and the first broken line, and speaks once
 * the table is finished.
 */
#include "files/row_format.hpp"

#include <algorithm>
#include <numeric>
#include <string>

#include "shell/prompts.hpp"

namespace kez {
namespace {

/// The items of a line as a read without a format sees them, numbers or not.
int cells(std::string_view line) {
  // A run of separators counts as one, so `4.1, ,5.0` holds two cells and an emptied cell shows as
  // a lower count.
  int count = 0;
  bool in_cell = false;
  for (const char character : line) {
    const bool separates = character == ' ' || character == ',' || character == '\t';
    if (!separates && !in_cell) ++count;
    in_cell = !separates;
  }
  return count;
}

bool begins_with_number(std::string_view line) {
  float number = 0;
  SingleLine source(line);
  return ListReader(source).get(number);
}

/// Hands on the lines of a table, and keeps those that the row being read has taken.
class RowLines final : public LineSource {
 public:
  RowLines(LineSource& table, int lines_before) : table_(table), first_(lines_before + 1) {}

  std::optional<std::string_view> read_line() override {
    const auto line = table_.read_line();
    if (line) taken_.push_back(*line);
    return line;
  }

  std::span<const std::string_view> taken() const { return taken_; }
  int first() const { return first_; }

  void next_row() {
    first_ += length(taken_);
    taken_.clear();
  }

 private:
  LineSource& table_;
  int first_;
  std::vector<std::string_view> taken_;
};

}  // namespace

void RowCheck::note_row(std::span<const std::string_view> lines, int first_line, int width) {
  std::vector<int> shape;
  int first_filled = -1;
  for (int index = 0; index < length(lines); ++index) {
    const int count = cells(lines[index]);
    if (count == 0) continue;
    if (first_filled < 0) first_filled = index;
    shape.push_back(count);
  }
  if (first_row_.empty()) first_row_ = shape;
  // With a width of 5, two lines of three cells leave one unread, which the comparison of shapes
  // cannot show when the first row is itself like that. A row on a single line may have more cells
  // than are taken.
  const bool leaves_cells = shape.size() > 1 && std::reduce(shape.begin(), shape.end()) > width;
  if ((shape != first_row_ || leaves_cells) && !first_broken_) {
    first_broken_ = first_line + std::max(first_filled, 0);
  }
}

void RowCheck::note_passed_over(std::span<const std::string_view> lines, int first_line) {
  const auto data = std::ranges::find_if(lines, begins_with_number);
  if (data != lines.end() && !first_broken_) {
    first_broken_ = first_line + static_cast<int>(data - lines.begin());
  }
}

void RowCheck::say(const DataFile& table) const {
  if (!first_broken_) return;
  table.warn_once("Line " + std::to_string(*first_broken_) + " of " + table.shown_name() +
                  " does not give a whole row; a missing value needs a number");
}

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

std::vector<std::vector<float>> RowFormat::read_rows(DataFile& table, int width,
                                                     int lines_before) const {
  std::vector<std::vector<float>> rows;
  std::vector<float> row(width);
  RowLines lines(table, lines_before);
  RowCheck check;
  // The end is tested only after the body, so lines taken by a last row that the end of the table
  // cuts short still reach the check as passed over.
  for (ReadOutcome outcome = ReadOutcome::done; outcome != ReadOutcome::end; lines.next_row()) {
    outcome = read_row(lines, row);
    if (outcome != ReadOutcome::done) {
      check.note_passed_over(lines.taken(), lines.first());
    } else {
      rows.push_back(row);
      if (!format_) check.note_row(lines.taken(), lines.first(), width);
    }
  }
  check.say(table);
  return rows;
}

}  // namespace kez
