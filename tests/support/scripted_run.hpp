#pragma once

#include "files/run.hpp"
#include "support/scripted_console.hpp"

namespace kez::test {

inline constexpr DateTime kFixedTime = {2005, 3, 5, 14, 32, 7};

/// A run within the test's own process, at a fixed time and with its answers given beforehand.
struct ScriptedRun {
  explicit ScriptedRun(const Lines& answers = {}) : console(answers) {}

  /// A file in a slot that holds `text` in a format already settled; nothing is asked.
  DataFile& data(const std::string& text, DataFormat format, int slot = 1) {
    TextFile lines;
    lines.write("(A,$)", text);
    DataFile& file = run.files.arch(slot, Scratch{});
    file.read_instead(std::move(lines));
    file.QFMT = format;
    return file;
  }

  ScriptedConsole console;
  Run run{console, kezini(" ", kFixedTime)};
};

/// All lines of a file, from its start.
inline Lines lines_of(TextFile& file) {
  Lines lines;
  file.rewind();
  while (const auto line = file.read_line()) lines.emplace_back(*line);
  return lines;
}

}  // namespace kez::test
