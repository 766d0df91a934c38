/*
 * Runs the whole program in a folder of its own, feeding it scripted answers, and looks at what a
 * user would find afterwards: exit status, error line, screen and files. `attempt` and `run` play
 * a dialogue to its end, while `interrupt` and `interrupt_at_work` send a signal at a question or
 * during the work. The tests cover the menu, the laser printer file, interruptions, and programs
 * whose input holds no series. Many compare the complete list of files, so that a leftover working
 * file fails them too.
 */
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "generator/synthetic_site.hpp"
#include "support/compact_text.hpp"
#include "support/dialogue.hpp"
#include "support/read_back.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Gives each test a file "site" with two made-up series, which serves as valid input.
class WholeRun : public Dialogue {
 protected:
  WholeRun() {
    write_file("site", synthetic::measurement_text(synthetic::make_site({.series = 2}).series));
  }
};

TEST_F(WholeRun, ShowsTheMenuAndEndsOnASlashOrWhenTheAnswersDo) {
  const Transcript left = attempt({"/"});
  EXPECT_EQ(left.status, 0);
  EXPECT_EQ(left.errors, "Exit\n");
  const Lines menu = lines_from(left.screen, " AGE ", 20);
  EXPECT_EQ(menu[0],
            " AGE  Tree growth by age                 MIS  Estimate missing ring measurement");
  EXPECT_THAT(menu[18], testing::EndsWith("    KEZ version 1.05U)"));
  EXPECT_EQ(occurrences(menu[19], "*="), 39);

  // Here the answers run out inside a program, which is a failure; the slash at the menu is a
  // normal end.
  EXPECT_EQ(attempt({"crn"}).status, 1);
}

TEST_F(WholeRun, LaserModeLeavesThePrinterFileInPlaceOfTheReport) {
  const std::string screen = run({"...", "crn", "", "site", "", "", ""});
  // The report itself, zzzcrn.out, is gone: the printer file holds its text, with form feeds
  // between pages.
  EXPECT_THAT(files(), ElementsAre("site", "zzzcrn.dat", "zzzcrn.fil"));
  EXPECT_THAT(read_file("zzzcrn.fil"), HasSubstr("\f  CHRONOLOGY, STANDARD VERSION"));
  EXPECT_THAT(screen, HasSubstr(" File for LASER PRINTER is ZZZCRN.FIL"));
  EXPECT_EQ(occurrences(screen, std::string(79, '*')), 2) << "the saying is missing";
}

// Ctrl-C, or a terminal that is closed, at a question ends the input; the stop line says which.
struct Interruption {
  int signal;
  const char* stop_line;
};

// Runs each test once for every signal in the list below.
class Interrupted : public Dialogue, public testing::WithParamInterface<Interruption> {};

TEST_P(Interrupted, LeavesTheSeriesThatEdtCopiedInItsFile) {
  write_file("in", compact_text({{"A", 1, {1, 2}}, {"B", 1, {3}}, {"C", 1, {4}}, {"D", 1, {5}}}));
  // Three of the four series are answered with "c" before the signal comes at the question for the
  // fourth. What was copied must be in the file, although the run ends with status 1.
  const Transcript edited =
      interrupt({"edt", "in", "out", "", "", "c", "c", "c"}, GetParam().signal);
  EXPECT_EQ(edited.status, 1);
  EXPECT_EQ(edited.errors, GetParam().stop_line);
  EXPECT_EQ(occurrences(edited.screen, "COPIED"), 3);
  const auto series = series_in(read_file("out"));
  ASSERT_EQ(series.size(), 3U);
  EXPECT_EQ(series[2].title, "C");
  EXPECT_EQ(series[2].values, std::vector<float>{4});
}

TEST_P(Interrupted, LeavesTheTerminalNormal) {
  const Transcript bold = interrupt({"zzz"}, GetParam().signal);
  EXPECT_EQ(bold.status, 1);
  EXPECT_EQ(bold.errors, GetParam().stop_line);
  EXPECT_THAT(bold.screen, HasSubstr("\x1b[1m"));
  // The prompt is shown in bold, so the code that turns bold off has to come last, or the user's
  // terminal would stay bold after the program has ended.
  EXPECT_THAT(bold.screen, testing::EndsWith("Select the program to run: \x1b[0m\n"));
}

INSTANTIATE_TEST_SUITE_P(
    AtAQuestion, Interrupted,
    testing::Values(
        Interruption{SIGINT, ">> The run was interrupted before this question was answered\n"},
        Interruption{SIGTERM, ">> The run was interrupted before this question was answered\n"},
        Interruption{SIGHUP, ">> The input ended before this question was answered\n"}),
    [](const testing::TestParamInfo<Interruption>& tried) {
      switch (tried.param.signal) {
        case SIGINT:
          return "CtrlC";
        case SIGTERM:
          return "Terminated";
        default:
          return "ClosedTerminal";
      }
    });

// A signal while the program works stops the run there, as a failure to go on would: the files
// that it was to replace stay as they were, and nothing is left beside them.
TEST_F(WholeRun, ASignalAtWorkLeavesTheOldFileAsItWas) {
  // The fixture's two series give way to 200, so that there is enough work for the signal to fall
  // within it.
  write_file("site", synthetic::measurement_text(synthetic::make_site({.series = 200}).series));
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sigabbrev_np(signal));
    // Written anew for each signal, so that every round starts from the same old file.
    write_file("new", "precious\n");
    const Transcript stopped =
        interrupt_at_work({"fmt", "site", "", "new", "y", "C", "", "", ""}, signal);
    EXPECT_EQ(stopped.status, 1);
    EXPECT_EQ(stopped.errors, ">> The run was interrupted\n");
    // This line would announce a finished file; its absence shows that the signal came before the
    // end.
    EXPECT_THAT(stopped.screen, Not(HasSubstr(" New file new")));
    // The list is exact: a partly written file beside "new" would show here.
    EXPECT_THAT(files(), ElementsAre("new", "site"));
    EXPECT_EQ(read_file("new"), "precious\n");
  }
}

// A chronology is made of every series: a signal before all are taken leaves no file of it, and
// the report so far.
TEST_F(WholeRun, ASignalAtWorkLeavesNoPartOfAChronology) {
  // Enough series that their lines fill the screen's buffers before the chronology is formed.
  write_file("site", synthetic::measurement_text(synthetic::make_site({.series = 1000}).series));
  const Transcript stopped = interrupt_at_work({"crn", "", "site", "", "", ""}, SIGTERM);
  EXPECT_EQ(stopped.status, 1);
  EXPECT_EQ(stopped.errors, ">> The run was interrupted\n");
  EXPECT_THAT(files(), ElementsAre("site", "zzzcrn.out"));
}

// MET's report gives each station two rows of 143 characters, its means and its deviations.
TEST_F(WholeRun, LaserModeKeepsAReportWhoseLinesThePrinterFileCuts) {
  for (const std::string name : {"a.1", "b.1"}) {
    write_file(name,
               text_of({formatted("(I4,12I5)", 2021, std::vector(12, 10)),
                        formatted("(I4,12I5)", 2022, std::vector(12, name == "a.1" ? 20 : 30))}));
  }
  const std::string screen = run({"...", "met", "", "3", "n", "", "a.1", "b.1", ""});
  const std::string doubt =
      " >> Lines cut at column 133 in ZZZMET.FIL: 4; the report ZZZMET.OUT is kept";
  EXPECT_THAT(screen, HasSubstr("ZZZMET.FIL\n" + doubt + "\n"));
  // The same warning closes the report, so that it is also found by someone who never saw the
  // screen.
  EXPECT_THAT(read_file("zzzmet.out"), testing::EndsWith(doubt + "\n"));
  EXPECT_THAT(files(), testing::IsSupersetOf({"zzzmet.fil", "zzzmet.out"}));
}

TEST_F(WholeRun, KeepsTheReportWhenThePrinterFileCannotBeWritten) {
  // The printer file's name now leads to a device on which every write fails. The report must
  // outlast that failure, as it is then the only copy of the results.
  ASSERT_EQ(symlink("/dev/full", "zzzcrn.fil"), 0);
  const Transcript transcript = attempt({"...", "crn", "", "site", "", "", "", "y"});
  EXPECT_EQ(transcript.status, 1);
  EXPECT_THAT(transcript.errors, HasSubstr("Cannot write file zzzcrn.fil"));
  EXPECT_THAT(read_file("zzzcrn.out"), HasSubstr("VORNEL ] = -"));
}

// A run that has nothing to work on stops, and leaves no new data file: "in" holds no series.
struct Idle {
  const char* name;
  Lines answers;
  Lines left;  ///< the files after the stop, "in" and "site" among them
  const char* stop_line = ">> The file has no series\n";
};

class IdleRun : public WholeRun, public testing::WithParamInterface<Idle> {};

TEST_P(IdleRun, StopsAtAFileWithoutSeriesAndLeavesNoNewDataFile) {
  // An empty file and one with text but no series must end alike.
  for (const char* contents : {"", "A title and no series\nAnd a line of text\n"}) {
    write_file("in", contents);
    const Transcript transcript = attempt(GetParam().answers);
    EXPECT_EQ(transcript.status, 1) << contents;
    EXPECT_EQ(transcript.errors, GetParam().stop_line) << contents;
    EXPECT_EQ(files(), GetParam().left) << contents;
    for (const std::string& name : files()) {
      // Removes a report that the first round left, so that the second round's list shows its own
      // files only.
      if (name != "in" && name != "site") std::remove(name.c_str());
    }
  }
}

// The expected files of a run that stops before it leaves a report.
const Lines kInAndSite = {"in", "site"};

// Each entry takes one program, or one way through it, as far as the file without series. Some
// read "site" first, so that the empty file comes second and must stop the run all the same.
// Programs that have already begun their report leave it behind, and it is then listed as a third
// file. An entry names its own stop line only where it differs from the usual one.
INSTANTIATE_TEST_SUITE_P(
    AllPrograms, IdleRun,
    testing::Values(
        Idle{"FmtToCompact", {"fmt", "in", "M", "new", "C", "", "", "Title"}, kInAndSite},
        Idle{"FmtToMonthly", {"fmt", "in", "M", "new", "T", "", "", "Title"}, kInAndSite},
        Idle{"FmtToUser", {"fmt", "in", "M", "new", "X", "", "(10F8.2)", "", "Title"}, kInAndSite},
        Idle{"FmtJoiningMonths", {"fmt", "in", "M", "new", "W", "", "", "Title"}, kInAndSite},
        Idle{"FmtToOwnFiles",
             {"fmt", "in", "M", "new", "C", "15", ".rwl", "", "", "", ""},
             kInAndSite},
        Idle{"FmtFromSpreadsheet",
             {"fmt", "in", "M", "new", "S", "", "y", "y"},
             kInAndSite,
             ">> The spreadsheet has no rows of numbers\n"},
        Idle{"Zen", {"zen", "", "in", "M"}, kInAndSite},
        Idle{"ZenUndatedOnly",
             {"zen", "", "", "in", "M", "Title", ""},
             {"in", "site", "zzzzen.out"}},
        Idle{"ZenUndated",
             {"zen", "", "site", "", "in", "M", "Title", ""},
             {"in", "site", "zzzzen.out"}},
        Idle{"Edt", {"edt", "in", "M", "new", "m", "", ""}, kInAndSite},
        Idle{"Alf", {"alf", "in", "M", "new", "="}, kInAndSite},
        Idle{"BarByPage", {"bar", "", "", "in", "M"}, {"in", "site", "zzzbar.out"}},
        Idle{"BarInColumns", {"bar", "", "c", "in", "M", "Title"}, {"in", "site", "zzzbar.out"}},
        Idle{"Lnp",
             {"lnp", "", "in", "M", "Title", "", "", "", "", "", ""},
             {"in", "site", "zzzlnp.out"}},
        Idle{"Lrm", {"lrm", "", "in", "M"}, kInAndSite},
        Idle{"Imp",
             {"imp", "", "in", "M", "Title", "1980", "20", "10", ""},
             {"in", "site", "zzzimp.out"}},
        Idle{"Tsa", {"tsa", "", "in", "M", "", "", ""}, {"in", "site", "zzztsa.out"}},
        Idle{"Mat", {"mat", "", "in", "M"}, kInAndSite},
        Idle{"MatSecondFile", {"mat", "", "site", "", "in", "M"}, kInAndSite},
        Idle{"Pca", {"pca", "", "in", "M"}, kInAndSite},
        Idle{"Vfy", {"vfy", "", "in", "M", "", "Title"}, {"in", "site", "zzzvfy.out"}},
        Idle{"VfyEstimated",
             {"vfy", "", "site", "", "in", "M", "Title"},
             {"in", "site", "zzzvfy.out"}},
        Idle{"Scr", {"scr", "in", "M", ""}, kInAndSite},
        Idle{"ScrSecondFile",
             {"scr", "site", "", "in", "M", ""},
             kInAndSite,
             ">> The second file has no series\n"},
        Idle{"Plt", {"plt", "in", "M", "Title"}, kInAndSite},
        Idle{"MetWithoutStations",
             {"met", "", "", ""},
             {"in", "site", "zzzmet.out"},
             ">> No file of monthly data was named\n"}),
    [](const testing::TestParamInfo<Idle>& tried) { return tried.param.name; });

}  // namespace
}  // namespace kez::test
