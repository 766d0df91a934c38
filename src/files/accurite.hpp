#pragma once

#include <optional>

#include "files/data_file.hpp"
#include "files/series.hpp"

namespace kez {

/// Reads the next series of an Accurite file, in millimetres: a title line, then lines of twelve
/// numbers (one that is ignored, the year, and ten widths in hundredths) from the first positive
/// width to the value 999. Nothing when the file ends before that value. Other lines are shown as
/// text, and the 26th stops the run.
std::optional<Series> trrac(DataFile& file);

}  // namespace kez
