/*
 * Checks text files on a real disk, each test in a folder of its own. Reading accepts several
 * kinds of line end and refuses what is not an ordinary file. A file that replaces or appends to
 * an existing one is written beside it and takes its place at `close`; `discard`, or destruction
 * without a close, leaves the old one as it was. The last tests make the write or the rename fail,
 * and check the stop message and what `discard` leaves behind.
 */
#include "platform/text_file.hpp"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <optional>

#include "platform/format_writer.hpp"
#include "support/in_folder.hpp"
#include "support/scripted_run.hpp"

namespace kez::test {
namespace {

using Access = DiskFile::Access;
using testing::ElementsAre;
using TextFileTest = InFolder;

TEST_F(TextFileTest, ReadsEveryKindOfLineEndAndExpandsTabs) {
  const std::pair<const char*, Lines> cases[] = {
      {"a\nb", {"a", "b"}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\r\nb\r\r", {"a", "b"}},
      {"a\r\rb\r\r\r\nc\r\n\r\r\rd", {"a", "", "b", "c", "", "", "", "d"}},
      {"ab\tc\r\td", {"ab      c", "        d"}},
      {"", {}},
  };
  for (const auto& [text, lines] : cases) {
    write_file("in", text);
    TextFile file = TextFile::open("in", Access::read).value();
    EXPECT_EQ(lines_of(file), lines);
  }
}

TEST_F(TextFileTest, WritingAfterARewindEndsTheFileThere) {
  TextFile file = TextFile::open("out", Access::create).value();
  for (int i = 0; i < 20000; ++i) file.write("(I6)", i);
  EXPECT_EQ(lines_of(file).size(), 20000U);
  file.rewind();
  // The place after the first line is where the write cuts the file: the other 19,999 lines go.
  file.read_line();
  file.write_line("last");
  file.close();
  EXPECT_EQ(read_file("out"), "     0\nlast\n");
}

TEST_F(TextFileTest, ReadsOrdinaryFilesOnly) {
  // Opening a pipe that has no writer could wait for ever, and /dev/zero has no end, so both must
  // be refused and not read.
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  for (const char* name : {".", "pipe", "/dev/zero", "absent"}) {
    EXPECT_FALSE(TextFile::open(name, Access::read)) << name;
  }
}

// What a file in place of an existing one leaves, after each way of ending it.
TEST_F(TextFileTest, TakesThePlaceOfAnExistingFileOnlyWhenClosed) {
  const int lines = 20000;  // more than one write to the disk
  std::string written;
  for (int i = 0; i < lines; ++i) written += formatted("(I6)", i) + "\n";
  struct Case {
    Access access;
    void (TextFile::*end)();
    std::optional<std::string> left;  ///< nothing when no file is left
  };
  const Case cases[] = {
      {Access::replace, &TextFile::close, written},
      {Access::replace, &TextFile::discard, "old\n"},
      {Access::replace, &TextFile::close_and_delete, std::nullopt},
      {Access::append, &TextFile::close, "old\n" + written},
      {Access::append, &TextFile::discard, "old\n"},
  };
  for (const auto& [access, end, left] : cases) {
    SCOPED_TRACE(left ? left->substr(0, 7) : "deleted");
    // Each round needs the old file again, since the round before replaced or deleted it.
    write_file("real", "old\n");
    // The replacement must take over these permissions, which are checked below.
    ASSERT_EQ(chmod("real", 0640), 0);
    // `symlink` fails if the name exists, and the link outlives each round.
    std::remove("link");
    ASSERT_EQ(symlink("real", "link"), 0);
    TextFile file = TextFile::open("link", access).value();
    for (int i = 0; i < lines; ++i) file.write("(I6)", i);
    // About 140,000 bytes have been written by now, and still the old contents are whole.
    EXPECT_EQ(read_file("real"), "old\n");
    EXPECT_TRUE(file.is_open_as("real"));
    EXPECT_TRUE(file.is_written_beside());
    (file.*end)();
    if (!left) {
      // The file behind the link is deleted, and the link itself stays.
      EXPECT_THAT(files(), ElementsAre("link"));
      continue;
    }
    EXPECT_THAT(files(), ElementsAre("link", "real"));
    EXPECT_EQ(read_file("real"), *left);
    struct stat status {};
    // `lstat` does not follow links, so it shows the mode of "real" itself.
    ASSERT_EQ(lstat("real", &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640U);
  }
}

TEST_F(TextFileTest, LeavesNothingBesideAFileThatItDidNotReplace) {
  write_file("kept", "old\n");
  {
    TextFile file = TextFile::open("kept", Access::replace).value();
    file.write_line("lost");
    // After the move two objects go out of scope, neither of them closed; together they must still
    // leave the old file and nothing beside it.
    TextFile moved = std::move(file);
    moved.rewind();
  }
  EXPECT_THAT(files(), ElementsAre("kept"));
  EXPECT_EQ(read_file("kept"), "old\n");
  EXPECT_FALSE(TextFile::open("absent", Access::append));
  // Without a file to replace, the new one is written in its place.
  TextFile fresh = TextFile::open("fresh", Access::replace).value();
  EXPECT_FALSE(fresh.is_written_beside());
  fresh.discard();
  TextFile input = TextFile::open("kept", Access::read).value();
  // Discarding a file that was opened for reading does not delete it.
  input.discard();
  EXPECT_THAT(files(), ElementsAre("kept"));
}

TEST_F(TextFileTest, AFullDiskStopsTheRun) {
  // Every write to this device fails for want of space. The line is held back at first, so that
  // the failure shows at the close.
  TextFile file = TextFile::open("/dev/full", Access::replace).value();
  file.write_line("lost");
  EXPECT_THAT([&] { file.close(); }, StopsWith("Cannot write file /dev/full"));
}

// A close whose last write fails leaves the file open to a stop, which then leaves nothing of it.
TEST_F(TextFileTest, AFileWhoseLastWriteFailsCanStillBeDiscarded) {
  write_file("old", "precious\n");
  // By default this signal would kill the process when a write passes the size limit; ignored, it
  // lets the write fail with an error instead.
  const auto former_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit former_limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &former_limit), 0);
  rlimit limit = former_limit;
  // The 2000 lines make 14,000 bytes, more than this limit. Only the soft limit is lowered, so it
  // can be raised again.
  limit.rlim_cur = 8192;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  for (const char* name : {"new", "old"}) {
    TextFile file = TextFile::open(name, Access::replace).value();
    for (int i = 0; i < 2000; ++i) file.write("(I6)", i);  // less than one write to the disk
    EXPECT_THAT([&] { file.close(); }, StopsWith(std::string("Cannot write file ") + name));
    file.discard();
  }
  // Limit and handler belong to the whole process and would affect the tests that follow.
  setrlimit(RLIMIT_FSIZE, &former_limit);
  std::signal(SIGXFSZ, former_handler);
  EXPECT_THAT(files(), ElementsAre("old"));
  EXPECT_EQ(read_file("old"), "precious\n");
}

TEST_F(TextFileTest, NamesTheRenameThatFails) {
  write_file("old", "precious\n");
  TextFile file = TextFile::open("old", Access::replace).value();
  file.write_line("new");
  // With a directory now under the old name, the data can still be written beside it, but the
  // rename must fail.
  ASSERT_EQ(std::remove("old"), 0);
  ASSERT_EQ(mkdir("old", 0700), 0);
  EXPECT_THAT([&] { file.close(); },
              StopsWith("Cannot rename the new file to old: Is a directory"));
  file.discard();
  EXPECT_THAT(files(), ElementsAre("old"));
}

}  // namespace
}  // namespace kez::test
