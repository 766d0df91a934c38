#pragma once

#include <string_view>

#include "platform/text_file.hpp"
#include "shell/header.hpp"

// A report has lines of 132 columns. Column 1 is the carriage control: blank for the next line,
// '1' for a new page, '0' for an empty line first, '+' to print over the line before.

namespace kez {

/// The pages of a report so far.
struct Pages {
  const Header& header;
  int count = 0;
};

/// Heads the next page with at most 80 characters of `title`. Page 1 gets the full title block.
void page(Pages& pages, std::string_view title, Output& report);

/// Appends all lines of `part` to the report, without trailing blanks and cut to 132 columns.
void copy(TextFile& part, Output& report);

/// The same, and the page headers among the lines are numbered on from page `IPG`, which counts
/// them. A negative count leaves their numbers as they are.
void copy(TextFile& part, Output& report, int& IPG);

/// Appends a listing that has no carriage control, on a new page.
void copy_listing(TextFile& listing, Output& report);

}  // namespace kez
