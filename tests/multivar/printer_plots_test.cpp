/*
 * Runs the printer plot dialogue on small data files with scripted answers and compares lines of
 * zzzlnp.out.
 */
#include "support/compact_text.hpp"
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Lnp = Dialogue;

TEST_F(Lnp, DrawsTheChosenYearsOverBarsThatCrossTheMean) {
  write_file("data", compact_text({{"A", 1898, {50, 20, 19, 15, 18, 50}}}));
  // The years 1899 to 1902 hold 20, 19, 15 and 18, with the mean 18. The value 50 on either side
  // must stay out, or the scale would not start at 20.00. A plus marks a bar that crosses the
  // mean.
  run({"lnp", "", "data", "Title", "-9999", "", "n", "1950", "1899", "1800", "1902"});
  const Lines plot = lines_from(read_file("zzzlnp.out"), "20.00", 22);
  EXPECT_THAT(Lines(plot.begin(), plot.begin() + 6),
              ElementsAre(" 20.00 9", "       |0", " 18.00 ++-2" + std::string(122, '-'),
                          "       || |", "       || |", "       ||1|"));
  EXPECT_EQ(plot[20], "  0.00 -|" + std::string(124, '-'));
  EXPECT_EQ(plot[21], "     1900");
}

TEST_F(Lnp, PagesShareAYearAndSkippingPlotsTheCurrentSeries) {
  write_file("data",
             compact_text({constant_series("A", 1, 126, 2), constant_series("B", 1, 9, 3),
                           constant_series("C", 1, 127, 4), constant_series("D", 1, 9, 0)}));
  run({"lnp", "", "data", "", "", "s", "3", "", "", "", ""});
  const std::string report = read_file("zzzlnp.out");
  // A page is 126 years wide: A fits on one, while C needs a second that opens on year 126 again,
  // hence 67.
  EXPECT_EQ(occurrences(report, "  2.00 "), 1);
  EXPECT_THAT(report, Not(HasSubstr("Series B")));
  EXPECT_THAT(report, HasSubstr("  4.00 67 "));
  EXPECT_THAT(report, HasSubstr("  0.00 123456789---"));
}

}  // namespace
}  // namespace kez::test
