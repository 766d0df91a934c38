#pragma once

#include <string>

#include "platform/clock.hpp"
#include "platform/console.hpp"

namespace kez {

/// Shows the saying that the time of day selects; nothing when the file is missing or has no such
/// saying. The file holds the number of sayings in columns 1-4 of its first line, and then each
/// saying after a line that begins with '-'.
void dicho(Console& console, const std::string& sayings_file, const DateTime& now);

}  // namespace kez
