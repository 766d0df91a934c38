/*
 * Checks how FileSlots names, opens, replaces and completes the files of a run. A test scripts the
 * answers of the user, opens files by slot number with arch, and then compares the screen, the
 * names in the folder and the contents on disk. The answers are used up in the order in which the
 * questions come, so a changed arch call shifts all those after it. Old files hold the word
 * precious, which shows whether one was overwritten.
 */
#include "files/file_slots.hpp"

#include <unistd.h>

#include "support/in_folder.hpp"
#include "support/scripted_run.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using FileSlotsTest = InFolder;

TEST_F(FileSlotsTest, NamesFilesByJobAndProgramAndKeepsTheFirstReport) {
  ScriptedRun script;
  FileSlots& slots = script.run.files;
  script.run.header.QJOB = "Ab";
  slots.arch(1, AutomaticName{"    "});
  slots.arch(2, Scratch{}).write_line("never on disk");
  // A blank ending and a scratch file make no report. Only the first .OUT file becomes one, and
  // the later 2.OUT does not take its place.
  EXPECT_EQ(slots.IUPR(), nullptr);
  const DataFile& report = slots.arch(3, AutomaticName{".OUT"});
  slots.arch(4, AutomaticName{"2.OUT"});
  EXPECT_EQ(slots.IUPR(), &report);
  EXPECT_EQ(report.shown_name(), "Ab KEZ.OUT");
  // On disk the name is in lower case and without the blank that shown_name has, and the scratch
  // file does not appear.
  EXPECT_THAT(files(), ElementsAre("abkez", "abkez.out", "abkez2.out"));
  EXPECT_EQ(slots.wlin("a line  ").read_line(), "a line");
}

TEST_F(FileSlotsTest, SaysADoubtOnceARunInTheReportToo) {
  ScriptedRun script;
  FileSlots& slots = script.run.files;
  const DataFile& first = script.data("", DataFormat::compact, 1);
  // These three doubts are said before there is a report, so at first they reach only the screen.
  first.warn_once("early doubt");
  first.warn_once("doubt met once, early");
  first.warn_once("another doubt met once");
  DataFile& report = slots.arch(2, AutomaticName{".OUT"});
  // Meeting the doubt again, even through another file, does not repeat it on the screen but
  // brings it into the report that is now open.
  script.data("", DataFormat::compact, 3).warn_once("early doubt");
  first.warn_once("late doubt");
  slots.warn_once("late doubt");
  first.warn_once("early doubt");
  EXPECT_EQ(occurrences(script.console.screen(), " >> early doubt\n"), 1);
  EXPECT_EQ(occurrences(script.console.screen(), " >> late doubt\n"), 1);
  // A file read before the report opened and again after it: the report has the doubt once.
  EXPECT_THAT(lines_of(report), ElementsAre(" >> early doubt", " >> late doubt"));
  // What was never met again goes to the end of the report, in the order it was said.
  slots.report_earlier_doubts();
  // The second call shows that doubts already in the report are not added again.
  slots.report_earlier_doubts();
  EXPECT_THAT(lines_of(report),
              ElementsAre(" >> early doubt", " >> late doubt", " >> doubt met once, early",
                          " >> another doubt met once"));
}

TEST_F(FileSlotsTest, AsksUntilAnExistingFileOpens) {
  const std::string name = std::string(60, 'n') + ".Txt";
  write_file(name, "text\n");
  // The first two answers cannot be opened: one does not exist and the other is the folder. In the
  // third the blanks are dropped while the upper-case T is kept, which gives the 60 letters and
  // the ending again. The empty answer yields a scratch file for ExistingData, and the slash ends
  // the run.
  ScriptedRun script({"absent", ".", "  n " + name.substr(1), "", " / "});
  FileSlots& slots = script.run.files;
  EXPECT_EQ(slots.arch(1, ExistingFile{"TEXT"}).read_line(), "text");
  EXPECT_EQ(occurrences(script.console.screen(), " Cannot open file "), 2);
  EXPECT_TRUE(slots.arch(1, ExistingData{"DATA"}).is_scratch());
  EXPECT_THAT([&] { slots.arch(1, NewFile{"NEW"}); }, StopsWith("Exit"));
}

TEST_F(FileSlotsTest, ReplacesNoFileWithoutItsOwnQuestion) {
  for (const char* name : {"zzzkez.out", "second", "third"}) write_file(name, "precious\n");
  // Every existing name brings its own question. The old report and second are refused with n; the
  // last empty answer accepts third, the only file that changes.
  ScriptedRun script({"n", "", "second", "n", "third", ""});
  DataFile& report = script.run.files.arch(6, AutomaticName{".OUT"});
  report.write_line("new");
  script.run.files.close_all();
  EXPECT_EQ(report.shown_name(), "third");
  EXPECT_EQ(read_file("zzzkez.out") + read_file("second") + read_file("third"),
            "precious\nprecious\nnew\n");
  EXPECT_THAT(script.console.screen(), HasSubstr(" Cannot open new file second    16\n"));
}

TEST_F(FileSlotsTest, NeverReplacesAFileThatTheRunHasOpen) {
  write_file("input", "precious\n");
  // The link gives the open input a second name, so comparing names alone would not notice that it
  // is in use. The y is therefore refused, and n leads on to another name.
  ASSERT_EQ(symlink("input", "alias"), 0);
  ScriptedRun script({"input", "./alias", "y", "n", "output"});
  script.run.files.arch(1, ExistingFile{"OLD"});
  EXPECT_EQ(script.run.files.arch(2, NewFile{"NEW"}).name(), "output");
  EXPECT_EQ(read_file("input"), "precious\n");
  EXPECT_THAT(script.console.screen(), HasSubstr("./alias is in use"));
}

TEST_F(FileSlotsTest, SaysWhyAFileCannotBeReplacedInItsFolder) {
  const std::string name(248, 'n');  // no room for the name of the new file beside it
  write_file(name, "precious\n");
  // The y fails because the new file cannot be created, so the question returns; n then asks for
  // another name, and the old content is still there.
  ScriptedRun script({"y", "n", "other"});
  EXPECT_EQ(script.run.files.arch(1, NamedFile{name}).name(), "other");
  EXPECT_THAT(
      script.console.screen(),
      HasSubstr(" >> File " + name + " cannot be replaced in its folder: File name too long\n"));
  EXPECT_EQ(read_file(name), "precious\n");
}

// What a stop leaves of each kind of file that it finds open.
TEST_F(FileSlotsTest, AStopKeepsEveryFileThatTheUserAllowedToBeReplaced) {
  for (const char* name : {"zzzkez.out", "replaced", "input"}) write_file(name, "precious\n");
  // Slot 1 takes input; slot 2 takes replaced and its y; slots 3 and 4 take kept and removed; the
  // empty answer allows the old report to be replaced, and closed goes to slot 6.
  ScriptedRun script({"input", "replaced", "y", "kept", "removed", "", "closed"});
  FileSlots& slots = script.run.files;
  slots.arch(1, ExistingFile{"OLD"});
  slots.arch(2, NewFile{"NEW"}).write_line("part");
  slots.arch(3, NewFile{"NEW"}).write_line("part");
  DataFile& removed = slots.arch(4, NewFile{"NEW"});
  removed.at_stop = AtStop::removed;
  removed.write_line("part");
  slots.arch(5, AutomaticName{".OUT"}).write_line("part");
  DataFile& closed = slots.arch(6, NewFile{"NEW"});
  // This setting counts only for a file that is still open at the stop. The file is closed before
  // it and so stays, whole.
  closed.at_stop = AtStop::removed;
  closed.write_line("whole");
  closed.close();
  slots.arch(7, Scratch{}).write_line("part");
  slots.close_all_at_stop();
  EXPECT_THAT(files(), ElementsAre("closed", "input", "kept", "replaced", "zzzkez.out"));
  for (const char* name : {"zzzkez.out", "replaced", "input"}) {
    // The files that were being replaced have their old content again, although a line was written
    // to each.
    EXPECT_EQ(read_file(name), "precious\n") << name;
  }
  EXPECT_EQ(read_file("kept"), "part\n");
  EXPECT_EQ(read_file("closed"), "whole\n");
}

TEST_F(FileSlotsTest, ContinuesAFileThatTheRunWroteWithoutAQuestion) {
  write_file("other", "precious\n");
  // The second mine continues the file with no question. For slot 2 the y is refused because mine
  // is still open, n asks for a name, and the empty answer allows other to be replaced. That makes
  // the three questions counted below; the last mine again brings none.
  ScriptedRun script({"mine", "mine", "y", "n", "other", "", "mine"});
  FileSlots& slots = script.run.files;
  slots.arch(1, NewFile{"NEW"}).write_line("first");
  slots.arch(1, NewFile{"NEW"}).write_line("second");
  // While the run has it open, it is neither continued nor replaced.
  EXPECT_EQ(slots.arch(2, NamedFile{"mine"}).name(), "other");
  slots.close_all();
  EXPECT_EQ(read_file("mine"), "first\nsecond\n");
  EXPECT_EQ(read_file("other"), "");
  EXPECT_EQ(occurrences(script.console.screen(), "Overwrite existing file?"), 3);
  // A stop leaves it as it was before it was continued.
  slots.arch(1, NewFile{"NEW"}).write_line("unfinished");
  // The line just written is dropped, while the two lines completed by close_all remain.
  slots.close_all_at_stop();
  EXPECT_EQ(read_file("mine"), "first\nsecond\n");
  EXPECT_THAT(files(), ElementsAre("mine", "other"));
}

TEST_F(FileSlotsTest, CompletesTheOtherFilesWhenOneFails) {
  ScriptedRun script({"y"});
  // On Linux this device exists, hence the y, and every write to it fails for lack of space.
  script.run.files.arch(1, NamedFile{"/dev/full"}).write_line("lost");
  script.run.files.arch(2, NamedFile{"kept"}).write_line("safe");
  // The stop may come only after the remaining slots are closed, or the line in kept would be
  // lost.
  EXPECT_THAT([&] { script.run.files.close_all(); }, StopsWith("/dev/full"));
  EXPECT_EQ(read_file("kept"), "safe\n");
}

TEST_F(FileSlotsTest, WarnsOnceOfAsterisksInADataFileOnly) {
  ScriptedRun script;
  // 10 does not fit one column and turns into an asterisk. In the report this passes in silence;
  // the table warns at its first such number and not at the second.
  script.run.files.arch(1, AutomaticName{".OUT"}).write("(I1)", 10);
  DataFile& table = script.run.files.arch(2, AutomaticName{".TBL"});
  table.write("(I1)", 10);
  table.write("(I1)", 11);
  EXPECT_THAT(lines_of(script.console.screen()), ElementsAre(HasSubstr("asterisks in ZZZKEZ.TBL")));
}

}  // namespace
}  // namespace kez::test
