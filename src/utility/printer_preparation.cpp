// PRT: prepares any listing for a laser printer.

#include <algorithm>

#include "shell/printer_file.hpp"
#include "shell/prompts.hpp"
#include "utility/programs.hpp"

namespace kez {
namespace {

constexpr int kPageWidth = 132;

/// Column 1 is hardly carriage control when it starts a page once in so many lines.
constexpr int kFewLinesPerPage = 20;

struct Listing {
  int lines = 0;
  int longest = 0;
  int page_breaks = 0;
};

// The default differs with the orientation: landscape is single unless 2 is answered, portrait
// double unless 1 is. The margin is left for `kezprt` to fill in, since it depends on the text.
PageLayout ask_page_layout(Console& console) {
  if (ask_letter(console, "PAGE ORIENTATION        <P> Portrait   L  Landscape") == 'L') {
    const char spacing = ask_letter(console, "LANDSCAPE line spacing  <1> Single     2  Double");
    return {Orientation::landscape, spacing == '2' ? Spacing::twofold : Spacing::single};
  }
  const char spacing = ask_letter(console, "PORTRAIT line spacing    1  Single    <2> Double");
  return {Orientation::portrait, spacing == '1' ? Spacing::single : Spacing::twofold};
}

Listing measure(TextFile& file) {
  Listing listing;
  while (const auto line = file.read_line()) {
    ++listing.lines;
    // One column more than the page holds is looked at, so a longer line shows as 133 instead of
    // passing for one that just fits.
    listing.longest = std::max(listing.longest, largo(columns(*line, 1, kPageWidth + 1)));
    if (line->starts_with('1')) ++listing.page_breaks;
  }
  return listing;
}

/// Asks only when the text is narrow or would break the page too often.
int choose_margin(Console& console, const Listing& listing) {
  // A longest line of 80 gives 26. One of 133 gives -1 / 2, which is 0 in integers, so the result
  // is not negative.
  const int centring = (kPageWidth - listing.longest) / 2;
  // Three breaks in 60 lines are often, as 3 * 20 reaches 60; two are not. Multiplying instead of
  // dividing means that a listing of no lines needs no case of its own.
  const bool breaks_often = listing.page_breaks * kFewLinesPerPage >= listing.lines;
  if (centring <= 1 && !breaks_often) return 0;
  if (centring > 1) console.write("(I8,' spaces in left margin to center text')", centring);
  if (breaks_often) console.write("(' >> One space is recommended to avoid too many pages')");
  console.write("(' 0: Center text on page;  Negative for no margin ')");
  while (true) {
    const int margin = geti(console, "Number of spaces in left margin");
    // Zero takes the centring margin, a negative number becomes no margin, and 132 or more is
    // refused and asked for again.
    if (margin < kPageWidth) return margin == 0 ? centring : std::max(margin, 0);
    complain(console, "That margin leaves no room on the page");
  }
}

}  // namespace

void kezprt(Run& run) {
  Console& console = run.console;
  console.write("(/' For printers that do not recognize carriage control in column 1')");
  DataFile& source = run.files.arch(1, ExistingFile{"PREPARE FILE"});
  PageLayout QPAGE = ask_page_layout(console);
  const Listing listing = measure(source);
  console.write("(/I8,' lines'/I8,' characters in longest line'/I8,' page breaks')", listing.lines,
                listing.longest, listing.page_breaks);
  QPAGE.margin = choose_margin(console, listing);
  DataFile& printer_file = run.files.arch(2, AutomaticName{".FIL"});
  const int cut = prtfil(console, source, printer_file, printer_file.shown_name(), QPAGE);
  if (cut > 0) run.files.warn_once(cut_lines_message(cut, printer_file.shown_name()));
}

}  // namespace kez
