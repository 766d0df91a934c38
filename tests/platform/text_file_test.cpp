#include "platform/text_file.hpp"

#include <sys/stat.h>

#include "support/in_folder.hpp"
#include "support/scripted_run.hpp"

namespace kez::test {
namespace {

using Access = DiskFile::Access;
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
  file.read_line();
  file.write_line("last");
  file.close();
  EXPECT_EQ(read_file("out"), "     0\nlast\n");
}

TEST_F(TextFileTest, ReadsOrdinaryFilesOnly) {
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  for (const char* name : {".", "pipe", "/dev/zero", "absent"}) {
    EXPECT_FALSE(TextFile::open(name, Access::read)) << name;
  }
}

TEST_F(TextFileTest, AFullDiskStopsTheRun) {
  TextFile file = TextFile::open("/dev/full", Access::replace).value();
  file.write_line("lost");
  EXPECT_THAT([&] { file.close(); }, StopsWith("Cannot write file /dev/full"));
}

}  // namespace
}  // namespace kez::test
