/*
 * Builds one series by trying each line after the title as numbers: lines that read add their
 * widths, and the others count as text towards a limit that covers the whole series.
 */
#include "files/accurite.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "files/series_lines.hpp"
#include "platform/stop.hpp"

namespace kez {
namespace {

constexpr int kMostTextLines = 25;
constexpr float kEndValue = 999;

/// Adds the widths of a line that begins with `year`; true when the series ends among them.
bool add_widths(Series& series, int year, std::span<const float> widths) {
  for (const float width : widths) {
    // The first year moves on with each width passed over at the start: 0, 0, 12 on a line for
    // 1900 give a series from 1902 that begins with 0.12. Later zeros are kept, so that the years
    // stay in step.
    if (series.values.empty()) series.first_year = year++;
    if (std::abs(width - kEndValue) < 0.00001F) return true;
    if (width > 0 || !series.values.empty()) series.values.push_back(width * 0.01F);
  }
  return false;
}

}  // namespace

std::optional<Series> trrac(DataFile& file) {
  Series series = {.title = std::string(trimmed(read_card(file).value_or("")))};
  int text_lines = 0;
  while (const auto line = read_card(file)) {
    int ignored = 0;
    int year = 0;
    std::array<float, 10> widths{};
    if (read_list(*line, ignored, year, widths) == ReadOutcome::done) {
      if (add_widths(series, std::min(year, kImpossibleYears), widths)) return series;
    } else {
      file.show_on_console("(' Text line:'/1X,A)", Text<80>(*line));
      if (++text_lines > kMostTextLines) fail(">> SBR TRRAC:  Text over 25 lines");
    }
  }
  if (!series.values.empty()) warn_cut_off(file, series);
  return std::nullopt;
}

}  // namespace kez
