/*
 * Checks the survey of a Compact file: its records, its total span and the interval that holds the
 * most rings, then the listing and sorting of such records. The surveys run on series built from
 * spans alone, written as Compact text and read back under small limits, so that a few short
 * series reach the capacity.
 */
#include "files/survey.hpp"

#include "files/compact.hpp"
#include "files/reading.hpp"

namespace kez::test {
namespace {

using namespace testing;

// The series share one title and hold zeros; only their years differ. The limits are 3 series and
// 200 years, and without a report the results go to the screen alone.
Survey survey_of(ScriptedRun& scripted, const std::vector<YearSpan>& spans,
                 Output* report = nullptr) {
  TextFile file;
  for (const YearSpan span : spans)
    datw({"OAK", span.first, std::vector<float>(span.years())}, file);
  return comint(scripted.data(text_of(lines_of(file)), DataFormat::compact), {3, 200}, report);
}

std::vector<int> sequences(std::span<const SurveyRecord> records) {
  std::vector<int> result;
  for (const SurveyRecord& record : records) result.push_back(record.sequence);
  return result;
}

TEST(Survey, FindsTheIntervalWithTheMostRings) {
  ScriptedRun scripted;
  TextFile report;
  // The total is 101 + 101 + 121 = 323 rings. Two series over 1850 to 1940 hold 2 * 91 = 182, more
  // than all three over 1850 to 1900 with 3 * 51 = 153, or two over 1820 to 1900 with 162.
  survey_of(scripted, {{1800, 1900}, {1850, 1950}, {1820, 1940}}, &report);
  EXPECT_THAT(
      lines_of(report),
      ElementsAre(
          "", " CHRONOLOGY time span     1800 to 1950    151 years,   3 series,    323 rings",
          " COMMON INTERVAL, Optimum 1850 to 1940     91 years,   2 series,    182 rings", ""));
  EXPECT_EQ(scripted.console.screen(), text_of(lines_of(report)));
}

TEST(Survey, OrdersYearsByNumberAndPrefersTheLaterOfEqualIntervals) {
  ScriptedRun scripted;
  // Both candidates hold 20 rings: one series of 20 years and two of 10. The tie goes to the later
  // interval.
  const Survey survey = survey_of(scripted, {{-90, -71}, {-19, -10}, {-19, -10}});
  EXPECT_THAT(sequences(survey.records), ElementsAre(3, 2, 1));
  EXPECT_EQ(survey.optimum.span, (YearSpan{-19, -10}));
}

TEST(Survey, StopsBeyondItsCapacityAndWarnsOfAnEmptyFile) {
  ScriptedRun scripted;
  EXPECT_THAT(
      [&] {
        survey_of(scripted, std::vector(4, YearSpan{1, 2}));
      },
      StopsWith("Data set contains too many series"));
  // 0 to 200 counts both ends and the year 0, so it has 201 years, one over the limit.
  EXPECT_THAT([&] { survey_of(scripted, {{0, 200}}); }, StopsWith("Data time span is too long"));
  EXPECT_THAT(survey_of(scripted, {}).records, IsEmpty());
  EXPECT_THAT(lines_of(scripted.console.screen()),
              IsSupersetOf({" >> Capacity is    3 series", " >> Capacity is   200 years",
                            " >> The file has no series"}));
}

TEST(Survey, ListsByEachKey) {
  const std::pair<char, std::vector<int>> orders[] = {
      {'?', {1, 2, 3}}, {'I', {3, 2, 1}}, {'F', {2, 3, 1}}, {'L', {3, 1, 2}}, {'N', {1, 3, 2}}};
  for (const auto& [key, order] : orders) {
    // The records start out of order under each key, and the keys give five different orders, so a
    // mixed-up key cannot pass. The spans of 141, 10 and 26 years put the sequence numbers at 1,
    // 3, 2 under N.
    std::vector<SurveyRecord> records = {
        {2, "B", {-90, 50}}, {1, "C", {-2, 7}}, {3, "A", {-30, -5}}};
    ScriptedConsole console({""});
    TextFile report;
    listar(console, records, key, &report);
    EXPECT_EQ(sequences(records), order);
    EXPECT_THAT(lines_of(report), AllOf(SizeIs(5), Contains("     2 B          -90    50   141")));
  }
}

TEST(Survey, PausesAfterEachScreenButNotBeforeTheLastRecord) {
  for (const auto& [count, pauses] : {std::pair{19, 0}, {20, 1}, {40, 2}}) {
    std::vector<SurveyRecord> records(count);
    ScriptedConsole console(Lines(3));
    listar(console, records, 'S');
    EXPECT_EQ(occurrences(console.screen(), "<CR> for more"), pauses);
  }
}

TEST(Survey, SortsLinesByColumnsWithTheTiesOfASelectionSort) {
  Lines lines = {"a 2", "b 2", "c 1", "d"};
  // A first column beyond the last one leaves the lines as they are.
  ordlin(lines, 90, 80, SortOrder::ascending);
  EXPECT_THAT(lines, ElementsAre("a 2", "b 2", "c 1", "d"));
  ordlin(lines, 3, 80, SortOrder::ascending);
  // The selection sort swaps d with a 2, then c 1 with b 2, which leaves b 2 ahead of a 2 although
  // they tie. A stable sort would keep a 2 first. The line d has nothing in column 3 and sorts
  // lowest.
  EXPECT_THAT(lines, ElementsAre("d", "c 1", "b 2", "a 2"));
  ordlin(lines, 3, 3, SortOrder::descending);
  EXPECT_THAT(lines, ElementsAre("b 2", "a 2", "c 1", "d"));
}

}  // namespace
}  // namespace kez::test
