#pragma once

#include <gmock/gmock.h>

#include <string>

#include "platform/stop.hpp"
#include "support/scripted_console.hpp"

namespace kez::test {

/// A test that works in an empty temporary folder of its own.
class InFolder : public testing::Test {
 protected:
  InFolder();
  ~InFolder() override;

  static void write_file(const std::string& name, const std::string& text);

  /// The bytes of a file; the test fails when there is none.
  static std::string read_file(const std::string& name);

  /// The names of the folder's files, in order.
  static Lines files();

 private:
  std::string previous_folder_;
  std::string folder_;
};

/// The first line that holds `part`, without trailing blanks; the test fails when there is none.
std::string line_with(const std::string& text, const std::string& part);

/// That line and those after it, `count` in all, without trailing blanks.
Lines lines_from(const std::string& text, const std::string& part, int count);

/// How often `part` stands in `text`.
int occurrences(const std::string& text, const std::string& part);

/// Matches a function that stops the run with a text that holds `part`.
inline auto StopsWith(const std::string& part) {
  return testing::ThrowsMessage<Stop>(testing::HasSubstr(part));
}

}  // namespace kez::test
