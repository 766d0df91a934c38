#pragma once

#include <span>
#include <string_view>

#include "platform/console.hpp"
#include "shell/header.hpp"

namespace kez {

/// A row of the menu: "?AGE  Tree growth by age". The '?' marks a program that writes a report,
/// and so asks for a job identifier.
struct MenuRow {
  Text<39> text;

  bool asks_job() const { return column(text, 1) == '?'; }
  std::string_view code() const { return columns(text, 2, 4); }
};

/// What becomes of the report at the end of the run.
enum class OutputMode { carriage_control, laser };

struct Selection {
  int program;       ///< index of its row
  OutputMode QMODE;  ///< what becomes of the report
};

/// Shows the banner, then the menu until the user has chosen one of the programs. Enters its code,
/// and the job identifier if it wants one, in the header.
Selection choose_program(Console& console, Header& header, std::span<const MenuRow> programs);

}  // namespace kez
