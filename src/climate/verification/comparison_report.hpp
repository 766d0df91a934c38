#pragma once

#include "files/series.hpp"
#include "platform/console.hpp"

namespace kez::vfy {

/// Reports the tests of one period of three years or more, and the statistics of both series in it.
void vtst(Console& console, const Series& actual, const Series& estimated, Output& report);

}  // namespace kez::vfy
