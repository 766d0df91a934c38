/*
 * Converts between a text and its lines; a last line without a line end counts too, and comes back
 * with one.
 */
#include "support/lines.hpp"

#include <sstream>

namespace kez::test {

Lines lines_of(const std::string& text) {
  Lines lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::string text_of(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

}  // namespace kez::test
