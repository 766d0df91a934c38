/*
 * Compares the exact control bytes sent to a Tektronix terminal with strings put together by hand.
 * Drawings go to a Terminal on a scripted console, whose screen text is the byte stream.
 */
#include "multivar/tektronix.hpp"

#include <gtest/gtest.h>

#include "support/scripted_console.hpp"

namespace kez::tektronix {
namespace {

template <class Drawing>
std::string bytes_of(Drawing drawing) {
  test::ScriptedConsole console;
  Terminal terminal(console);
  drawing(terminal);
  return console.screen();
}

// \035 enters graph mode, in which the first address moves without drawing, and \037 goes back to
// text. The move is expected twice.
std::string text_at(Point start) {
  return "\035" + cordxy(start) + "\035" + cordxy(start) + "\037";
}

TEST(Tektronix, AddressesHaveTenBitsAndNoFraction) {
  EXPECT_EQ(cordxy({0, 0}), "\x20\x60\x20\x40");
  // Each coordinate is split into two groups of five bits, y before x. Here 780 = 24 * 32 + 12
  // gives \x38 and \x6C, and 1023 gives 31 twice.
  EXPECT_EQ(cordxy({1023, 780}), "\x38\x6C\x3F\x5F");
  EXPECT_EQ(cordxy({12.9F, 500.7F}), "\x2F\x74\x20\x4C");
}

TEST(Tektronix, TextErasesItsBandAndTakesSizeAndLineFromTheCode) {
  struct Case {
    int code;
    std::string size;
    float y;
  };
  // The band erased reaches from 6 units below the text line to 16 above it, and the beam ends
  // where the text began.
  for (const Case& one : {Case{401, "\0338", 756}, Case{901, "\0338", 756}, Case{100, "", 780},
                          Case{-102, "\033;", 56}}) {
    EXPECT_EQ(bytes_of([&](Terminal& terminal) { terminal.gtext("A ", one.code); }),
              one.size + "\035\033x\033\002" + cordxy({1, one.y - 6}) + cordxy({1022, one.y + 16}) +
                  "\033\\r\033`\033\003" + text_at({40, one.y}) + "A \035" + cordxy({40, one.y}));
  }
}

TEST(Tektronix, YearLabelsStayOnTheScreen) {
  EXPECT_EQ(bytes_of([](Terminal& terminal) {
              // Labels sit 20 units below the tick and are held between 0 and 970 across. No text
              // follows for the year 10000.
              terminal.ticdat(50, {12, 500});
              terminal.ticdat(10000, {1012, 100});
            }),
            "\0339" + text_at({0, 480}) + "  50\0339" + text_at({970, 80}));
}

TEST(Tektronix, AFrameGoesRoundItsCorners) {
  EXPECT_EQ(bytes_of([](Terminal& terminal) {
              terminal.gmarco({1, 2}, {3, 4});
            }),
            "\033`\035 b A\035\a b A\035\a b C\035\a d C\035\a d A\035\a b A");
}

}  // namespace
}  // namespace kez::tektronix
