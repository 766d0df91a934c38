#pragma once

#include <iosfwd>
#include <string>

#include "platform/clock.hpp"
#include "platform/console.hpp"

namespace kez {

/// One whole run: the menu, the chosen program, the printer file and the saying. However it ends,
/// the files are closed and the stop text goes to `errors`. Returns the exit status: 1 when
/// anything failed, else 0.
int run_suite(Console& console, std::ostream& errors, const Clock& clock,
              const std::string& sayings_file);

}  // namespace kez
