#pragma once

#include <optional>

#include "files/data_file.hpp"
#include "files/series.hpp"

namespace kez {

/// Asks for a format and a number of values, and reads them as a series without a title from
/// year 1. Nothing when the user wants no more or, after a message, when the read fails.
std::optional<Series> read_by_user_format(DataFile& file);

}  // namespace kez
