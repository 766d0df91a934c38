#include <algorithm>
#include <filesystem>

#include "support/dialogue.hpp"

namespace kez::test {
namespace {

namespace fs = std::filesystem;

const fs::path kExamples = KEZ_EXAMPLES;

Lines example_dialogues() {
  Lines names;
  for (const auto& entry : fs::directory_iterator(kExamples / "dialogues")) {
    names.push_back(entry.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

class ExampleDialogue : public Dialogue, public testing::WithParamInterface<std::string> {};

TEST_P(ExampleDialogue, RunsToItsEndAndLeavesTheExamplesAsTheyWere) {
  fs::copy(kExamples, ".");
  const Lines inputs = files();
  run(lines_of(read_file(kExamples / "dialogues" / (GetParam() + ".txt"))));
  for (const std::string& name : inputs) {
    EXPECT_EQ(read_file(name), read_file(kExamples / name)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleDialogue, testing::ValuesIn(example_dialogues()),
                         [](const auto& dialogue) {
                           std::string name = dialogue.param;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace kez::test
