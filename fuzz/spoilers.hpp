#pragma once

#include <map>
#include <string>
#include <vector>

namespace kez::fuzz {

/// All that goes into one run of the program.
struct Scenario {
  std::vector<std::string> answers;          ///< from the menu's question on
  std::map<std::string, std::string> files;  ///< the working folder, by name
};

/// Spoils a few of the answers, or of the files that they name, in the way that the seed selects.
Scenario spoiled(Scenario ordinary, int seed);

std::vector<std::string> lines_of(const std::string& text);
std::string text_of(const std::vector<std::string>& lines);

}  // namespace kez::fuzz
