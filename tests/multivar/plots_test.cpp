// The dialogues of the four programs that plot.

#include "multivar/compact_text.hpp"
#include "multivar/tektronix.hpp"
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Sca = Dialogue;
using Plt = Dialogue;
using Lnp = Dialogue;
using Scr = Dialogue;

Series constant(const std::string& title, int first_year, int years, float value) {
  return {title, first_year, std::vector<float>(years, value)};
}

TEST_F(Sca, MatchesSeriesByYearAndGoesOnAfterAPairWithoutCommonYears) {
  // X and Y share 1999 to 2001, where X is 1, 2, 3 and Y is 3, 5, 7, so Y = 2X + 1 exactly. The 9
  // of 1998 and the 1 of 2002 have no partner and would break the fit if values were paired by
  // position. OLD ends centuries before X begins.
  write_file("data",
             compact_text(
                 {{"X", 1998, {9, 1, 2, 3}}, {"Y", 1999, {3, 5, 7, 1}}, {"OLD", 1000, {1, 2, 3}}}));
  const std::string screen =
      run({"sca", "", "data", "y", "y", "Line", "", "", "y", "y", "=", "", "", "q"});
  EXPECT_THAT(screen, HasSubstr("XY plot 1999 2001    3 values"));
  EXPECT_THAT(screen, HasSubstr("End of file, returning to start"));
  EXPECT_THAT(screen, HasSubstr("no years in common"));
  const std::string report = read_file("zzzsca.out");
  EXPECT_EQ(line_with(report, "Line"),
            " Line" + std::string(62, ' ') +
                "3 values  Correlation  1.000  Slope    2.000  Intercept    1.000");
  EXPECT_THAT(report, HasSubstr("   0999\n"));
}

TEST_F(Sca, ReadsColumnsOfATableAndSymbolsFromAFile) {
  // The lines of text are passed over and the years 1990 to 1992 remain. The last columns give 1,
  // 2, 3 against 6, 4, 2, thus Y = 8 - 2X with r = -1.
  write_file("table", "Heading\n1990 1 6\nno data\n1991 2 4\n1992 3 2\n");
  // Two symbols cannot label three points, so this file is refused and the next one is asked for.
  write_file("short", "a\nb\n");
  write_file("names", "oak\nelm\nashes\n");
  const std::string screen =
      run({"sca", "",  "table", "s", "1",     "(I4)", "", "-1", "2", "",  "a", "b", "T",
           "?",   "r", "short", "r", "names", "1",    "", "c",  "d", "=", "s", "",  ""});
  for (const char* part : {"no format for real", "no such column", "does not contain    3 symbols",
                           "XY plot 1990 1992", "-1.000 Slope   -2.000 Intercept    8.000"}) {
    EXPECT_THAT(screen, HasSubstr(part));
  }
  // Symbols are cut to three characters, so ashes appears as ash, once for each of the two plots.
  EXPECT_EQ(occurrences(read_file("zzzsca.out"), "ash\n"), 2);
}

TEST_F(Sca, StopsOnAFileWithoutSeries) {
  const Transcript transcript = attempt({"sca", "", ""});
  EXPECT_EQ(transcript.status, 1);
  EXPECT_THAT(transcript.errors, HasSubstr("no series"));
}

// On a Tektronix terminal the GS character starts graph mode, and the first point after it is
// reached without drawing.
std::string move(float x, float y) {
  return "\035" + tektronix::cordxy({x, y});
}

// The BEL after GS makes the first vector visible, so the line runs from wherever the last point
// was. The order of moves and draws therefore matters as much as the coordinates.
std::string draw(float x, float y) {
  return "\035\a" + tektronix::cordxy({x, y});
}

TEST_F(Plt, SendsBaselineCurveAndTickAsOneUnbrokenStream) {
  write_file("data", compact_text({{"A", 1949, {1, 4, 2}}}));
  const std::string screen = run({"plt", "data", "Title", "", ""});
  EXPECT_THAT(screen, HasSubstr("quit: \n\033\\L\033[?50l\035\033\\L\035\033\f\033`\0338"));
  // A year is 4 units wide and a value of 1 is 40 high above the baseline at 500, so 1, 4, 2 lie
  // at 540, 660 and 580. The tick and label for 1950 interrupt the curve, which has to move back
  // to (16, 660) before it goes on. One joined string lets nothing slip in between.
  EXPECT_THAT(screen,
              HasSubstr(move(20, 500) + draw(12, 500) + move(12, 540) + draw(16, 660) +
                        move(16, 500) + draw(16, 660) + "\0339" + move(0, 480) + move(0, 480) +
                        "\0371950" + move(16, 660) + draw(20, 580) + " : \n\030\033[?50h\033\\U"));
}

TEST_F(Plt, SkipsSeriesAndDrawsThreeStripsAtMost) {
  // FLAT runs from -120 to 879, but three strips of some 250 years end near 630. Ticks every 50
  // years from 0 to 600 make 13.
  write_file("data", compact_text({{"A", 1, {1}}, {"B", 1, {1}}, constant("FLAT", -120, 1000, 0)}));
  const std::string screen = run({"plt", "data", "", "s", "2", "", ""});
  EXPECT_THAT(screen, Not(HasSubstr("   2  B")));
  EXPECT_EQ(occurrences(screen, "\0339"), 13);  // the years 0 to 600
  // The last stroke ends at the right edge of the third strip, at height 100, and the prompt
  // follows at once.
  EXPECT_THAT(screen, HasSubstr(draw(1008, 100) + draw(1012, 100) + " : "));
}

TEST_F(Lnp, DrawsTheChosenYearsOverBarsThatCrossTheMean) {
  write_file("data", compact_text({{"A", 1898, {50, 20, 19, 15, 18, 50}}}));
  // 1950 and 1800 lie outside the series and are refused, which leaves 1899 to 1902. The 50s at
  // both ends are cut off, so the mean is (20 + 19 + 15 + 18) / 4 = 18.
  run({"lnp", "", "data", "Title", "-9999", "", "n", "1950", "1899", "1800", "1902"});
  const Lines plot = lines_from(read_file("zzzlnp.out"), "20.00", 22);
  // Each row is one unit, and each year shows its last digit at the height of its value: 9 at 20,
  // 0 at 19, 2 at 18 and 1 at 15. Dashes run along the mean at 18, with a plus where a bar crosses
  // them.
  EXPECT_THAT(Lines(plot.begin(), plot.begin() + 6),
              ElementsAre(" 20.00 9", "       |0", " 18.00 ++-2" + std::string(122, '-'),
                          "       || |", "       || |", "       ||1|"));
  EXPECT_EQ(plot[20], "  0.00 -|" + std::string(124, '-'));
  EXPECT_EQ(plot[21], "     1900");
}

TEST_F(Lnp, PagesShareAYearAndSkippingPlotsTheCurrentSeries) {
  // 126 years just fill a page, so A has one page. C has one year more, and its second page
  // repeats 126 before 127, hence the digits 67.
  write_file("data", compact_text({constant("A", 1, 126, 2), constant("B", 1, 9, 3),
                                   constant("C", 1, 127, 4), constant("D", 1, 9, 0)}));
  run({"lnp", "", "data", "", "", "s", "3", "", "", "", ""});
  const std::string report = read_file("zzzlnp.out");
  EXPECT_EQ(occurrences(report, "  2.00 "), 1);
  EXPECT_THAT(report, Not(HasSubstr("Series B")));
  EXPECT_THAT(report, HasSubstr("  4.00 67 "));
  EXPECT_THAT(report, HasSubstr("  0.00 123456789---"));
}

TEST_F(Scr, ShowsPairsOverTheirCommonYears) {
  // The common years 1991 to 1994 have 0, 3, 2, 70 in A and 3, 0, 2, 74 in M. The 99 of 1990 has
  // no partner and must not widen the scale.
  write_file("data", compact_text({{"OLD", 1, {1, 2}}, {"A", 1990, {99, 0, 3, 2, 70}}}));
  write_file("master", compact_text({{"M", 1991, {3, 0, 2, 74}}}));
  const std::string screen = run({"scr", "data", "master", "", ""});
  EXPECT_THAT(screen, HasSubstr("No years in common with M"));
  const std::string gap(70, ' ');
  // The range of 74 gives one column to each unit. The first series is marked by the last digit of
  // the year and the second by B; dashes join them, and a hash stands where they coincide, as in
  // 1993.
  EXPECT_THAT(lines_from(screen, " 19911", 6),
              ElementsAre("  19911--B" + gap + "<", "  1992B--2" + gap + ">", "  1993  #",
                          "  1994" + gap + "4---B", "",
                          " Time span  1991  1994     4 years        0.00 min       74.00 max"));
  // The file is compared with itself, so both means are (3 + 0 + 2 + 74) / 4 = 19.75.
  EXPECT_THAT(run({"scr", "master", "master", "y", "n"}),
              HasSubstr(" Means         19.7500        19.7500\n"));
}

TEST_F(Scr, RewindsAndStopsAGlimpseAfter99Years) {
  write_file("data", compact_text({constant("FLAT", 1001, 150, 1)}));
  // The 99th year from 1001 is 1099, and its mark is the digit 9 in the first column, so the last
  // row reads 10999 although 51 more years follow.
  EXPECT_THAT(run({"scr", "data", "", "r", "100"}), HasSubstr("  10999\n\n Time span"));
}

TEST_F(Scr, StopsOnASecondFileWithoutSeries) {
  write_file("data", compact_text({{"A", 1, {1, 2}}}));
  write_file("empty", "");
  // The first file is sound, so the stop must come from the second, which has no series to pair
  // with.
  const Transcript transcript = attempt({"scr", "data", "empty", "c", ""});
  EXPECT_EQ(transcript.status, 1);
  EXPECT_THAT(transcript.errors, HasSubstr("no series"));
}

}  // namespace
}  // namespace kez::test
