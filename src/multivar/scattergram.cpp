/*
 * Builds a scattergram as a page of characters in memory and prints it when it is complete. scatgm
 * first turns away data that cannot be scaled, then makes an Axis for each variable and hands both
 * to a Grid. The Grid is filled in a fixed order, margin, points, axes, because points and axes go
 * only into blank places and so whatever comes first stays. Points that hit taken places are
 * marked and listed on the side, and that list follows the plot and its caption. fit_scatter
 * supplies the caption's figures and also serves kezsca for its summary on the screen.
 */
#include "multivar/scattergram.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "shell/prompts.hpp"

namespace kez {
namespace {

constexpr int kFewestPoints = 3;
constexpr int kMostPoints = 2048;
constexpr int kListedUnasked = 3;
constexpr int kLines = 112;
constexpr int kWidth = 132;
constexpr int kFrameColumn = 4;
// A symbol is three characters wide and ends in its point's column, so the lowest X fills columns
// 4 to 6 and does not reach the margin.
constexpr int kFirstPointColumn = 6;
// One less than the width, because the last column of each line is kept for the letter of a
// coincidence.
constexpr int kLastPointColumn = 131;

std::string_view used_part(std::string_view text, int longest = 80) {
  return to_largo(columns(text, 1, longest));
}

/// The range of one variable, divided into equal steps.
struct Axis {
  // There is one step fewer than there are places, so that both the lowest and the highest value
  // have a place of their own. The values must not be empty.
  Axis(std::span<const float> values, int steps)
      : low(std::ranges::min(values)),
        high(std::ranges::max(values)),
        step((high - low) / static_cast<float>(steps)) {}

  // Rounds to the nearest step, and needs a step other than 0, which scatgm checks first. With a
  // low of 0 and a step of 0.1, 3.14 is 31 steps up, in column 37.
  int steps_to(float value) const { return nint((value - low) / step); }
  // A variable that only touches zero gets no line through it.
  bool crosses_zero() const { return high * low < 0; }
  std::array<float, 3> scale() const { return {low, (high + low) * 0.5F, high}; }

  float low;
  float high;
  float step;
};

/// The letters that mark coincidences.
class Marks {
 public:
  /// The next of a to z and A to Z, round and round.
  char simbol() {
    if (JASC == 'z') return JASC = 'A';
    if (JASC == 'Z') return JASC = 'a';
    return ++JASC;
  }

 private:
  // Starts one before the first letter, so that the first call steps onto it.
  char JASC = 'a' - 1;  ///< the letter given last
};

/// The characters of the plot, line 1 at the top, and what is known of the points that coincide.
class Grid {
 public:
  Grid(Axis x, Axis y) : x_(x), y_(y) {}

  void label_left_margin(std::string_view identifier, std::string_view label) {
    constexpr int kLongestIdentifier = 52;
    identifier = used_part(identifier, kLongestIdentifier);
    label = used_part(label);
    write_down(1, 62 - length(identifier), identifier, 2);
    write_down(2, 65 - length(label) / 2, label);

    const auto digits = [](float value) { return qfill(formatted("(F12.3)", value)); };
    const auto [low, middle, high] = y_.scale();
    write_down(3, 1, digits(high));
    write_down(3, 60 - length(digits(middle)), digits(middle));
    // The low figure ends on the last line, level with the lowest points, as the high one starts
    // on the first.
    write_down(3, kLines + 1 - length(digits(low)), digits(low));
  }

  void place(float x, float y, const Text<3>& symbol) {
    const int line = line_of(y);
    bool counted = false;
    for (int at = column_of(x) - 2; const char character : symbol.view()) {
      // The character must be tried first, since the call also writes it. Characters that meet
      // blanks are still put when others of the symbol are hidden, and a symbol counts once
      // however many are hidden.
      if (!put_if_blank(line, at, character) && character != ' ' && !counted) {
        note_coincidence(line, at, symbol);
        counted = true;
      }
      ++at;
    }
  }

  /// The frame and the lines through zero go behind the points.
  void draw_axes() {
    if (y_.crosses_zero()) {
      const int line = line_of(0);
      // Goes in before the frame, whose colon would otherwise take this place.
      put_if_blank(line, kFrameColumn, '0');
      for (int at = kFrameColumn + 1; at <= kWidth; ++at) put_if_blank(line, at, '.');
    }
    for (int line = 1; line <= kLines; ++line) {
      put_if_blank(line, kFrameColumn, ':');
      if (x_.crosses_zero()) put_if_blank(line, column_of(0), '.');
    }
  }

  void print(Output& report) const {
    report.write("(1X,A/4X,2(':',63X),':')", column_marks_);
    for (const auto& line : lines_) report.write("(1X,A)", to_largo(line));
    report.write("(4X,2(':',63('.')),':')");

    const auto scale = x_.scale();
    Text<kWidth> values = formatted("(T60,F12.3,T121,F12.3)", scale[1], scale[2]);
    values.put(kFrameColumn, qfill(formatted("(F12.3)", scale[0])));
    report.write("(/1X,A)", values);
  }

  void report_coincidences(Console& console, Output& report) {
    static constexpr Format kCount = "(/I8,' symbol pairs coincide')";
    report.write(kCount, coincidences_);
    // Without a list only plain points were hidden, and the count alone is reported.
    if (!listing_) return;
    if (coincidences_ > kListedUnasked) {
      console.write(kCount, coincidences_);
      if (!ask_default_no(console, "List them on the scattergram?  Y/<N>")) return;
    }
    copy(*listing_, report);
  }

 private:
  int column_of(float x) const {
    return std::clamp(x_.steps_to(x) + kFirstPointColumn, kFrameColumn + 1, kLastPointColumn);
  }
  int line_of(float y) const { return std::clamp(kLines - y_.steps_to(y), 1, kLines); }

  bool put_if_blank(int line, int at, char character) {
    const bool blank = column(lines_[line - 1], at) == ' ';
    if (blank) lines_[line - 1].put(at, character);
    return blank;
  }

  void write_down(int at, int line, std::string_view text, int spacing = 1) {
    for (const char character : text) {
      lines_[line - 1].put(at, character);
      line += spacing;
    }
  }

  void note_coincidence(int line, int at, const Text<3>& symbol) {
    Text<kWidth>& row = lines_[line - 1];
    // Relies on this column being blank until a letter is put there. The dots of draw_axes reach
    // it too, so they must come after all the points or they would be taken for letters.
    if (column(row, kWidth) == ' ') row.put(kWidth, marks_.simbol());
    const char line_mark = column(row, kWidth);
    if (column(column_marks_, at) == ' ') column_marks_.put(at, line_mark);
    ++coincidences_;

    if (symbol == kPlainPoint) return;
    if (!listing_) listing_.emplace();
    listing_->write(
        "(/9X,'At X=',I3,' [',A,'], Y=',I3,' [',A,'], Symbol [',A,'] belongs where [',A,"
        "'] is found')",
        at, column(column_marks_, at), kLines + 1 - line, line_mark, to_largo(symbol),
        columns(row, at, at + largo(symbol) - 1));
  }

  Axis x_;
  Axis y_;
  std::array<Text<kWidth>, kLines> lines_;
  Text<kWidth> column_marks_;
  Marks marks_;
  int coincidences_ = 0;
  std::optional<TextFile> listing_;
};

void write_caption(Console& console, const Scattergram& plot, Output& report) {
  const auto [r, line] = fit_scatter(console, plot.x, plot.y);
  console.write("(I8,' values, Correlation',F7.3,' Slope',F9.3,' Intercept',F9.3)", length(plot.x),
                r, line.slope, line.intercept);
  report.write(
      "(/1X,A,4X,A//1X,A,T62,I7,' values  Correlation',F7.3,'  Slope',F9.3,'  Intercept',F9.3)",
      used_part(plot.x_label), used_part(plot.x_identifier), used_part(plot.title), length(plot.x),
      r, line.slope, line.intercept);
}

}  // namespace

SimpleRegression fit_scatter(Console& console, std::span<const float> x, std::span<const float> y) {
  SimpleRegression fit = regression(console, x, y);
  // Written as a negation so that a correlation that is not a number also gives a line of 0. The
  // correlation itself is returned as it is.
  if (!(std::abs(static_cast<double>(fit.correlation)) > 0.01)) fit.line = {};
  return fit;
}

void scatgm(Console& console, const Scattergram& plot, Pages& pages, Output& report) {
  const int points = length(plot.x);
  if (points < kFewestPoints || points > kMostPoints) {
    bell(console);
    console.write("(' N =',I8,' cannot plot')", points);
    return;
  }
  const Axis x(plot.x, kLastPointColumn - kFirstPointColumn);
  const Axis y(plot.y, kLines - 1);
  // Must come before any point is placed, because Axis divides by the step.
  if (x.step == 0 || y.step == 0) {
    bell(console);
    console.write("(' Cannot plot - one array is invariate')");
    return;
  }

  Grid grid(x, y);
  grid.label_left_margin(plot.y_identifier, plot.y_label);
  for (int i = 0; i < points; ++i) grid.place(plot.x[i], plot.y[i], plot.symbols[i]);
  grid.draw_axes();

  // The page is begun only after both checks, so a refused plot leaves the report untouched.
  page(pages, "S C A T T E R G R A M", report);
  grid.print(report);
  write_caption(console, plot, report);
  grid.report_coincidences(console, report);
}

}  // namespace kez
