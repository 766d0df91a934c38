#pragma once

#include <string>
#include <vector>

namespace kez::test {

using Lines = std::vector<std::string>;

/// The lines of a text, without their line ends.
Lines lines_of(const std::string& text);

/// The text of these lines, each with its line end.
std::string text_of(const Lines& lines);

}  // namespace kez::test
