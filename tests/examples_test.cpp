#include <algorithm>
#include <csignal>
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

/// A dialogue of the examples, and a file that it makes, there already before it runs.
struct Replacement {
  const char* dialogue;
  const char* file;
  bool written = true;  ///< whether the completed run puts a file of its own there
};

class ReplacedFile : public Dialogue, public testing::WithParamInterface<Replacement> {
 protected:
  static constexpr const char* kPrecious = "precious\n";

  /// Removes what a run made, and puts the file back as it was.
  static void restore(const Lines& before, const std::string& file) {
    for (const std::string& name : files()) {
      if (!std::ranges::binary_search(before, name)) fs::remove_all(name);
    }
    write_file(file, kPrecious);
  }
};

// After "Y" to the overwrite question, a stop at any later answer, by "/", by the end of the
// answers or by Ctrl-C, leaves the existing file byte for byte, and nothing of the new one.
TEST_P(ReplacedFile, StaysAsItWasAtEveryStopBeforeTheNewOneIsComplete) {
  const auto [dialogue, file, written] = GetParam();
  fs::copy(kExamples, ".", fs::copy_options::recursive);
  fs::remove_all("dialogues");
  write_file(file, kPrecious);
  const Lines before = files();
  Lines answers = lines_of(read_file(kExamples / "dialogues" / (std::string(dialogue) + ".txt")));
  const std::string asked = attempt(answers).screen;
  const std::size_t question = asked.find("Overwrite existing file?  <Y>/N: ");
  ASSERT_NE(question, std::string::npos);
  const int consent = occurrences(asked.substr(0, question), ": \n");
  answers.insert(answers.begin() + consent, "Y");
  restore(before, file);

  for (auto cut = answers.begin() + consent + 1; cut < answers.end(); ++cut) {
    for (const char* stop : {"", "/", "Ctrl-C"}) {
      SCOPED_TRACE(testing::Message()
                   << stop << " after " << (cut - answers.begin()) << " answers");
      Lines given(answers.begin(), cut);
      if (stop == std::string("/")) given.emplace_back(stop);
      const Transcript stopped =
          stop == std::string("Ctrl-C") ? interrupt(given, SIGINT) : attempt(given);
      EXPECT_NE(stopped.errors, "") << "the run did not stop";
      EXPECT_EQ(read_file(file), kPrecious);
      EXPECT_EQ(files(), before);
      restore(before, file);
    }
  }
  run(answers);
  EXPECT_EQ(read_file(file) != kPrecious, written);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ReplacedFile,
    testing::Values(Replacement{"alf", "sorted.cmp"}, Replacement{"yux", "table.csv"},
                    Replacement{"mis", "new.rwl"}, Replacement{"cov", "cov.dat"},
                    Replacement{"met-convert", "region.avg"}, Replacement{"fmt", "site.cmp"},
                    Replacement{"fmt-join", "joined.tab"},
                    Replacement{"fmt-own-files", "unused", false},
                    Replacement{"ari", "zzzari.out"}),
    [](const auto& replacement) {
      std::string name = replacement.param.dialogue;
      std::ranges::replace(name, '-', '_');
      return name;
    });

class LaserMode : public Dialogue {
 protected:
  LaserMode() { fs::copy(kExamples, ".", fs::copy_options::recursive); }

  static Lines answers_of(const std::string& dialogue) {
    Lines answers = lines_of(read_file(kExamples / "dialogues" / (dialogue + ".txt")));
    if (answers.front() != "...") answers.insert(answers.begin(), "...");
    return answers;
  }
};

// What a program wrote is complete when it returns: a stop at the printer file's question leaves
// its files as a whole run leaves them.
TEST_F(LaserMode, AStopAtThePrinterFileKeepsWhatTheProgramWrote) {
  Lines answers = answers_of("pca");
  run(answers);
  const Lines made = {"expca.ev", "expca.id", "expca.pc"};
  Lines whole;
  for (const std::string& name : made) {
    whole.push_back(read_file(name));
    fs::remove(name);
  }

  write_file("expca.fil", "precious\n");
  answers.emplace_back("/");
  const Transcript stopped = attempt(answers);
  EXPECT_EQ(stopped.errors, "Exit\n");
  EXPECT_THAT(stopped.screen, testing::HasSubstr("Cannot open new file expca.fil"));
  for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(read_file(made[i]), whole[i]) << made[i];
  EXPECT_EQ(read_file("expca.fil"), "precious\n");
}

// The report is only a step toward the printer file: one that it was to replace stays as it was.
TEST_F(LaserMode, LeavesAnOldReportAsItWas) {
  write_file("excrn.out", "precious\n");
  Lines answers = answers_of("crn-laser");
  answers.emplace_back("y");
  const std::string screen = run(answers);
  EXPECT_THAT(screen, testing::HasSubstr("Cannot open new file excrn.out"));
  EXPECT_EQ(read_file("excrn.out"), "precious\n");
  EXPECT_THAT(read_file("excrn.fil"), testing::HasSubstr("VORNEL"));
  EXPECT_EQ(
      std::ranges::count_if(
          files(), [](const std::string& name) { return name.find(".new-") != std::string::npos; }),
      0);
}

}  // namespace
}  // namespace kez::test
