#pragma once

#include <string>

namespace kez {

/// Prepares text for reading, from a file or from the console. A TAB becomes blanks up to the next
/// multiple of 8 columns. A CR that text follows ends the line, and other CRs are dropped.
void condition_lines(std::string& text);

}  // namespace kez
