#pragma once

#include <optional>
#include <string_view>

#include "files/series_lines.hpp"

// The Measurement and the Index format give each decade of a series a line that begins with the
// identifier and a year: the series' first year on its first line, then multiples of ten.

namespace kez {

inline constexpr int kDecade = 10;

/// The columns of the identifier and the year of a Measurement line, after which its fields begin.
inline constexpr int kLabelColumns = 12;

/// Earlier years take the last column of a Measurement line's identifier for their sign.
inline constexpr int kEarliestShortYear = -999;

/// The year with which the line after that of `year` begins.
constexpr int next_decade(int year) {
  return floor_to(year, kDecade) + kDecade;
}

/// What every data line begins with.
struct DecadeLabel {
  Text<8> identifier;
  int year = 0;
};

/// Whether a line goes on with the series of the line before it: the same identifier, and the
/// next decade.
bool continues(const DecadeLabel& line, const DecadeLabel& previous);

/// Whether the identifier or the year of a line holds a letter of two bytes in UTF-8 (a leading
/// byte from C2 to DF, then one from 80 to BF), which moves every column after it.
bool has_letters_of_two_bytes(std::string_view line);

/// Whether a line reaches beyond the identifier; shorter ones mean nothing.
bool is_long_card(std::string_view line);

/// The next line that does.
std::optional<std::string_view> read_long_card(LineSource& file);

/// Goes through the lines of one series.
class DecadeReader {
 public:
  explicit DecadeReader(DataFile& file) : file_(file) {}

  /// The next line that `parse` makes a data line of; nothing at the end of the file, or at a line
  /// that does not continue the series. That line is left to begin the next series, and the user
  /// is told where the series was divided. A line whose label, as `label_of` reads it, continues
  /// the series but whose values do not read is passed over, and the user is told. Other lines
  /// are shown as titles, and the 26th stops the run. The user is told of a series that the file
  /// ends within, and of identifiers in letters of two bytes.
  template <class Line>
  std::optional<Line> next(std::optional<Line> (*parse)(std::string_view),
                           std::optional<DecadeLabel> (*label_of)(std::string_view) = nullptr) {
    for (std::size_t start = file_.position(); const auto text = read_card(file_);
         start = file_.position()) {
      if (!is_long_card(*text)) continue;
      if (auto line = parse(*text)) {
        note_letters_of_two_bytes(*text, start);
        if (data_lines_ > 0 && !continues(*line, previous_)) {
          divide_before(*line, start);
          return std::nullopt;
        }
        note_label(*line);
        line_start_ = start;
        return line;
      }
      if (label_of != nullptr && data_lines_ > 0) {
        if (const auto label = label_of(*text); label && continues(*label, previous_)) {
          warn_unread(file_, series);
          continue;
        }
      }
      note_title(*text);
    }
    if (data_lines_ > 0) warn_cut_off(file_, series);
    return std::nullopt;
  }

  bool is_at_first_line() const { return data_lines_ == 1; }

  /// Where the line that `next` gave last begins.
  std::size_t line_start() const { return line_start_; }

  /// Whether the series ended at a line that does not continue it, which begins the next.
  bool is_divided() const { return divided_; }

  /// Gets its title and first year from the first data line, and its values from the caller.
  Series series;

 private:
  void note_label(const DecadeLabel& label);
  void note_title(std::string_view line);
  void divide_before(const DecadeLabel& label, std::size_t start);
  void note_letters_of_two_bytes(std::string_view line, std::size_t start);

  DataFile& file_;
  int data_lines_ = 0;
  int title_lines_ = 0;
  DecadeLabel previous_;
  std::size_t line_start_ = 0;
  bool divided_ = false;
};

}  // namespace kez
