/*
 * Runs the "rec" dialogue on small files with hand-made numbers and checks the saved series, the
 * report and the error messages. The fixture writes one file of three series; most tests then
 * write an equation whose lines give a coefficient to a series, by name or by number, or an
 * intercept. The spans overlap only in part, so the choice of series decides which years are
 * reconstructed and whether a missing value is met.
 */
#include "support/dialogue.hpp"
#include "support/read_back.hpp"

namespace kez::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Rec : public Dialogue {
 protected:
  // ASH begins in 2020, so an equation with both OAK and ASH does not meet the missing value of
  // OAK in 2019, while OAK alone does. ELM shares no year with either.
  Rec() {
    write_file("series", text_of({"OAK", "2019 -999.9", "2020 1", "2021 2", "2022 3",  //
                                  "ELM", "1900 5", "1901 6",                           //
                                  "ASH", "2020 10", "2021 40", "2022 20", "2023 30"}));
  }

  // Writes the equation file as a side effect, so a second call replaces the equation of the
  // first. Element 1 is the job, which prefixes the output names and is zzz when left empty; tests
  // overwrite it.
  static Lines answers(const Lines& equation) {
    write_file("equation", text_of(equation));
    return {"rec", "", "Test", "equation", "series", "2"};
  }
};

TEST_F(Rec, AppliesTheEquationOverTheSharedYears) {
  const std::string screen = run(answers({"A title that is no number", "INT      7", "3        0.5",
                                          "OAK      -2", "INTERCPT 90", "", "ELM      1"}));
  EXPECT_THAT(screen, HasSubstr(" >> The coefficients of equation end at line 6, whose columns 9"
                                " to 48 are blank; no line from there on is used\n     2 coef"));
  const std::vector<Series> saved = series_in(read_file("zzzrec"));
  ASSERT_EQ(saved.size(), 1U);
  EXPECT_EQ(saved[0].title, "ZZZ Reconstruction");
  EXPECT_EQ(saved[0].first_year, 2020);
  // For 2020 this is 0.5 * 10 - 2 * 1 + 90 = 93. The later intercept replaces the 7; adding both
  // would give 100.
  EXPECT_THAT(saved[0].values, testing::Pointwise(testing::FloatEq(), {93.0F, 106.0F, 94.0F}));

  const std::string report = read_file("zzzrec.out");
  EXPECT_THAT(lines_from(report, "2019  2022", 4),
              ElementsAre("         OAK       2019  2022     4 years",
                          "         3         2020  2023     4 years", "",
                          " Reconstruction:   2020  2022     3 years"));
  EXPECT_EQ(line_with(report, "Range"), "         Range      93.000  106.000");
  EXPECT_THAT(report, HasSubstr(" >> The coefficients of equation end at line 6"));
  EXPECT_THAT(line_with(report, "10600"), HasSubstr("9300"));  // two decimals above 99.9
}

TEST_F(Rec, StopsRatherThanReconstructFromPartOfTheEquation) {
  // In the second case the number 3 means ASH, which is then named twice. The INT lines count
  // toward the limit of 40, yet alone they give no coefficients.
  const std::vector<std::pair<Lines, std::string>> cases = {
      {{"ASH      1", "FIR      1"}, ">> ERROR"},
      {{"ASH      1", "3        1"}, ">> ERROR"},
      {Lines(40, "INT      1"), "no coefficients"},
      {Lines(41, "INT      1"), "more than 40 coefficients"},
      {{"ASH      1", "ELM      1"}, "no year in common"},
  };
  for (char job = 'a'; const auto& [equation, message] : cases) {
    Lines script = answers(equation);
    script[1] = job++;
    const Transcript transcript = attempt(script);
    EXPECT_EQ(transcript.status, 1);
    EXPECT_THAT(transcript.errors, HasSubstr(message));
    EXPECT_THAT(files(), Not(Contains(script[1] + "rec")));
  }
  EXPECT_THAT(read_file("arec.out"), HasSubstr(">> ERROR: FIR      NO VARIABLE FOUND"));
}

TEST_F(Rec, SaysSoOnlyWhenTheLineThatEndsTheCoefficientsOrALaterOneHoldsText) {
  for (const auto& [equation, said] :
       {std::pair{Lines{"ASH      1", "ELM", ""}, 1}, {Lines{"ASH      1", "", "   ", ""}, 0}}) {
    // "ELM" without a number ends the coefficients and is itself the text to be reported; blank
    // lines alone are passed over silently.
    Lines script = answers(equation);
    script[1] = said == 1 ? "y" : "n";
    EXPECT_EQ(occurrences(run(script), "no line from there on is used"), said);
  }
}

TEST_F(Rec, StopsAtAMissingValueAndLeavesNoReconstruction) {
  EXPECT_THAT(attempt(answers({"OAK      1"})).errors,
              HasSubstr("File series has no value for OAK  2019; program MET"));
  EXPECT_THAT(files(), Not(Contains("zzzrec")));

  // The doubt about the coefficients came before the report was opened; it reaches the report
  // although the run stops.
  Lines script = answers({"OAK      1", "", "ELM      1"});
  script[1] = "e";
  EXPECT_EQ(attempt(script).status, 1);
  EXPECT_THAT(read_file("erec.out"), HasSubstr(" >> The coefficients of equation end at line 2"));

  write_file("months",
             "1950   10   10   10   10   10   10   10   10   10   10   10   10\n"
             "1951   10   10-9999   10   10   10   10   10   10   10   10   10\n");
  write_file("first", "1        1\n");
  EXPECT_THAT(attempt({"rec", "m", "", "first", "months", ""}).errors,
              HasSubstr("File months has no value for MAR 1951"));
}

}  // namespace
}  // namespace kez::test
