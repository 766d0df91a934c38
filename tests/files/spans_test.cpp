/*
 * Checks the widest and the common span of years over a list or file of series, and the window
 * that centres them. What the calls print collects on one scripted screen, so the expected lines
 * follow the order of the calls, and adding one changes the list.
 */
#include "files/spans.hpp"

#include "files/reading.hpp"

namespace kez::test {
namespace {

using namespace testing;

// Both ends are included, hence the + 1: 1800 to 1900 gives 101 values, all zero, as only the
// years matter here.
Series spanning(int first, int last) {
  return {"", first, std::vector<float>(last - first + 1)};
}

TEST(Spans, FindsTheWholeSpanAndTheCommonOne) {
  ScriptedConsole console;
  std::vector all = {spanning(1800, 1900), spanning(1850, 1950)};
  EXPECT_EQ(tspan(console, all).span, (YearSpan{1800, 1950}));
  EXPECT_EQ(tspan(console, all, SpanMode::all_series).span, (YearSpan{1850, 1900}));
  EXPECT_EQ(tchec(console, all, {1850, 1900}), 2);
  EXPECT_EQ(tchec(console, all, {1849, 1900}), 1);
  all.push_back(spanning(1960, 1990));
  EXPECT_EQ(tspan(console, all, SpanMode::all_series).series, 0);
  EXPECT_THAT(lines_of(console.screen()),
              ElementsAre(" Time series span  1800  1950   151 years     2 series",
                          " All series cover  1850  1900    51 years     2 series",
                          " Interval  1850  1900    51 years is covered by     2 series",
                          " Interval  1849  1900    52 years is covered by     1 series",
                          HasSubstr("\a"), " No time interval is covered by all series"));
}

TEST(Spans, ReadsAFileFromItsStartAndRewindsIt) {
  ScriptedRun scripted;
  DataFile& file = scripted.data("1950 1\nNext\n1960 1\n", DataFormat::year_value);
  // This first read moves the file past its first series. A count of 2 then shows that the scan
  // starts at the beginning, and the line read afterwards shows that it rewinds.
  datol(file);
  EXPECT_EQ(tspan(file).series, 2);
  EXPECT_EQ(file.read_line(), "1950 1");
}

TEST(Spans, CentresTheDataInTheWindow) {
  ScriptedConsole console;
  const auto window = [&](int first, int last) {
    return datdim(console, std::vector{spanning(first, last)});
  };
  // 100 years leave 3996 of 4096 free, 1998 on each side: 1900 - 1998 = -98 and 1999 + 1998 =
  // 3997. With 101 years, half of 3995 rounds down to 1997.
  EXPECT_EQ(window(1900, 1999), (YearSpan{-98, 3997}));
  EXPECT_EQ(window(1900, 2000), (YearSpan{-97, 3997}));
  EXPECT_EQ(window(1, 4096), (YearSpan{1, 4096}));
  EXPECT_EQ(datdim(console, {}), (YearSpan{-2048, 2048}));
  EXPECT_THAT([&] { window(0, 4096); }, StopsWith(">> Data set exceeds dimensions"));
  EXPECT_EQ(lines_of(console.screen()).back(),
            std::string(29, ' ') + "       0    4096    4097       1    4097    4096");
}

}  // namespace
}  // namespace kez::test
