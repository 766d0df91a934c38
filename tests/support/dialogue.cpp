#include "support/dialogue.hpp"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

namespace kez::test {

Transcript Dialogue::attempt(const Lines& answers) {
  write_file(".answers", text_of(answers));
  const int result = std::system("'" KEZ_PROGRAM "' <.answers >.screen 2>.errors");
  Transcript transcript = {WIFEXITED(result) ? WEXITSTATUS(result) : -1, read_file(".screen"),
                           read_file(".errors")};
  for (const char* name : {".answers", ".screen", ".errors"}) std::remove(name);

  // A sanitizer's report also ends with status 1, and must never pass for an orderly stop.
  for (const char* alarm : {"Sanitizer", "runtime error", "Internal error"}) {
    EXPECT_THAT(transcript.errors, testing::Not(testing::HasSubstr(alarm)));
  }
  return transcript;
}

std::string Dialogue::run(const Lines& answers) {
  const Transcript transcript = attempt(answers);
  EXPECT_EQ(transcript.status, 0) << transcript.screen << transcript.errors;
  EXPECT_GE(occurrences(transcript.screen, ": \n"), static_cast<int>(answers.size()))
      << "answers were left over:\n"
      << transcript.screen;
  return transcript.screen;
}

}  // namespace kez::test
