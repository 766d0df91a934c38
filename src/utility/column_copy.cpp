// COL: copies chosen spans of columns from every line of a file.

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "files/format_detection.hpp"
#include "shell/prompts.hpp"
#include "utility/programs.hpp"

namespace kez {
namespace {

constexpr int kPageWidth = 1024;
constexpr int kMostSegments = 8;

// Columns count from 1 and both ends are included: 5 to 9 is 5 wide.
struct Segment {
  int first;
  int last;

  int width() const { return last - first + 1; }
};

int total_width(std::span<const Segment> segments) {
  int total = 0;
  for (const Segment& segment : segments) total += segment.width();
  return total;
}

/// The number, the first and the last column of each segment.
std::vector<std::tuple<int, int, int>> numbered(std::span<const Segment> segments) {
  std::vector<std::tuple<int, int, int>> list;
  for (const auto [first, last] : segments) list.emplace_back(length(list) + 1, first, last);
  return list;
}

int ask_column(Console& console, std::string_view prompt) {
  while (true) {
    const int number = geti(console, prompt);
    // Zero and negative numbers pass, because the callers give them a meaning of their own.
    if (number <= kPageWidth) return number;
    complain(console, formatted("('The last possible column is',I5)", kPageWidth));
  }
}

/// Nothing when the user wants no more.
std::optional<Segment> ask_segment(DataFile& source, std::span<const Segment> so_far) {
  Console& console = source.console();
  while (true) {
    console.write("(//' **** Segment',I3,' **** (Give negative number to see beginning of file)')",
                  length(so_far) + 1);
    console.write(
        "(/' To date',I5,' columns will be copied (max',I5,'):'/(I40,' From column',I5,' to',I5))",
        total_width(so_far), kPageWidth, numbered(so_far));
    const int first = ask_column(console, "First column to take from original file");
    // geti turns an empty answer into 0, so pressing the return key alone ends the list.
    if (first == 0) return std::nullopt;
    if (first > 0) {
      const int last = ask_column(console, "Last  column to take from original file");
      // A last column of 0 means up to column 1024. One before the first is raised to it: 10 and 4
      // copy column 10 alone.
      return Segment{first, last == 0 ? kPageWidth : std::max(first, last)};
    }
    // A negative first column shows the file, and then the same segment is asked for again.
    asomar(console, source);
  }
}

std::vector<Segment> propose_segments(DataFile& source) {
  Console& console = source.console();
  console.write(
      "(/' Choose spans of columns from 1 to',I5,' to copy'"
      "/' these may be in any order, up to',I3,' segments'"
      "/' respond with <CR> if no more segments')",
      kPageWidth, kMostSegments);
  std::vector<Segment> segments;
  while (length(segments) < kMostSegments) {
    const auto segment = ask_segment(source, segments);
    if (!segment) break;
    segments.push_back(*segment);
    // Stopping as soon as the width is reached means that only the last segment can go beyond it;
    // ask_segments relies on this.
    if (total_width(segments) >= kPageWidth) {
      console.write("(/' **** Maximum page width reached ****')");
      break;
    }
  }
  return segments;
}

std::vector<Segment> ask_segments(DataFile& source) {
  Console& console = source.console();
  std::vector<Segment> segments;
  do {
    // A refused list is dropped whole, and the choice starts again from the first segment.
    segments = propose_segments(source);
    console.write(
        "(1X,80('*')/I5,' columns to be copied (max',I5,'):'/(I40,' From column',I5,' to',I5))",
        total_width(segments), kPageWidth, numbered(segments));
  } while (!ask_default_yes(console, "Is this OK?  <Y>/N"));
  // Segments 1 to 1000 and 1 to 100 make 1100 columns; without the last, 1000 remain. One removal
  // is enough, and it never empties the list, since a single segment is at most 1024 wide.
  if (total_width(segments) > kPageWidth) {
    segments.pop_back();
    source.warn("The last segment does not fit and is left out");
  }
  return segments;
}

std::string cut_out(std::string_view line, std::span<const Segment> segments, int indent) {
  std::string copy(indent, ' ');
  for (const Segment& segment : segments) {
    const std::string_view text = columns(line, segment.first, segment.last);
    // A line that ends inside or before a segment is filled with blanks, so later segments keep
    // their columns. From a line of 8 characters, segment 5 to 10 takes 4 and adds 2 blanks.
    copy.append(text).append(segment.width() - length(text), ' ');
  }
  return copy;
}

}  // namespace

// Asks for both files, the segments and the starting column, then copies line by line. The loop
// does not rewind the source, so it needs asomar to leave the file at its first line.
void kezcol(Run& run) {
  Console& console = run.console;
  DataFile& source = run.files.arch(1, ExistingFile{"ORIGINAL"});
  const bool carriage_control =
      ask_letter(console, "New file:  <L> plain list   F  carriage control in column 1") == 'F';
  DataFile& output = run.files.arch(
      2, NewFile{carriage_control ? "NEW FILE with carriage control" : "NEW LIST FILE",
                 carriage_control});
  asomar(console, source);
  const std::vector<Segment> segments = ask_segments(source);
  // An empty, zero or negative answer becomes column 1. Starting in column 5 puts 4 blanks before
  // each line.
  const int start = std::max(1, ask_column(console, "Start in what column in new file <1>"));

  int lines = 0;
  for (; const auto line = source.read_line(); ++lines) {
    output.write_line(to_largo(cut_out(*line, segments, start - 1)));
  }
  // The file is closed before the user is told its name and number of lines.
  output.close();
  console.write("(I9,' lines in file ',A/)", lines, output.shown_name());
}

}  // namespace kez
