/*
 * Checks reading by format and by list, from a single string and from a file. Both ways report
 * done, end or error; the difference between the sources is that a file can supply further lines
 * while values are still wanted, and a string cannot.
 */
#include "platform/format_reader.hpp"

#include <gmock/gmock.h>

#include <array>

#include "platform/text.hpp"
#include "platform/text_file.hpp"

namespace kez {
namespace {

using testing::ElementsAre;

TEST(FormatReader, ConvertsFields) {
  const std::pair<const char*, std::optional<float>> cases[] = {
      {"  123", 12.3F},
      {"-9999", -999.9F},
      {"1.25", 1.25F},
      {"1 2 3", 12.3F},
      {"", 0.0F},
      {"+.5", 0.5F},
      {"12,34", 1.2F},
      {"1E2", std::nullopt},
      {"1-2", std::nullopt},
      {"  -", std::nullopt},
      {"1.2.3", std::nullopt},
  };
  for (const auto& [field, expected] : cases) {
    // The 7 shows that a field in error leaves the variable untouched.
    float value = 7;
    EXPECT_EQ(read(field, "(F5.1)", value), expected ? ReadOutcome::done : ReadOutcome::error);
    EXPECT_EQ(value, expected.value_or(7)) << field;
  }
}

TEST(FormatReader, ReadsFieldsOutOfOrderAndAfterCommas) {
  Text<8> identifier;
  int year = 0;
  std::array<std::pair<float, int>, 2> pairs{};
  // `A` takes the 8 characters that the text holds, then `T7` goes back, so that "19" is read
  // again as part of the year. In the second pair the comma cuts the field to " 8", which three
  // decimals make 0.008.
  ASSERT_EQ(read("ABC01 19501000  3 8,12", "(A,T7,I4,10(F4.3,I3))", identifier, year, pairs),
            ReadOutcome::done);
  EXPECT_EQ(identifier.view(), "ABC01 19");
  EXPECT_EQ(year, 1950);
  EXPECT_THAT(pairs, ElementsAre(std::pair(1.0F, 3), std::pair(0.008F, 12)));
}

TEST(FormatReader, GoesOnToFurtherLinesOnlyInAFile) {
  TextFile file;
  file.write("(' 1 2 9'/' 3'/'4,'/' 5 6'/'7')");
  file.rewind();
  std::array<int, 3> values{};
  // The third value comes from the next line, and the 9 left on the first is passed over. The list
  // then gathers 4, 5 and 6 from two lines, and the lone 7 cannot fill three values.
  EXPECT_EQ(read(file, "(2I2)", values), ReadOutcome::done);
  EXPECT_THAT(values, ElementsAre(1, 2, 3));
  EXPECT_EQ(read_list(file, values), ReadOutcome::done);
  EXPECT_THAT(values, ElementsAre(4, 5, 6));
  EXPECT_EQ(read(file, "(2I2)", values), ReadOutcome::end);

  EXPECT_EQ(read(" 1 2 3", "(2I2)", values), ReadOutcome::end);
  EXPECT_EQ(read_list("1 2", values), ReadOutcome::end);
  // A format without a field for a value would never use up the list, and a real field does not
  // suit an integer: both are errors.
  EXPECT_EQ(read(" 1 2 3", "(3X)", values), ReadOutcome::error);
  EXPECT_EQ(read(" 1 2 3", "(3F2.0)", values), ReadOutcome::error);
}

TEST(ListReader, TakesFiniteNumbersOnly) {
  std::array<float, 5> values{};
  EXPECT_EQ(read_list("1.5E2,-3\t.25d-1 3.14159265358979 1e-99", values), ReadOutcome::done);
  // A tab or comma separates values, `d` serves as an exponent letter, and a number too small for
  // a float becomes 0. One too large, such as 1e39, is an error.
  EXPECT_THAT(values, ElementsAre(150.0F, -3.0F, 0.025F, 3.14159265358979F, 0.0F));
  for (const char* word : {"nan", "inf", "1e39", "E5", "1e", "-", "1x"}) {
    EXPECT_EQ(read_list(word, values[0]), ReadOutcome::error) << word;
  }
  int number = 0;
  // 2147483648 is one more than a 32-bit `int` holds.
  for (const char* word : {"12.5", "1-2", "2147483648", "99999999999999999999999"}) {
    EXPECT_EQ(read_list(word, number), ReadOutcome::error) << word;
  }
}

}  // namespace
}  // namespace kez
