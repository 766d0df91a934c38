#pragma once

#include <optional>
#include <string_view>

#include "files/series_lines.hpp"

// The Measurement and the Index format give each decade of a series a line that begins with the
// identifier and a year: the series' first year on its first line, then multiples of ten.

namespace kez {

inline constexpr int kDecade = 10;

/// The year with which the line after that of `year` begins.
constexpr int next_decade(int year) {
  return floor_to(year, kDecade) + kDecade;
}

/// What every data line begins with.
struct DecadeLabel {
  Text<8> identifier;
  int year = 0;
};

/// Whether a line reaches beyond the identifier; shorter ones mean nothing.
bool is_long_card(std::string_view line);

/// The next line that does.
std::optional<std::string_view> read_long_card(LineSource& file);

/// Goes through the lines of one series.
class DecadeReader {
 public:
  explicit DecadeReader(DataFile& file) : file_(file) {}

  /// The next line that `parse` makes a data line of; nothing at the end of the file. Other lines
  /// are shown as titles, and the 26th stops the run. The user is told of a year that is not the
  /// expected one, and of a series that the file ends within.
  template <class Line>
  std::optional<Line> next(std::optional<Line> (*parse)(std::string_view)) {
    while (const auto text = read_long_card(file_)) {
      if (auto line = parse(*text)) {
        note_label(*line);
        return line;
      }
      note_title(*text);
    }
    if (data_lines_ > 0) warn_cut_off(file_, series);
    return std::nullopt;
  }

  bool is_at_first_line() const { return data_lines_ == 1; }

  /// Gets its title and first year from the first data line, and its values from the caller.
  Series series;

 private:
  void note_label(const DecadeLabel& label);
  void note_title(std::string_view line);

  DataFile& file_;
  int data_lines_ = 0;
  int title_lines_ = 0;
  int expected_year_ = 0;
};

}  // namespace kez
