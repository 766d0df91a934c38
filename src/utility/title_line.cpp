/*
 * Keeps columns 1 to 79, leaving the 80th blank.
 */
#include "utility/title_line.hpp"

namespace kez {

Text<80> title_line(std::string_view line) {
  return columns(line, 1, 79);
}

}  // namespace kez
