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

std::optional<std::string_view> next_line(TextFile& source) {
  const auto line = source.read_line();
  if (!line) return std::nullopt;
  return to_largo(columns(*line, 1, kLongestLine));
}

void convert_report(TextFile& source, Output& printer, Progress& progress) {
  for (auto next = next_line(source); next;) {
    const std::string_view line = *next;
    next = next_line(source);
    progress.advance();
    if (line.front() == '0') {
      printer.write("(/1X,A)", line.substr(1));
    } else if (line.front() == '1') {
      printer.write("(2A)", kFormFeed, line.substr(1));
    } else if (next && next->front() == '+') {
      printer.write("(2A,1X,A)", line, '\r', next->substr(1));
      next = next_line(source);
    } else {
      printer.write_line(line);
    }
  }
}

void convert_text(TextFile& source, int margin, Output& printer, Progress& progress) {
  const std::string indent(margin, ' ');
  while (const auto line = next_line(source)) {
    if (line == ".P" || line == "<FF>") {
      printer.write("(A)", kFormFeed);
    } else {
      progress.advance();
      printer.write("(1X,2A)", indent, *line);
    }
  }
}

}  // namespace

void prtfil(Console& console, TextFile& source, TextFile& printer_file, std::string_view shown_name,
            const PageLayout& QPAGE) {
  source.rewind();
  set_up(QPAGE, printer_file);
  Progress progress(console);
  if (QPAGE.margin < 1) {
    convert_report(source, printer_file, progress);
  } else {
    convert_text(source, QPAGE.margin, printer_file, progress);
  }
  printer_file.write_line(kReset);
  printer_file.close();
  progress.show();
  console.write("(' File for LASER PRINTER is ',A)", shown_name);
}

}  // namespace kez
