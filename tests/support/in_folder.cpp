/*
 * Gives each test a temporary folder as its current directory, with helpers to write, read and
 * list files there and to search texts by line. Names in the tests are therefore relative, and
 * nothing remains after the test.
 */
#include "support/in_folder.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/text.hpp"

namespace kez::test {

namespace fs = std::filesystem;

InFolder::InFolder()
    : previous_folder_(fs::current_path()), folder_(fs::temp_directory_path() / "kez-XXXXXX") {
  // mkdtemp replaces the X's inside the string itself, so folder_ holds the real name from here
  // on.
  if (mkdtemp(folder_.data()) == nullptr) throw std::runtime_error("no temporary folder");
  fs::current_path(folder_);
}

InFolder::~InFolder() {
  // The process leaves the folder before it is removed, so that it never stands in a deleted
  // directory.
  fs::current_path(previous_folder_);
  fs::remove_all(folder_);
}

void InFolder::write_file(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

std::string InFolder::read_file(const std::string& name) {
  const std::ifstream file(name, std::ios::binary);
  EXPECT_TRUE(file) << "no file " << name;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

Lines InFolder::files() {
  Lines names;
  for (const auto& entry : fs::directory_iterator(".")) names.push_back(entry.path().filename());
  // The directory gives its entries in no fixed order.
  std::ranges::sort(names);
  return names;
}

std::string line_with(const std::string& text, const std::string& part) {
  return lines_from(text, part, 1).front();
}

Lines lines_from(const std::string& text, const std::string& part, int count) {
  const std::size_t found = text.find(part);
  Lines lines;
  if (found == std::string::npos) {
    ADD_FAILURE() << "no line with \"" << part << "\" in:\n" << text.substr(0, 8000);
  } else {
    // For a part in the first line rfind gives npos, and adding 1 wraps to 0, the start of the
    // text.
    lines = lines_of(text.substr(text.rfind('\n', found) + 1));
  }
  // There are exactly `count` lines even when fewer follow or none was found, so line_with may
  // take the first.
  lines.resize(count);
  for (std::string& line : lines) line.resize(trimmed(line).size());
  return lines;
}

int occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

}  // namespace kez::test
