#include "files/column_formats.hpp"

#include "files/reading.hpp"

namespace kez::test {
namespace {

using namespace testing;

TEST(ColumnFormats, ValueAndYear) {
  const Reading reading({"A title line", "      0.85  1901 Oak wood", "       1.5  1902", "",
                         "=<FIN>=", "         2    -3 No end line"},
                        DataFormat::value_year);
  EXPECT_THAT(reading.series, ElementsAre(IsSeries("Oak wood", 1901, {0.85F, 1.5F, 0}),
                                          IsSeries("No end line", -3, {2})));
  EXPECT_THAT(lines_from(reading.screen, "Title:", 2), ElementsAre(" Title:", " A title line"));
}

TEST(ColumnFormats, SingleColumn) {
  const Reading reading({"Replaced", "First", "1.2", "1.4", "1.5E2", "2", "", "3", "Last"},
                        DataFormat::single_column);
  EXPECT_THAT(reading.series, ElementsAre(IsSeries("First", 1, {1.2F, 1.4F}),
                                          IsSeries("1.5E2", 1, {2}), IsSeries("", 1, {3})));
}

TEST(ColumnFormats, YearAndValue) {
  const Reading reading({"1950 1", "1951,2", "1953 3", "1960", "-1 4", "0 5"},
                        DataFormat::year_value);
  EXPECT_THAT(reading.series,
              ElementsAre(IsSeries("", 1950, {1, 2, 3}), IsSeries("1960", -1, {4, 5})));
  EXPECT_EQ(reading.screen, " >> Years go  1951  1953\n");
}

TEST(ColumnFormats, ATitleDoesNotOutlastARewind) {
  ScriptedRun scripted;
  DataFile& file = scripted.data("1\nSecond\n2\n", DataFormat::single_column);
  datv1(file);
  file.rewind();
  EXPECT_THAT(datv1(file), Optional(IsSeries("", 1, {1})));
}

}  // namespace
}  // namespace kez::test
