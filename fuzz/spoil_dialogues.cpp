// spoil_dialogues PROGRAM EXAMPLES FINDINGS RUNS SEED CODE
//
// Runs the program RUNS times on spoiled copies of the example dialogues of one menu code. A run
// must end by itself, in good order, without changing its input. The folder of each run that does
// not is kept under FINDINGS, where `PROGRAM <.answers` repeats it.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "spoilers.hpp"

namespace kez::fuzz {
namespace {

namespace fs = std::filesystem;

// Counts processor time, not elapsed time. A run that exceeds it is killed, which fault_of reports
// as a signal.
constexpr rlim_t kMostSeconds = 30;
// A write beyond this size raises a signal or, where that is ignored, fails with "File too large";
// fault_of looks for both.
constexpr rlim_t kLargestFile = 200'000'000;

std::string contents_of(const fs::path& path) {
  std::ostringstream text;
  // A file that cannot be opened gives an empty text, so an input with contents that the run
  // deleted counts as changed.
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::vector<Scenario> ordinary_scenarios(const fs::path& examples, const std::string& code) {
  Scenario common;
  for (const auto& entry : fs::directory_iterator(examples)) {
    const std::string name = entry.path().filename();
    if (entry.is_regular_file() && name != "README.md" && name != "CMakeLists.txt") {
      common.files[name] = contents_of(entry.path());
    }
  }
  std::vector<Scenario> scenarios;
  for (const auto& entry : fs::directory_iterator(examples / "dialogues")) {
    if (!entry.path().filename().string().starts_with(code)) continue;
    // Each scenario gets its own copy of all example files, whichever of them its dialogue names.
    scenarios.push_back({lines_of(contents_of(entry.path())), common.files});
  }
  // The order of a directory_iterator is unspecified. Sorting makes a seed pick the same dialogue
  // on every machine.
  std::ranges::sort(scenarios, {}, &Scenario::answers);
  return scenarios;
}

void set_up(const Scenario& scenario, const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& [name, text] : scenario.files) std::ofstream(folder / name) << text;
  std::ofstream(folder / ".answers") << text_of(scenario.answers);
}

/// Returns the status that `wait` gives.
int run_in(const fs::path& folder, const fs::path& program) {
  const pid_t child = fork();
  if (child == 0) {
    const rlimit seconds = {kMostSeconds, kMostSeconds};
    const rlimit bytes = {kLargestFile, kLargestFile};
    // Set in the child only, and kept across execl. The files .screen and .errors are what
    // fault_of reads afterwards.
    if (chdir(folder.c_str()) == 0 && setrlimit(RLIMIT_CPU, &seconds) == 0 &&
        setrlimit(RLIMIT_FSIZE, &bytes) == 0 && dup2(open(".answers", O_RDONLY), 0) >= 0 &&
        dup2(creat(".screen", 0666), 1) >= 0 && dup2(creat(".errors", 0666), 2) >= 0) {
      execl(program.c_str(), program.c_str(), nullptr);
    }
    // Any status above 1 counts as a disorderly end, so a failed set-up shows up as a finding.
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

bool shows_no_number(const std::string& text) {
  // The blanks and signs keep ordinary words out: " inf " does not match " information".
  constexpr std::array kWords = {" nan ", "-nan", " NaN", " inf ", "-inf ", " Inf ", "Infinity"};
  return std::ranges::any_of(kWords, [&](const char* word) { return contains(text, word); });
}

/// What was wrong with a run; empty when nothing was.
std::string fault_of(const Scenario& scenario, const fs::path& folder, int status) {
  const std::string errors = contents_of(folder / ".errors");
  if (!WIFEXITED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  // Status 1 is an orderly stop as long as the program said why on its error stream.
  if (WEXITSTATUS(status) > 1 || (status != 0 && errors.empty())) return "disorderly end";
  for (const char* alarm : {"Sanitizer", "runtime error", "Internal error", "File too large",
                            "Cannot write to the console"}) {
    // Returns the errors from their beginning to the end of the line with the alarm.
    if (contains(errors, alarm)) return errors.substr(0, errors.find('\n', errors.find(alarm)));
  }
  // Once the question has been shown, changes to any of the input files are accepted.
  const bool user_was_asked = contains(contents_of(folder / ".screen"), "Overwrite existing file?");
  for (const auto& [name, text] : scenario.files) {
    if (!user_was_asked && contents_of(folder / name) != text) return name + " was changed";
  }
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    // Checks only files that the scenario did not bring, among them .screen and .errors.
    if (!scenario.files.contains(name) && shows_no_number(contents_of(entry.path()))) {
      return "NaN or infinity in " + name;
    }
  }
  return "";
}

int fuzz(const std::vector<std::string>& arguments) {
  // The child changes its folder before execl, where a relative path would no longer lead to the
  // program.
  const fs::path program = fs::absolute(arguments[0]);
  const int runs = std::stoi(arguments[3]);
  const int first_seed = std::stoi(arguments[4]);
  const std::string& code = arguments[5];
  const std::vector<Scenario> ordinary = ordinary_scenarios(arguments[1], code);

  int findings = 0;
  int completed = 0;
  for (int seed = first_seed; seed < first_seed + runs; ++seed) {
    // The seed alone decides both the dialogue and its faults: with 5 dialogues, seed 17 takes the
    // one at index 2. RUNS 1 and SEED 17 therefore repeat that case.
    const Scenario scenario = spoiled(ordinary.at(seed % ordinary.size()), seed);
    const fs::path folder = fs::path(arguments[2]) / (code + '-' + std::to_string(seed));
    set_up(scenario, folder);
    const int status = run_in(folder, program);
    const std::string fault = fault_of(scenario, folder, status);
    if (status == 0) ++completed;
    if (fault.empty()) {
      fs::remove_all(folder);
    } else {
      ++findings;
      // Puts the folder back as it was before the run, without the files that the run wrote, so
      // that it can be repeated from the same start.
      set_up(scenario, folder);
      std::cout << folder.string() << ": " << fault << std::endl;
    }
  }
  std::cout << code << ": " << runs << " spoiled dialogues, " << completed << " ran to the end, "
            << findings << " findings\n";
  return findings == 0 ? 0 : 1;
}

}  // namespace
}  // namespace kez::fuzz

int main(int argc, char** argv) {
  // Leaves out the program's own name, so PROGRAM is argument 0 and CODE argument 5.
  if (argc == 7) return kez::fuzz::fuzz({argv + 1, argv + argc});
  std::cerr << "usage: spoil_dialogues PROGRAM EXAMPLES FINDINGS RUNS SEED CODE\n";
  return 2;
}
