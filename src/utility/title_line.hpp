#pragma once

#include <string_view>

#include "platform/text.hpp"

namespace kez {

/// A line as the title of a data file: its first 80 columns, of which the last is blanked. A
/// Compact header has its end mark there, and with it would be read as the start of a series.
Text<80> title_line(std::string_view line);

}  // namespace kez
