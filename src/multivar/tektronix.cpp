/*
 * Turns drawing requests into the control bytes of a Tektronix terminal. Every position passes
 * through cordxy, and move_to and draw_to differ only in the BEL that makes the stroke visible.
 * The current position and the mode live in the terminal, not here, so the order of calls decides
 * what is drawn.
 */
#include "multivar/tektronix.hpp"

#include <algorithm>
#include <cstdlib>

#include "platform/numbers.hpp"

namespace kez::tektronix {
namespace {

constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char BEL = 0x07;
constexpr char FF = 0x0C;
constexpr char CAN = 0x18;
constexpr char ESC = 0x1B;
constexpr char GS = 0x1D;
constexpr char US = 0x1F;
constexpr char GA = 0x60;

}  // namespace

// Splits each coordinate into two parts of five bits; 500, 300 gives the bytes 41, 108, 47 and 84.
// The different offsets tell the parts apart, which holds only from 0 to 1023.
std::string cordxy(Point point) {
  const int x = integer_part(point.x);
  const int y = integer_part(point.y);
  return {static_cast<char>(32 + y / 32), static_cast<char>(96 + y % 32),
          static_cast<char>(32 + x / 32), static_cast<char>(64 + x % 32)};
}

void Terminal::gtxg(Mode mode) {
  if (mode == Mode::graphics) {
    send(ESC, "\\L", ESC, "[?50l", GS);
  } else {
    send(CAN, ESC, "[?50h", ESC, "\\U");
  }
}

void Terminal::grapre() {
  send(ESC, "\\L", GS, ESC, FF, ESC, GA, ESC, '8');
}

void Terminal::move_to(Point point) {
  send(GS, cordxy(point));
}

void Terminal::draw_to(Point point) {
  send(GS, BEL, cordxy(point));
}

void Terminal::gborra(Point corner, Point opposite) {
  send(GS, ESC, 'x', ESC, STX, cordxy(corner), cordxy(opposite), ESC, "\\r", ESC, GA, ESC, ETX);
}

void Terminal::gmarco(Point corner, Point opposite) {
  send(ESC, GA);
  move_to(corner);
  for (const Point next :
       {corner, Point{opposite.x, corner.y}, opposite, Point{corner.x, opposite.y}, corner}) {
    draw_to(next);
  }
}

void Terminal::gtext(std::string_view text, int code) {
  constexpr int kLargestSize = 4;
  const int size = std::min(std::abs(code) / 100, kLargestSize);
  const int line = std::abs(code) % 100;
  if (std::abs(code) > 100) send(ESC, static_cast<char>('<' - size));

  const auto y = static_cast<float>(code >= 1 ? 780 - 24 * line : 24 * line + 8);
  const Point start = {40, y};
  gborra({1, y - 6}, {1022, y + 16});
  begin_text(start);
  send(text);
  move_to(start);
}

void Terminal::ticdat(int year, Point foot) {
  send(ESC, '9');
  begin_text({std::clamp(foot.x - 16, 0.0F, 970.0F), foot.y - 20});
  const std::string label = formatted("(I4)", year);
  // A year too wide for four characters comes out as asterisks and is left off.
  if (!label.starts_with('*')) send(label);
}

void Terminal::begin_text(Point start) {
  move_to(start);
  move_to(start);
  send(US);
}

}  // namespace kez::tektronix
