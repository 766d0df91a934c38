#pragma once

#include <string>
#include <string_view>

#include "platform/console.hpp"
#include "platform/text_file.hpp"

namespace kez {

enum class Orientation { portrait, landscape };
enum class Spacing { single, twofold };

/// How the printer sets the page. Landscape pages have one spacing only.
struct PageLayout {
  Orientation orientation = Orientation::portrait;
  Spacing spacing = Spacing::single;

  /// Below 1, the source is a report whose column 1 is carriage control. Otherwise it is plain
  /// text, to be indented so far, in which a line ".P" or "<FF>" starts a new page.
  int margin = 0;
};

/// Writes all of `source` as a file for a PCL laser printer, and closes that file. Only when it is
/// complete is the user told so, by the name `shown_name`. The printer takes 133 columns; returns
/// how many lines lost more than blanks beyond them.
int prtfil(Console& console, TextFile& source, TextFile& printer_file, std::string_view shown_name,
           const PageLayout& QPAGE);

/// What a ">>" line says of the lines that `prtfil` cut.
std::string cut_lines_message(int lines, std::string_view printer_file);

}  // namespace kez
