/*
 * Checks the byte stream of the terminal plot program from the first clearing of the screen to its
 * release. Expected strings are built from moves and draws, so a stray byte between two strokes
 * fails the test.
 */
#include "multivar/tektronix.hpp"
#include "support/compact_text.hpp"
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using Plt = Dialogue;

std::string move(float x, float y) {
  return "\035" + tektronix::cordxy({x, y});
}

// The \a right after \035 makes the stroke to the first address visible.
std::string draw(float x, float y) {
  return "\035\a" + tektronix::cordxy({x, y});
}

TEST_F(Plt, SendsBaselineCurveAndTickAsOneUnbrokenStream) {
  write_file("data", compact_text({{"A", 1949, {1, 4, 2}}}));
  const std::string screen = run({"plt", "data", "Title", "", ""});
  EXPECT_THAT(screen, HasSubstr("quit: \n\033\\L\033[?50l\035\033\\L\035\033\f\033`\0338"));
  // A year is 4 units wide and a value of one is 40 high above the baseline at 500, so 1, 4, 2
  // give 540, 660, 580. The tick for 1950 breaks into the curve, which therefore moves back to
  // (16, 660) before it goes on.
  EXPECT_THAT(screen,
              HasSubstr(move(20, 500) + draw(12, 500) + move(12, 540) + draw(16, 660) +
                        move(16, 500) + draw(16, 660) + "\0339" + move(0, 480) + move(0, 480) +
                        "\0371950" + move(16, 660) + draw(20, 580) + " : \n\030\033[?50h\033\\U"));
}

TEST_F(Plt, SkipsSeriesAndDrawsThreeStripsAtMost) {
  write_file("data",
             compact_text({{"A", 1, {1}}, {"B", 1, {1}}, constant_series("FLAT", -120, 1000, 0)}));
  const std::string screen = run({"plt", "data", "", "s", "2", "", ""});
  EXPECT_THAT(screen, Not(HasSubstr("   2  B")));
  // Labels come every 50 years. The series runs on to 879, but three strips end before 650.
  EXPECT_EQ(occurrences(screen, "\0339"), 13);  // the years 0 to 600
  EXPECT_THAT(screen, HasSubstr(draw(1008, 100) + draw(1012, 100) + " : "));
}

}  // namespace
}  // namespace kez::test
