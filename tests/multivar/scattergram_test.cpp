#include "multivar/scattergram.hpp"

#include <gmock/gmock.h>

#include <array>

#include "support/in_folder.hpp"
#include "support/scripted_run.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Drawn {
  std::string report;
  std::string screen;

  /// Line 0 is the top of the frame, and line -1 holds the marks of the columns.
  std::string at(int line, int first, int last) const {
    return std::string(columns(lines_of(report).at(line + 3), first + 1, last + 1));
  }
};

Drawn draw(const std::vector<float>& x, const std::vector<float>& y, std::vector<Text<3>> symbols,
           const Lines& answers = {}) {
  ScriptedRun script(answers);
  Pages pages{script.run.header, 1};
  TextFile report;
  symbols.resize(x.size(), symbols.back());
  scatgm(script.console, {"Title", "XID", "YID", "xl", "yl", x, y, symbols}, pages, report);
  return {text_of(lines_of(report)), script.console.screen()};
}

// Ranges of 125 and 111 make a column and a line one unit each.
TEST(Scattergram, PlacesPointsScalesAndZeroLines) {
  const Drawn plot = draw({-25, 100, 10, 10}, {-11, 100, 50, 50}, {"LOW", "TOP", "  5", "  7"});
  EXPECT_EQ(plot.at(112, 3, 7), "0LOW ");
  EXPECT_EQ(plot.at(1, 3, 4) + plot.at(1, 129, 132), "1:TOP");
  EXPECT_EQ(plot.at(101, 4, 132), "0" + std::string(128, '.'));
  EXPECT_EQ(plot.at(51, 31, 41), ".         5");
  EXPECT_EQ(plot.at(51, 132, 132) + plot.at(-1, 41, 41), "aa");
  EXPECT_EQ(plot.at(59, 1, 4) + plot.at(63, 1, 1) + plot.at(64, 2, 2), "Y 0:Dy");
  EXPECT_EQ(plot.at(115, 1, 12) + plot.at(115, 66, 71), "   -25.000  37.500");
  EXPECT_THAT(plot.report,
              HasSubstr("At X= 41 [a], Y= 62 [a], Symbol [  7] belongs where [5  ] is found"));
}

TEST(Scattergram, CountsEachHiddenPointOnceAndAsksBeforeListingMoreThanThree) {
  const std::vector<float> x = {0, 0, 0, 0, 0, 1};
  EXPECT_EQ(occurrences(draw(x, x, {"ABC"}, {"y"}).report, "belongs"), 4);
  for (const Drawn& plot : {draw(x, x, {"ABC"}, {""}), draw(x, x, {kPlainPoint})}) {
    EXPECT_THAT(plot.report, HasSubstr("       4 symbol pairs coincide"));
    EXPECT_THAT(plot.report, Not(HasSubstr("belongs")));
  }
}

TEST(Scattergram, MarksRunThroughBothAlphabetsAndStartAgain) {
  std::vector<float> x;
  for (int i = 0; i < 112; ++i) x.insert(x.end(), 2, static_cast<float>(i));
  const Drawn plot = draw(x, x, {kPlainPoint});
  std::string marks;
  for (const int nth : {1, 26, 27, 52, 53}) marks += plot.at(113 - nth, 132, 132);
  EXPECT_EQ(marks, "azAZa");
}

// About their means x is -1.5, -0.5, 0.5, 1.5 and y -1.5, 0.5, -0.5, 1.5, each point three times:
// the products sum to 12 and either sum of squares to 15, so r = 4/5 and the slope 4/5, wherever x
// lies. The intercept is the mean of y, 2.5, less 0.8 times the mean of x. Calendar years leave
// single-precision sums of squares no digits to spare.
TEST(Scattergram, CaptionIsRightToItsDigitsWhereverXLies) {
  for (const auto& [first_x, caption] :
       {std::pair{1.0F, "12 values  Correlation  0.800  Slope    0.800  Intercept    0.500"},
        {2001.0F, "12 values  Correlation  0.800  Slope    0.800  Intercept-1599.500"},
        {-5000.0F, "12 values  Correlation  0.800  Slope    0.800  Intercept 4001.300"}}) {
    std::vector<float> x;
    std::vector<float> y;
    for (const float step : {0, 1, 2, 3}) {
      x.insert(x.end(), 3, first_x + step);
      y.insert(y.end(), 3, std::array{1.0F, 3.0F, 2.0F, 4.0F}[static_cast<int>(step)]);
    }
    EXPECT_THAT(draw(x, y, {kPlainPoint}).report, HasSubstr(caption)) << first_x;
  }
}

TEST(Scattergram, RefusesWhatCannotBePlotted) {
  for (const auto& [points, message] : {std::pair{2, "N =       2 cannot plot"},
                                        {2049, "N =    2049 cannot plot"},
                                        {2048, "invariate"}}) {
    const std::vector<float> ones(points, 1);
    const Drawn plot = draw(ones, ones, {"A"});
    EXPECT_THAT(plot.screen, HasSubstr(message));
    EXPECT_EQ(plot.report, "");
  }
}

}  // namespace
}  // namespace kez::test
