/*
 * Writes placed lines and rules on the screen, and switches its settings. panta serves both
 * purposes: a blank text sends the mode to set_terminal, any other text is laid out by it.
 * Brightness uses the first way and remembers the setting for its next call.
 */
#include "shell/screen.hpp"

#include <algorithm>
#include <string>

#include "platform/text.hpp"

namespace kez {
namespace {

constexpr int kLineWidth = 79;  ///< after the blank in column 1

void set_terminal(Console& console, std::string_view mode) {
  if (mode == "CP") console.write_line(" \x1b[?5l");
  if (mode == "CN") console.write_line(" \x1b[?5h");
  if (mode == "I0") console.write_line(" \x1b[0m\x1b[22m");
  if (mode == "I1") {
    console.write_line(" \x1b[0m\x1b[1m");
    console.note_attributes_changed();
  }
}

std::string rule_of(std::string_view pattern) {
  std::string rule;
  while (length(rule) < kLineWidth) rule += pattern;
  return ' ' + rule.substr(0, kLineWidth);
}

std::string spaced_out(std::string_view words) {
  std::string spaced;
  for (const char letter : words) spaced += {letter, ' '};
  return spaced;
}

}  // namespace

void panta(Console& console, std::string_view text, std::string_view mode) {
  if (is_blank(text)) {
    set_terminal(console, mode);
    return;
  }
  const auto asks = [mode](char letter) { return is_one_of(letter, mode); };
  // The text is known not to be blank here, so a first character to start from exists.
  const std::string_view words = trimmed(text).substr(text.find_first_not_of(' '));
  const int spare = kLineWidth + 1 - length(words);
  // Twenty characters leave 80 - 20 = 60 spare, so 30 blanks come first and the words fill columns
  // 31 to 50. Words too long for the line still get one blank.
  int indent = std::max(1, spare / 2);
  if (asks('L')) indent = 1;
  if (asks('R')) indent = std::max(1, spare);

  if (asks('B')) console.write_line(" \x1b[2J\x1b[H");
  if (column(mode, 1) == '|' && column(mode, 2) != 'B') console.write("(1X)");
  // A rule takes precedence over spaced letters and repeats the text with its own blanks.
  if (asks('Z')) {
    console.write_line(rule_of(text));
  } else if (asks('D')) {
    // Spacing doubles the length, so the line starts up to 20 columns further left, but never
    // without a leading blank.
    console.write("(2A)", std::string(std::max(1, indent - 20), ' '), spaced_out(words));
  } else {
    console.write("(2A)", std::string(indent, ' '), words);
  }
  if (column(mode, 2) == '|') console.write("(1X)");
}

void Brightness::kezzzz(Console& console) {
  panta(console, " ", setting_);
  setting_ = setting_ == "I1" ? "I0" : "I1";
}

}  // namespace kez
