/*
 * Heads the pages of a report and appends other files to it. page counts each page as it heads it.
 * The copying routines recognise such headings by the word "Page" in columns 125 to 128, so the
 * formats in page, is_page_header and renumbered must change together.
 */
#include "shell/report.hpp"

namespace kez {
namespace {

constexpr int kLongestTitle = 80;
constexpr int kPageWidth = 132;

bool is_page_header(std::string_view line) {
  return columns(line, 125, 128) == "Page";
}

Text<kPageWidth> renumbered(Text<kPageWidth> header, int number) {
  // Page 1 has a blank as carriage control, so a report does not open with a page feed; later
  // pages have '1'.
  header.put(1, number == 1 ? ' ' : '1');
  header.put(129, formatted("(I4)", number));
  return header;
}

}  // namespace

void page(Pages& pages, std::string_view title, Output& report) {
  const Header& header = pages.header;
  title = columns(trimmed(title), 1, kLongestTitle);
  if (++pages.count == 1) {
    report.write("(' []  ',A,T79,'Run ',A,'  Program ',A,T101,A,T125,'Page',I4/' []')",
                 trimmed(header.QLIB), header.QJOB, header.QPRG, header.QTIME, pages.count);
    report.write("(' []  ',A,T109,'Version ',2A,T127,A)", title, header.QVER, header.QSYS,
                 header.QDAY);
  } else {
    report.write("('1',2X,A,T101,A,T125,'Page',I4)", title, header.QTIME, pages.count);
  }
  report.write("(1X,131('-'))");
}

void copy(TextFile& part, Output& report) {
  int unchanged = -1;
  copy(part, report, unchanged);
}

void copy(TextFile& part, Output& report, int& IPG) {
  // A report copied to itself would be read while it grows, so nothing is done.
  if (&part == &report) return;
  part.rewind();
  while (const auto line = part.read_line()) {
    if (IPG >= 0 && is_page_header(*line)) {
      // IPG is raised first: a caller that passes 0 gets page 1 next, and finds the last number
      // used in IPG afterwards.
      report.write_line(renumbered(*line, ++IPG));
    } else {
      report.write_line(to_largo(columns(*line, 1, kPageWidth)));
    }
  }
}

void copy_listing(TextFile& listing, Output& report) {
  if (&listing == &report) return;
  report.write_line("1");
  listing.rewind();
  while (const auto line = listing.read_line()) {
    // The added blank keeps the first character of the listing from acting as carriage control.
    report.write("(1X,A)", to_largo(columns(*line, 1, kPageWidth + 1)));
  }
}

}  // namespace kez
