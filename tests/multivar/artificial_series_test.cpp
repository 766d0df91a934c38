#include "numeric/correlation.hpp"
#include "numeric/noise.hpp"
#include "numeric/statistics.hpp"
#include "support/dialogue.hpp"
#include "support/read_back.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using Art = Dialogue;

float lag_one(std::span<const float> values) {
  return correlation(values.first(values.size() - 1), values.subspan(1)).value_or(9);
}

TEST_F(Art, MakesTheSameSeriesOfTheAskedStructureFromTheSameSeed) {
  for (const char* name : {"made", "again"}) {
    run({"art",  "12345", "1",   "1",   name,               //
         "-5",   "5000",  "",    "",    "",                 // the signal alone
         "1",    "",      "0.5", "0.5", "",                 // with noise and persistence
         "1901", "2000",  "",    "",    "20", "6", "99.9",  // nearly all wave
         "/"});
  }
  EXPECT_EQ(read_file("made"), read_file("again"));
  const std::vector<Series> made = series_in(read_file("made"));
  ASSERT_EQ(made.size(), 3U);

  int seed = 12345;
  azara(345, seed);
  ASSERT_EQ(made[0].span(), (YearSpan{1, 4096}));
  EXPECT_GT(correlation(made[0].values, azara(4096, seed)), 0.999F);
  EXPECT_NEAR(lag_one(made[0].values), 0, 0.0003F);

  EXPECT_THAT(made[1].title, MatchesRegex("  1nr0.(49|50|51)ac 0.5ru 1op"));
  EXPECT_NEAR(lag_one(made[1].values), 0.5F, 0.015F);
  // sqrt(1 - 0.5^2) of each value is new, and of that 1 / sqrt(1 + 0.5^2) is signal.
  EXPECT_NEAR(correlation(made[0].values, made[1].values).value_or(9), 0.775F, 0.02F);
  EXPECT_NEAR(stat1(made[1].values).mean, 1, 0.001F);
  EXPECT_NEAR(stat1(made[1].values).deviation, 1, 0.001F);

  EXPECT_EQ(made[2].title, "  1nr0.00ac 0.0ru 1op 20cy99.9mg  6ph");
  EXPECT_NEAR(made[2].at(1995), 1 + 1.414F, 0.05F);
  EXPECT_NEAR(made[2].at(1990), 1, 0.05F);
}

TEST_F(Art, GivesEachDistributionItsMean) {
  // Uniform values of deviation 1 reach from -sqrt(3) to sqrt(3).
  for (const auto& [shape, mean] : {std::pair{"0", 0.0F}, {"2", 0.866F}, {"3", 1.732F}}) {
    run({"art", "7", "1", shape, shape, "", "", "", "", "", "/"});
    EXPECT_NEAR(stat1(series_in(read_file(shape)).at(0).values).mean, mean, 0.04F) << shape;
  }
}

// "/" is how the run ends, and the series made until then are the file; the end of the answers
// is a stop before the file is complete. Without a series there is no file.
TEST_F(Art, TheSlashThatEndsTheRunLetsTheFileTakeThePlaceOfAnother) {
  write_file("made", "precious\n");
  for (const char* stop : {"", "/"}) {  // before the first series
    EXPECT_NE(attempt({"art", "7", "1", "1", "made", "Y", stop}).errors, "");
    EXPECT_EQ(read_file("made"), "precious\n");
  }
  EXPECT_EQ(attempt({"art", "7", "1", "1", "new", "/"}).status, 0);
  EXPECT_THAT(files(), testing::ElementsAre("made"));
  Lines answers = {"art", "7", "1", "1", "made", "Y", "", "", "", "", ""};
  EXPECT_EQ(attempt(answers).status, 1);
  EXPECT_EQ(read_file("made"), "precious\n");
  answers.emplace_back("/");
  run(answers);
  EXPECT_EQ(series_in(read_file("made")).size(), 1U);
}

TEST_F(Art, RefusesWhatCannotBeMadeAndGoesOn) {
  const std::string screen =
      run({"art", "-1", "2147483647", "",     "4",    "0", "made",  //
           "10",  "11", "2000",       "1901", "5000", "",           // no span
           "",    "",   "2",          "",     "",                   // explosive
           "1",   "3",  "",           "",     "",  // two pairs always have r = 1 or -1
           "/"});
  EXPECT_THAT(screen, HasSubstr("At most 999"));
  EXPECT_THAT(screen, HasSubstr("no such distribution"));
  EXPECT_EQ(occurrences(screen, "at least 3 years"), 3);
  EXPECT_THAT(screen, HasSubstr("no series is saved"));
  const std::vector<Series> made = series_in(read_file("made"));
  ASSERT_EQ(made.size(), 1U);
  EXPECT_THAT(made[0].title, testing::StartsWith(" 12nr"));
}

}  // namespace
}  // namespace kez::test
