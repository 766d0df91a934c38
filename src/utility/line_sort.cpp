// ORD: sorts the lines of a file by the text in some of their columns.

#include <algorithm>
#include <string>
#include <vector>

#include "files/format_detection.hpp"
#include "files/survey.hpp"
#include "shell/prompts.hpp"
#include "utility/programs.hpp"

namespace kez {
namespace {

constexpr int kMostLines = 255;
constexpr int kLineWidth = 80;

/// As much of the file as there is room for; the user is told of what is left out.
std::vector<std::string> read_lines(DataFile& file) {
  Console& console = file.console();
  std::vector<std::string> lines;
  int cut = 0;
  while (const auto line = file.read_line()) {
    if (length(lines) == kMostLines) {
      bell(console);
      console.write("(/' >> Number of lines over capacity')");
      break;
    }
    if (largo(*line) > kLineWidth) ++cut;
    lines.emplace_back(columns(*line, 1, kLineWidth));
  }
  if (cut > 0) console.write("(' >>',I4,' lines cut to',I3,' characters')", cut, kLineWidth);
  return lines;
}

}  // namespace

void kezord(Run& run) {
  Console& console = run.console;
  DataFile& input = run.files.arch(1, ExistingFile{"TO BE REORDERED"});
  DataFile& output = run.files.arch(6, NewFile{"REORDERED NEW FILE"});
  asomar(console, input);
  const int first = std::max(1, geti(console, "First column  <1>"));
  int last = geti(console, "Last  column <80>");
  if (last < 1 || last > kLineWidth) last = kLineWidth;

  std::vector<std::string> lines = read_lines(input);
  input.close();
  console.write("(/I8,' lines')", length(lines));
  const bool descending =
      ask_letter(console, "|Put in Ascending or Descending order  <A>/D") == 'D';
  ordlin(lines, first, last, descending ? SortOrder::descending : SortOrder::ascending);

  for (const std::string& line : lines) output.write_line(to_largo(line));
  output.close();
  console.write("(/T20,'New version ',A/T20,'with',I6,' lines')", output.shown_name(),
                length(lines));
}

}  // namespace kez
