#pragma once

#include <map>
#include <string>

#include "support/lines.hpp"

namespace kez::fuzz {

using test::Lines;
using test::lines_of;
using test::text_of;

/// All that goes into one run of the program.
struct Scenario {
  Lines answers;                             ///< from the menu's question on
  std::map<std::string, std::string> files;  ///< the working folder, by name
};

/// Spoils a few of the answers, or of the files that they name, in the way that the seed selects.
Scenario spoiled(Scenario ordinary, int seed);

}  // namespace kez::fuzz
