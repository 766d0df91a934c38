#pragma once

#include <string_view>

#include "ringwidth/crossdating/options.hpp"
#include "shell/report.hpp"

namespace kez::zen {

/// Begins the report with the names of the files, either of which may be empty, and for a run with
/// dated series its contents and options.
void write_title_page(const Options& options, std::string_view dated_file,
                      std::string_view undated_file, Pages& pages, Output& report);

}  // namespace kez::zen
