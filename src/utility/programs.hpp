#pragma once

#include "files/run.hpp"

// The entry routines of the data-file utilities. Each holds its whole dialogue.

namespace kez {

void kezfmt(Run& run);  ///< Change format, manipulate data
void kezyux(Run& run);  ///< Make casewise (column) data file
void kezyur(Run& run);  ///< Read casewise (column) data file
void kezcol(Run& run);  ///< Copy selected columns
void kezord(Run& run);  ///< Sort in order by selected column
void kezspl(Run& run);  ///< Random split of file by percent
void kezprt(Run& run);  ///< Prepare file for laser printer
void kezsur(Run& run);  ///< Survey data file
void kezalf(Run& run);  ///< Time series in alphanumeric order

}  // namespace kez
