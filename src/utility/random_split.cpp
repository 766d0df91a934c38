// SPL: divides the lines of a file at random between two new files.

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/spreadsheet.hpp"
#include "numeric/noise.hpp"
#include "numeric/sorting.hpp"
#include "numeric/sums.hpp"
#include "shell/prompts.hpp"
#include "utility/programs.hpp"

namespace kez {
namespace {

constexpr int kUsualLineLength = 120;
constexpr int kLongestLine = 512;

/// A random number for each line. Those that reach the threshold send their lines to file A.
struct Lottery {
  float proportion = 0;
  std::vector<float> draws;
  float threshold = 0;
  bool displayed = false;
};

/// Counts the lines of a file, and leaves it rewound.
int qctl(TextFile& file) {
  return qnlin(file).lines;
}

// Replaces the last character and adds none, so DATA.TXT becomes DATA.TXA. The name must hold at
// least one character, for `back` needs it.
std::string with_last_letter(std::string_view name, char letter) {
  std::string changed(to_largo(name));
  changed.back() = letter;
  return changed;
}

float ask_proportion(Console& console, int lines) {
  while (true) {
    console.write("(I8,' lines in file')", lines);
    const float proportion = getr(console, "First file decimal proportion (for example .75)");
    if (proportion > 0 && proportion < 1) return proportion;
    bell(console);
    console.write("(' Give number between 0. and 1. exclusive')");
  }
}

/// The least of the `count` largest draws; beyond every draw when `count` is 0.
float threshold_for(std::vector<float> draws, int count) {
  // With no line for A there is no draw at `count` - 1, and a limit above every draw sends all
  // lines to B.
  if (count == 0) return std::numeric_limits<float>::max();
  rank(draws);
  return draws[count - 1];
}

Lottery ask_lottery(Console& console, int lines) {
  while (true) {
    const float proportion = ask_proportion(console, lines);
    int seed = geti(console, "Random seed (large odd integer)");
    // 0.75 of 11 lines is 8.25, so A is to get 8 and B 3. A small proportion can still round to 0,
    // as 0.01 of 11 does, hence the warning below.
    const int share = std::min(lines, nint(static_cast<float>(lines) * proportion));
    console.write("(/' To file A',I5,' data,'/' to file B',I5,' data')", share, lines - share);
    if (share == 0 || share == lines) console.write("(' One file will have no lines!')");
    const char answer = ask_letter(console, "Is this OK?  <Y>/N/Display distrib");
    if (answer == 'N') continue;
    std::vector<float> draws = azara(lines, seed);
    const float threshold = threshold_for(draws, share);
    return {proportion, std::move(draws), threshold, answer == 'D'};
  }
}

/// Returns the number of lines that went to `a`.
int deal(DataFile& input, const Lottery& lottery, int line_length, Output& a, Output& b) {
  Console& console = input.console();
  int dealt_to_a = 0;
  int cut = 0;
  // The draws set the number of turns, one for each counted line, so what is dealt agrees with the
  // total that `kezspl` reports.
  for (const float draw : lottery.draws) {
    const std::string_view line = input.read_line().value_or("");
    // A draw equal to the threshold counts for A, so the lines are counted as they are dealt and
    // not taken from the planned share.
    const bool to_a = draw >= lottery.threshold;
    if (to_a) ++dealt_to_a;
    if (largo(line) > line_length) ++cut;
    if (lottery.displayed) console.write_line(to_a ? " A_" : " _B");
    (to_a ? a : b).write_line(to_largo(columns(line, 1, line_length)));
  }
  if (cut > 0) console.write("(' >>',I8,' lines cut to',I4,' characters')", cut, line_length);
  return dealt_to_a;
}

}  // namespace

void kezspl(Run& run) {
  Console& console = run.console;
  console.write("(/' Text lines in a file will be split at random')");
  DataFile& input = run.files.arch(1, ExistingFile{"FILE TO BE SPLIT"});
  const int lines = qctl(input);
  std::string name = geta(console, "$|NEW FILE  <CR>: same with A & B");
  if (name.empty()) name = input.name();
  // An answer of 600 becomes 512, and one below 1 becomes 120 in the next step.
  int line_length =
      std::min(geti(console, "|Length of lines in file  <120> (Max 512)"), kLongestLine);
  if (line_length < 1) line_length = kUsualLineLength;
  DataFile& a = run.files.arch(2, NamedFile{with_last_letter(name, 'A')});
  DataFile& b = run.files.arch(3, NamedFile{with_last_letter(name, 'B')});

  const Lottery lottery = ask_lottery(console, lines);
  const int to_a = deal(input, lottery, line_length, a, b);
  a.close();
  b.close();
  // Desired is what was asked for, actual what rounding to whole lines has left: 8 of 11 lines for
  // 0.75 show as 75.000 and 72.727.
  console.write(
      "(/' Original file:',T22,A/' New files:',T22,A/T22,A"
      "/F9.3,' desired percent'/F9.3,' actual percent'"
      "/I9,' to file A'/I9,' to file B'/I9,' total')",
      input.shown_name(), a.shown_name(), b.shown_name(), lottery.proportion * 100,
      percent_of(static_cast<float>(to_a), static_cast<float>(lines)), to_a, lines - to_a, lines);
}

}  // namespace kez
