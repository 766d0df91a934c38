/*
 * Checks the format writer: how a value is set in its field, how the edits move about a record,
 * and how a format is used again when items remain. A format given as a literal goes straight to
 * `formatted`; one that is put together or typed at run time goes through `BuiltFormat`, whose
 * `parse` refuses bad text, and `suits` tells whether it can take given items.
 */
#include "platform/format_writer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.hpp"
#include "platform/stop.hpp"
#include "platform/text.hpp"

namespace kez {
namespace {

TEST(FormatWriter, SetsNumbersInTheirFields) {
  EXPECT_EQ(formatted("(I6,I3,I6)", 1000000, -12, 0), "******-12     0");
  // The zero before the point is dropped when the field lacks room for it, so -0.45 fits in four
  // places; -9.99 needs five and becomes asterisks.
  EXPECT_EQ(formatted("(F5.2,F4.2,F4.2,F4.2,F3.2)", 0.45F, 0.45F, -0.45F, -9.99F, 0.45F),
            " 0.450.45-.45****.45");
  // What rounds to zero loses its minus sign, and 9.96 gains a digit as it rounds to 10.0.
  EXPECT_EQ(formatted("(F6.0,F3.0,F6.2,F4.1)", 125.0F, 0.2F, -0.001F, 9.96F),
            "  125. 0.  0.0010.0");
  EXPECT_EQ(formatted("(F13.1,F6.2)", 3e10F, 0.1), "30000001024.0  0.10");
  EXPECT_EQ(formatted("(SP,I3,F5.1,S,I3)", 4, 3.0F, 4), " +4 +3.0  4");
  EXPECT_EQ(formatted("(E11.3,E9.3,E8.1)", 123.46F, -0.00996F, 0.0F),
            "  0.123E+03-.996E-02 0.0E+00");
  EXPECT_EQ(formatted("(2F5.1)", NAN, INFINITY), "**********");
  // An absent value leaves its five places blank, and the next item keeps its column.
  EXPECT_EQ(formatted("(2F5.1,I2)", std::optional<float>(), std::optional(1.0F), 3),
            "       1.0 3");
}

TEST(FormatWriter, RoundsAsTheCLibraryDoes) {
  int seed = 1;
  for (int i = 0; i < 20000; ++i) {
    // The even steps are exact in binary, so that some are true ties: i = 208 gives 4.25 at one
    // decimal. The odd ones spread over many magnitudes.
    const float value = i % 2 == 0 ? 1 + i / 64.0F : 1 + std::ldexp(ran(seed), i % 40);
    const int decimals = 1 + i % 13;
    char expected[64];
    std::snprintf(expected, sizeof expected, "%30.*f", decimals, static_cast<double>(value));
    ASSERT_EQ(formatted(BuiltFormat(formatted("('(F30.',I2,')')", decimals)), value), expected);
  }
}

TEST(FormatWriter, MovesAboutTheRecord) {
  // `TL1` steps back over the decimal point, which the next field then overwrites.
  EXPECT_EQ(formatted("(3X,5(F9.0,TL1,F6.0,TL1,F6.1,' SD'))", 125.0F, 12.0F, 3.5F),
            "        125   12   3.5 SD");
  // Moving does not erase: `T1,2x` passes over "ab", and "ij" remains beyond the last field.
  EXPECT_EQ(formatted("(A,T3,A,T1,2x,'it''s'I2)", "abcdefghij", 'X', 7), "abit's 7ij");
  EXPECT_EQ(formatted("(A,'|',A4,A2)", Text<4>("ab"), "ab", "xyz"), "ab  |  abxy");
  EXPECT_EQ(formatted("(/'a'//'b'/)"), "\na\n\nb\n");
}

TEST(FormatWriter, RepeatsALiteralAsItsGroupSays) {
  EXPECT_EQ(formatted("(1X,3('=')/2('ab'),I2)", 5), " ===\nabab 5");
  EXPECT_EQ(formatted("(2(2('ab'),'|'),2('it''s'))"), "abab|abab|it'sit's");
  EXPECT_EQ(formatted("(T4,2('-'),TL3,'x')"), "  x--");
  // The third item starts a new record at the last group, with its count, and not at `I1`.
  EXPECT_EQ(formatted("(I1,2('-'),I2)", std::vector{1, 2, 3}), "1-- 2\n-- 3");
  // Nested groups repeat it as often as their counts multiply.
  EXPECT_EQ(formatted("(2(3('ab')))"), "abababababab");
  EXPECT_EQ(formatted(BuiltFormat("(2(3('-')),2F5.1)"), std::vector{1.0F, 2.0F, 3.0F}),
            "------  1.0  2.0\n------  3.0");
}

TEST(FormatWriter, RevertsToTheLastGroupAndStopsWithTheItems) {
  const std::vector<std::pair<int, float>> pairs = {{1, 1.0F}, {2, -2.0F}, {3, 3.0F}};
  // The colon ends the output when no items are left, so the third pair has no semicolon after it.
  EXPECT_EQ(formatted("(3X,2(S,I2,SP,F5.1,' SD':';'))", pairs),
            "    1 +1.0 SD; 2 -2.0 SD;\n 3 +3.0 SD");
  EXPECT_EQ(formatted("('n',2I2)", std::vector{1, 2, 3}), "n 1 2\nn 3");
  EXPECT_EQ(formatted("(I2,' to',I2,' years')", 1), " 1 to");
}

TEST(FormatWriter, TypedFormatsAreCheckedNotTrusted) {
  for (const char* text :
       {"", "I5", "(I5", "(I5))", "(I)", "(I0)", "(F5)", "(F5.)", "(0I5)", "(Q5)", "('open)",
        "(3T5)", "(I99999999999)", "(999(999(999X)))", "(F5:)"}) {
    EXPECT_FALSE(BuiltFormat::parse(text)) << text;
  }
  for (const char* text : {"()", "('text')", "(I5)", "(A)", "(F5.1,(3X))"}) {
    // These parse, but cannot take two reals: they have no field, or one of another kind. In the
    // last, the second item would return to a group that holds only `3X`.
    EXPECT_FALSE(suits(BuiltFormat::parse(text).value(), 1.0F, 2.0F)) << text;
  }
  // Blanks and case do not matter: this is `(13F6.0)`.
  EXPECT_TRUE(suits(BuiltFormat::parse(" ( 1 3f 6.0 ) ").value(), 1.0F, 2.0F));
  // A group of one literal is three edits of the 80 that a format may hold, however it is kept.
  const auto groups = [](int count) {
    std::string text = "(I1";
    for (int k = 0; k < count; ++k) text += ",2('-')";
    return text + ")";
  };
  // 1 + 26 x 3 = 79 edits fit; one group more makes 82.
  EXPECT_EQ(formatted(BuiltFormat(groups(26)), 7), "7" + std::string(52, '-'));
  EXPECT_FALSE(BuiltFormat::parse(groups(27)));
  EXPECT_THROW(formatted("(I5)", 1.0F), Stop);
}

}  // namespace
}  // namespace kez
