/*
 * Turns a report or a plain text into a file for a laser printer. prtfil writes the page setup,
 * then picks one of two converters by the margin. Both draw their lines from Source, which cuts
 * them to the printer's width and counts the cuts, and both drive Progress, which shows the user
 * how far the work is.
 */
#include "shell/printer_file.hpp"

#include <optional>
#include <string>

#include "platform/text.hpp"

namespace kez {
namespace {

constexpr int kLongestLine = 133;
constexpr int kLinesPerNotice = 200;
constexpr char kFormFeed = '\f';
constexpr std::string_view kReset = "\033E";

/// Counts lines, and shows the count now and then.
class Progress {
 public:
  explicit Progress(Console& console) : console_(console) {}

  void advance() {
    if (++count_ % kLinesPerNotice == 0) show();
  }
  void show() { console_.write("(I8,' lines')", count_); }

 private:
  Console& console_;
  int count_ = 1;
};

/// Orientation, pitch, point size, lines per inch, margins, fixed spacing and text length.
void set_up(const PageLayout& layout, Output& printer) {
  if (layout.orientation == Orientation::landscape) {
    printer.write("(2A)", kReset, "\033&l1O\033&k2S\033(s7V\033&l12D\033&a8L\033(s0P");
  } else {
    printer.write("(4A)", kReset, "\033&l0O\033(s20H\033(s5V",
                  layout.spacing == Spacing::twofold ? "\033&l8D" : "\033&l16D",
                  "\033&a0L\033&a141M\033(s0P\033&l160F");
  }
}

/// The lines of the source as the printer takes them, and how many of them were cut for it.
class Source {
 public:
  explicit Source(TextFile& file) : file_(file) {}

  std::optional<std::string_view> next_line() {
    const auto line = file_.read_line();
    if (!line) return std::nullopt;
    // Measured before the cut, since afterwards every line would fit.
    if (largo(*line) > kLongestLine) ++cut_;
    return to_largo(columns(*line, 1, kLongestLine));
  }

  int cut() const { return cut_; }

 private:
  TextFile& file_;
  int cut_ = 0;
};

void convert_report(Source& source, Output& printer, Progress& progress) {
  // Reads one line ahead, because a line that begins with '+' has to be joined to the one before
  // it. The current line is a view still in use after that read, so its text must outlast the
  // reading of the next.
  for (auto next = source.next_line(); next;) {
    const std::string_view line = *next;
    next = source.next_line();
    progress.advance();
    if (line.front() == '0') {
      // The slash makes the empty line that '0' asks for, and 1X puts a blank in place of the
      // control character.
      printer.write("(/1X,A)", line.substr(1));
    } else if (line.front() == '1') {
      printer.write("(2A)", kFormFeed, line.substr(1));
    } else if (next && next->front() == '+') {
      // The carriage return takes the printer back to the left edge without a line feed, so the
      // second text prints over the first. Its '+' becomes a blank to keep the columns aligned.
      printer.write("(2A,1X,A)", line, '\r', next->substr(1));
      next = source.next_line();
    } else {
      printer.write_line(line);
    }
  }
}

void convert_text(Source& source, int margin, Output& printer, Progress& progress) {
  // The margin must not be negative here; prtfil calls this only for 1 and above. With a margin of
  // 5 the text starts in column 7, after the blank from 1X and 5 more.
  const std::string indent(margin, ' ');
  while (const auto line = source.next_line()) {
    if (line == ".P" || line == "<FF>") {
      printer.write("(A)", kFormFeed);
    } else {
      progress.advance();
      printer.write("(1X,2A)", indent, *line);
    }
  }
}

}  // namespace

int prtfil(Console& console, TextFile& source, TextFile& printer_file, std::string_view shown_name,
           const PageLayout& QPAGE) {
  // The source may have been read or written before, so it is taken from its start.
  source.rewind();
  set_up(QPAGE, printer_file);
  Progress progress(console);
  Source lines(source);
  if (QPAGE.margin < 1) {
    convert_report(lines, printer_file, progress);
  } else {
    convert_text(lines, QPAGE.margin, printer_file, progress);
  }
  // The closing reset keeps this page setup from affecting what is printed next.
  printer_file.write_line(kReset);
  printer_file.close();
  progress.show();
  console.write("(' File for LASER PRINTER is ',A)", shown_name);
  return lines.cut();
}

std::string cut_lines_message(int lines, std::string_view printer_file) {
  return "Lines cut at column " + std::to_string(kLongestLine) + " in " +
         std::string(printer_file) + ": " + std::to_string(lines);
}

}  // namespace kez
