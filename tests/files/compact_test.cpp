#include "files/compact.hpp"

#include <cmath>

#include "files/reading.hpp"

namespace kez::test {
namespace {

using namespace testing;

Lines written(const Series& series) {
  TextFile file;
  datw(series, file);
  return lines_of(file);
}

/// A header of the year 1900 that ends in `tail`.
std::string header(int count, const std::string& title, const std::string& tail) {
  return formatted("(I8,'=N    1900=I ',A,A)", count, Text<47>(title), tail);
}

TEST(Compact, TakesScaleAndWidthFromTheValues) {
  const struct {
    std::vector<float> values;
    std::string tail;
    Lines data;
    std::vector<bool> codes = {};
  } cases[] = {
      {{1.25F, 0.5F, 2}, " -2(26F3.0)~", {"125 50200"}},
      {{-3.5F, 2}, " -1(26F3.0)~", {"-35 20"}},
      {{12.5F, 1.7F}, " -1(26F3.0)~", {"125 17"}},
      {{0, 0, 0, 0, 0}, "  0(80F1.0)~", {"00000"}},
      {{3e8F, 1.5e9F}, "  8(40F2.0)~", {" 315"}},
      {{-0.999999F, 0.25F}, " -2(20F4.0)~", {"-100  25"}},
      {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.23456F},
       " -5(13F6.0)~",
       {formatted("(13I6)", std::vector(13, 100000)), "123456"}},
      // An absent-ring code is written as -999 and leaves the scale to the other values, up to
      // thousandths: 1234 and -999000 take seven columns, eleven to a line.
      {{1.234F, -999, 0.5F}, " -3(11F7.0)~", {"   1234-999000    500"}, {false, true, false}},
      {{0.001F, 0.001F, 0.001F, 0.001F, 0.001F, 0.001F, 0.001F, 0.001F, 0.001F, 0.001F, 0.001F,
        -30493},
       " -3(11F7.0)~",
       {formatted("(11I7)", std::vector(11, 1)), "-999000"},
       {false, false, false, false, false, false, false, false, false, false, false, true}},
      // Common zeros are dropped as ever, but the code keeps the columns that it needs.
      {{1.25F, -999, 0.5F}, " -2(13F6.0)~", {"   125-99900    50"}, {false, true, false}},
      {{2.5F, -8888}, " -1(16F5.0)~", {"   25-9990"}, {false, true}},
      {{-999, -5000}, "  0(20F4.0)~", {"-999-999"}, {true, true}},
      {{1500, -999}, "  0(20F4.0)~", {"1500-999"}, {false, true}},
      // Where -999 would round to 0, it is written as -1: -10000, still below -512.
      {{3e9F, -999}, "  4(13F6.0)~", {"300000    -1"}, {false, true}},
      // A value below -512 that the series does not know for a code is written as it is, and
      // takes its part in the scale.
      {{1.234F, -999, 0.5F}, " -2(13F6.0)~", {"   123-99900    50"}},
      {{-600.5F, 1.25F}, " -2(13F6.0)~", {"-60050   125"}},
      {{-997.54F, -998.6F}, " -2(13F6.0)~", {"-99754-99860"}},
      {{2.5F, -8888}, " -1(13F6.0)~", {"    25-88880"}, {false, false}},
      // The missing-month code is a value like any other.
      {{-999.9F, 1.234F}, " -2(13F6.0)~", {"-99990   123"}},
  };
  for (const auto& [values, tail, data, codes] : cases) {
    Lines expected = {header(length(values), std::string(40, 'T'), tail)};
    expected.insert(expected.end(), data.begin(), data.end());
    Series series = {std::string(50, 'T'), 1900, values};
    series.absent_rings = codes;
    EXPECT_EQ(written(series), expected);
  }
  EXPECT_THAT(written({"Empty", 1900}), IsEmpty());
}

TEST(Compact, ReadsBackWhatItWritesAtEveryMagnitude) {
  for (const bool with_codes : {false, true}) {
    for (float size = 1; size < 1e20F; size *= 7) {
      Series series = {"Any title", -1203};
      std::vector<float> expected;
      for (int i = 0; i < 100; ++i) {
        series.values.push_back(size * std::sin(static_cast<float>(i)));
        // A code comes back as -999, or as -1000 and below where the other values reach a million
        // and the scale cannot hold -999. Every other value comes back as it was.
        series.absent_rings.push_back(with_codes && series.values.back() < -512);
        expected.push_back(series.absent_rings.back() ? -999 : series.values.back());
      }
      const Reading reading(written(series), DataFormat::compact);
      ASSERT_THAT(reading.series, SizeIs(1));
      EXPECT_EQ(reading.series[0].title, "Any title");
      EXPECT_EQ(reading.series[0].first_year, -1203);
      EXPECT_THAT(reading.series[0].values, Pointwise(FloatNear(size * 1e-4F), expected));
      for (std::size_t at = 0; at < expected.size(); ++at) {
        EXPECT_EQ(reading.series[0].values[at] < -512, expected[at] < -512);
      }
    }
  }
}

TEST(Compact, ReadsBackTheDigitsBesideAnAbsentRingCode) {
  Series series = {"P1-222", 1855, {-30493, 0.299F, 0.786F, 1.234F, -999}};
  series.absent_rings = {true, false, false, false, true};
  const Reading reading(written(series), DataFormat::compact);
  EXPECT_THAT(reading.series,
              ElementsAre(IsSeries("P1-222", 1855, {-999, 0.299F, 0.786F, 1.234F, -999})));
  EXPECT_EQ(reading.screen, "");
}

TEST(Compact, StopsOnValuesThatItCannotHoldAndWritesNothingOfThem) {
  for (const float value : {1e30F, INFINITY, -INFINITY, NAN}) {
    TextFile file;
    const auto write = [&] { datw({"OAK", 1, {1, value}}, file); };
    EXPECT_THAT(write, StopsWith("Series OAK is not written: in year 2 a number does not fit the "
                                 "Compact format"));
    EXPECT_THAT(lines_of(file), IsEmpty());
  }
}

TEST(Compact, ReadsBothHeadersAndShowsOnlyTitleLines) {
  const Reading reading(
      {"Site title", "x", "a header that does not read~", "       2=N     -50=I New -1(26F3.0)~",
       "125-17", header(2, "Old", "    (13I 6)@"), "    12   345"},
      DataFormat::compact);
  EXPECT_THAT(reading.series,
              ElementsAre(IsSeries("New", -50, {12.5F, -1.7F}), IsSeries("Old", 1900, {12, 345})));
  EXPECT_EQ(reading.screen, " Title:\n " + Text<80>("Site title").str() + "\n");
}

TEST(Compact, DeliversOnlyTheValuesThatItRead) {
  const std::string tail = "  0( 2F3.0)~";
  const Reading reading({header(4, "Damaged", tail), "  1  2", "  3  x", header(4, "Short", tail),
                         "  4  5", header(1, "Malformed", "  0(2F3.0((~"),
                         header(3, "Short line", tail), "  8", "  9", header(5, "Cut line", tail),
                         "309331", "326 2", header(99999999, "Cut", tail), "  6  7", "  1"},
                        DataFormat::compact);
  EXPECT_THAT(
      reading.series,
      ElementsAre(IsSeries("Damaged", 1900, {1, 2, 3}), IsSeries("Short", 1900, {4, 5}),
                  IsSeries("Short line", 1900, {8}), IsSeries("Cut line", 1900, {309, 331, 326}),
                  IsSeries("Cut", 1900, {6, 7, 1})));
  EXPECT_THAT(
      lines_of(reading.screen),
      ElementsAre(" >> Sbr DATR:  Read error", " >> Sbr DATR:  Read error",
                  " >> Sbr DATR:  Read error", " >> Series Malformed has no values and is left out",
                  " >> Sbr DATR:  Read error", " Title:", " " + Text<80>("  9").str(),
                  " >> Sbr DATR:  Read error", " >> Sbr DATR:  EOF unexpected"));
}

}  // namespace
}  // namespace kez::test
