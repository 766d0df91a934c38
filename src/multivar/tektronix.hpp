#pragma once

#include <string>
#include <string_view>

#include "platform/console.hpp"

namespace kez::tektronix {

/// A place on the screen: x from 0 (left) to 1023, y from 0 (bottom) to 780. Nothing is clamped.
struct Point {
  float x;
  float y;
};

/// The four bytes that name a point, whose fractions are cut off: high y, low y, high x, low x.
std::string cordxy(Point point);

enum class Mode { graphics, text };

/// Draws on a Tektronix 4010/4014 terminal by sending raw bytes to the console. Begin after an
/// answer, when the console owes no line end.
class Terminal {
 public:
  explicit Terminal(Console& console) : console_(console) {}

  /// Switches the terminal between graphics and text.
  void gtxg(Mode mode);

  /// Clears the screen, and selects solid lines and the largest characters.
  void grapre();

  void move_to(Point point);
  void draw_to(Point point);

  /// Erases the rectangle that has these opposite corners.
  void gborra(Point corner, Point opposite);

  /// Draws its outline.
  void gmarco(Point corner, Point opposite);

  /// Erases a line of text and writes it anew. The hundreds of `code` are the size, from 1 to the
  /// largest, 4; up to 100 the size stays. Its last two digits are the line, counted from the top
  /// if the code is positive and otherwise from the bottom.
  void gtext(std::string_view text, int code);

  /// Writes a year of up to four characters under the foot of a tick. A move must follow.
  void ticdat(int year, Point foot);

 private:
  void begin_text(Point start);

  template <class... Parts>
  void send(const Parts&... parts) {
    std::string bytes;
    ((bytes += parts), ...);
    console_.send(bytes);
  }

  Console& console_;
};

}  // namespace kez::tektronix
