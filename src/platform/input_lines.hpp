#pragma once

#include <string>

namespace kez {

/// Prepares text for reading, from a file or from the console. A TAB becomes blanks up to the next
/// multiple of 8 columns. Each CR of a run that text follows ends a line; a run before an LF or at
/// the end of the text is dropped.
void condition_lines(std::string& text);

}  // namespace kez
