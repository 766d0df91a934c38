/*
 * Checks how the format of a data file is recognised and confirmed. qforma judges the text alone,
 * arform lets the user accept or change that finding and stores it in QFMT, and asomar shows the
 * first lines.
 */
#include "files/format_detection.hpp"

#include "support/in_folder.hpp"
#include "support/scripted_run.hpp"

namespace kez::test {
namespace {

const std::string kMeasurements =
    "ABC01   1950   123   234   345   456   567   678   789   890   901   112\n";

TEST(FormatDetection, KnowsFormatsByTheirColumns) {
  const std::pair<std::string, DataFormat> cases[] = {
      {"title\n\n   header~  \n", DataFormat::compact},
      {std::string(8, '\n') + "header~\n", DataFormat::unsettled},
      {"A title\n" + kMeasurements, DataFormat::measurement},
      {std::string(40, '\n') + kMeasurements, DataFormat::unsettled},
      {"1950  123  234  345  456  567  678  789  890  901 1012  123  -12\n", DataFormat::monthly},
      {"ABCSTD19519990  01000  31000  31000  31000  31000  31000  31000  31000  31000  3\n",
       DataFormat::index},
      {"Title of.site\n", DataFormat::accurite},
  };
  for (const auto& [text, format] : cases) {
    ScriptedRun script;
    EXPECT_EQ(qforma(script.data(text, DataFormat::unsettled)), format) << text;
  }
  ScriptedRun script;
  EXPECT_THAT([&] { qforma(script.data("KOLT4 FORMAT 2\n", DataFormat::unsettled)); },
              StopsWith("File is KOLT4 FORMAT"));
}

TEST(FormatDetection, TheUserHasTheLastWord) {
  // Each row gives the text, the answers, the settled format and the number of previews. A Compact
  // header needs no answer, and an empty answer accepts what was found. After n, the q names no
  // format, so x settles it.
  const std::tuple<std::string, Lines, DataFormat, int> cases[] = {
      {"header~\n", {}, DataFormat::compact, 1},
      {kMeasurements, {""}, DataFormat::measurement, 1},
      {kMeasurements, {"n", "q", "x"}, DataFormat::user, 2},
      {"1.5\n", {""}, DataFormat::not_data, 1},
  };
  for (const auto& [text, answers, format, previews] : cases) {
    ScriptedRun script(answers);
    DataFile& file = script.data(text, DataFormat::unsettled);
    arform(file);
    EXPECT_EQ(file.QFMT, format);
    // Detection has read into the file, so it must be back at the start, or the reader would miss
    // the first lines.
    EXPECT_EQ(file.position(), 0U);
    EXPECT_EQ(occurrences(script.console.screen(), "\rFirst  6 lines"), previews);
  }
}

TEST(FormatDetection, ThePreviewSendsNoControlCharacters) {
  ScriptedRun script;
  // Only one line is asked for. The escape character and the byte 0xFF each appear as an
  // underscore, which keeps the columns in line with the ruler below.
  asomar(script.console, script.data("a\x1b\xff~\nnot shown\n", DataFormat::unsettled), 1);
  EXPECT_THAT(lines_from(script.console.screen(), " a", 2),
              testing::ElementsAre(" a__~",
                                   " ....:....1....:....2....:....3....:....4"
                                   "....:....5....:....6....:....7....:....8"));
}

}  // namespace
}  // namespace kez::test
