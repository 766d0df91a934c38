/*
 * Runs the opening dialogue: it shows the rows, reads a code and repeats until a program is
 * chosen. Two added rows act as switches, for brightness and for the output mode, and lead back to
 * the menu. The choice reaches the caller in two ways, as the returned Selection and as the codes
 * entered in the header.
 */
#include "shell/menu.hpp"

#include <algorithm>
#include <vector>

#include "shell/prompts.hpp"
#include "shell/screen.hpp"

namespace kez {
namespace {

constexpr std::string_view kSwitchBrightness = "ZZZ";
constexpr std::string_view kSwitchOutput = "...";

std::vector<MenuRow> all_rows(std::span<const MenuRow> programs, const Header& header,
                              OutputMode mode) {
  // The programs come first, so the index of a chosen row is also its index in the caller's list.
  std::vector<MenuRow> rows(programs.begin(), programs.end());
  rows.push_back({" ZZZ  Switch brightness of screen"});
  rows.push_back({mode == OutputMode::laser ? " ...  Output: Prepare for Laser printer"
                                            : " ...  Output:  Columna carriage control"});
  const Text<128> record = header.QHDR();
  rows.push_back({formatted("(' (Day count ',A,'    KEZ version ',A,')')", columns(record, 20, 24),
                            columns(record, 9, 13))});
  return rows;
}

void show_menu(Console& console, std::span<const MenuRow> rows) {
  // Rows read down the left half, then down the right. Nine rows make 5 lines: row 0 stands beside
  // row 5, and row 4 beside a blank.
  const int lines = (length(rows) + 1) / 2;
  for (int line = 0; line < lines; ++line) {
    const MenuRow right = line + lines < length(rows) ? rows[line + lines] : MenuRow();
    console.write("(1X,A,2X,A)", columns(rows[line].text, 2, 39), columns(right.text, 2, 39));
  }
  panta(console, "*=", "Z_");
}

int ask_row(Console& console, std::span<const MenuRow> rows) {
  while (true) {
    const Text<3> QANS = geta<3>(console, "     Select the program to run");
    // geta returns capitals, so a row can be chosen only if its code has no small letters. When
    // two rows share a code, the first one wins.
    const auto row = std::ranges::find(rows, QANS.view(), &MenuRow::code);
    if (row != rows.end()) return static_cast<int>(row - rows.begin());
    if (column(QANS, 1) != '@') bell(console);
  }
}

/// The identifier begins the automatic file names, so it must not lead into another folder.
void ask_job(Console& console, Header& header) {
  while (true) {
    const std::string job = geta(console, "$Identify job (up to 3 letters)", 3);
    // An empty answer keeps the identifier that the header already has.
    if (column(job, 1) == ' ') return;
    if (job.find('/') == std::string::npos) {
      header.QJOB = job;
      return;
    }
    complain(console, "A job identifier cannot hold a /");
  }
}

}  // namespace

Selection choose_program(Console& console, Header& header, std::span<const MenuRow> programs) {
  console.write("(/13X,'KEZ_v2'/)");
  OutputMode mode = OutputMode::carriage_control;
  Brightness brightness;
  while (true) {
    // Rebuilt on each pass, because the text of the output row depends on the mode.
    const std::vector<MenuRow> rows = all_rows(programs, header, mode);
    show_menu(console, rows);
    const int chosen = ask_row(console, rows);
    const MenuRow& row = rows[chosen];
    if (row.code() == kSwitchBrightness) {
      brightness.kezzzz(console);
      continue;
    }

    header.QPRG = row.code();
    if (row.asks_job()) ask_job(console, header);
    console.write("(8X,63('-')/8X,63('-'))");
    if (row.asks_job()) console.write("(/61X,'Job ',A)", header.stem());
    // The output switch has put its own code in QPRG by now, but the next choice of a program
    // overwrites it before the function returns.
    if (row.code() != kSwitchOutput) return {chosen, mode};
    mode = mode == OutputMode::laser ? OutputMode::carriage_control : OutputMode::laser;
  }
}

}  // namespace kez
