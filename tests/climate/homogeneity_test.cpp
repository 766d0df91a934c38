#include <tuple>

#include "files/monthly.hpp"
#include "support/dialogue.hpp"
#include "support/read_back.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Hom : public Dialogue {
 protected:
  /// A record from 1901 in which all months of a year have one value.
  static void write_record(const std::string& name, const std::vector<float>& years) {
    TextFile file;
    file.write_line("Station " + name);
    for (int year = 1901; const float value : years) {
      write_monthly_line(year++, std::vector(kMonths, value), file);
    }
    write_file(name, text_of(lines_of(file)));
  }
};

TEST_F(Hom, CountsLaterYearsWithLargerRatios) {
  // The ratios 3, 1, 4, 2, 5 have 2 + 3 + 1 + 1 larger ones after them: tau = 28 / 20 - 1.
  write_record("a", {YMIS, 6, 2, 8, 4, 10, 1});
  write_record("b", {2, 2, 2, 2, 2, 2, YMIS});
  const std::string screen = run({"hom", "", "a", "b", "", "5"});
  EXPECT_THAT(screen, HasSubstr("Year 1901 is incomplete"));
  EXPECT_THAT(screen, HasSubstr("Analyzed 1902 1906    5 years"));

  const std::string report = read_file("zzzhom.out");
  EXPECT_THAT(lines_from(report, "          1902", 2),
              ElementsAre("          1902        72.00     24.00     96.00     48.00    120.00",
                          "            TOTAL     72.00     96.00    192.00    240.00    360.00"));
  EXPECT_EQ(line_with(report, "3.000/"),
            "   1902   3.000/  2   1.000/  3   4.000/  1   2.000/  1   5.000/  0");
  // Sigma is the root of 30 / 180.
  EXPECT_EQ(line_with(report, "Season:  "),
            "                   Season:  YEAR    0.400000  0.671568  0.800167  1.053281"
            "    PASS***    PASS **    PASS  *");
  EXPECT_EQ(occurrences(report, "S C A T T E R G R A M"), 1);

  // A dry year of station 2 is divided as 0.0499 mm, and shown so: 24 / 0.0499 = 480.962.
  write_record("c", {1, 2, 3});
  write_record("d", {2, 0, 2});
  run({"hom", "b", "c", "d", "", ""});
  const std::string dry = read_file("bhom.out");
  EXPECT_THAT(dry, HasSubstr("          1901        24.00      0.05     24.00\n"));
  EXPECT_EQ(line_with(dry, "0.500/"), "   1901   0.500/  2 480.962/  0   1.500/  0");
}

TEST_F(Hom, ADriftingTemperatureFailsInEverySeason) {
  std::vector<float> warming(20);
  for (int i = 0; i < 20; ++i) warming[i] = 10 + 0.2F * i;
  write_record("a", warming);
  write_record("b", std::vector(20, 10.0F));
  run({"hom", "", "a", "b", "t", "f", "2"});
  const std::string report = read_file("zzzhom.out");
  EXPECT_EQ(occurrences(report, "  1.000000  "), 2);
  EXPECT_EQ(occurrences(report, "FAIL"), 6);
  // The mean difference is 1.9, which each season takes from what the last has left of 1.8.
  EXPECT_THAT(report, HasSubstr("Differences adjusted by -0.100 per year"));
  // The second season's differences add up to 0.1 (k - 1) k by year k = 1 to 20; tilted by -2 a
  // year they become k (0.1 k - 2.1), which falls to -11 and comes back to -2.
  EXPECT_THAT(lines_from(report, "Differences adjusted by -2.000 per year", 4),
              ElementsAre(testing::_, "",
                          "          1901        -2.00     -3.80     -5.40     -6.80     -8.00"
                          "     -9.00     -9.80    -10.40    -10.80    -11.00",
                          "          1911       -11.00    -10.80    -10.40     -9.80     -9.00"
                          "     -8.00     -6.80     -5.40     -3.80     -2.00"));
}

TEST_F(Hom, StopsOnRecordsThatCannotBeCompared) {
  write_record("whole", {1, 2, 3});
  const std::pair<std::vector<float>, const char*> cases[] = {
      {{1, YMIS, 3}, "File other has no value for JAN 1902; program MET"},
      {{1, -99.9F, 3}, "File other has no value for JAN 1902; program MET"},  // typed as -999
      {{1}, "fewer than two complete years"},
      {{}, "Wrong format or no data in one file"},
  };
  for (const auto& [years, message] : cases) {
    write_record("other", years);
    const Transcript transcript = attempt({"hom", "", "whole", "other", "p", ""});
    EXPECT_EQ(transcript.status, 1);
    EXPECT_THAT(transcript.errors, HasSubstr(message));
  }
}

TEST_F(Hom, SaysWhyItDrawsNoScattergramOfMoreThan512Years) {
  const std::string left_out =
      ">> The scattergram is left out: it shows no more than 512 years, and the records share 513";
  // The plot's many coincidences are not listed.
  for (const auto& [years, plots, job] : {std::tuple{512, 1, "lo"}, {513, 0, "hi"}}) {
    std::vector<float> values(years);
    for (int i = 0; i < years; ++i) values[i] = static_cast<float>(1 + i % 7);
    write_record("a", values);
    write_record("b", std::vector(years, 2.0F));
    Lines answers = {"hom", job, "a", "b", "", ""};
    if (plots > 0) answers.emplace_back("n");
    const std::string screen = run(answers);
    const std::string report = read_file(std::string(job) + "hom.out");
    EXPECT_EQ(occurrences(report, "S C A T T E R G R A M"), plots) << years;
    EXPECT_EQ(occurrences(screen + report, left_out), 2 * (1 - plots)) << years;
  }
}

}  // namespace
}  // namespace kez::test
