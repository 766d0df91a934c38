#pragma once

#include <span>

#include "files/series.hpp"

namespace kez {

/// For every year from the first to the last that the series have: their arithmetic mean, summed in
/// their order, and their number as its count. A year that none of them covers has the value 0.
Series yearly_means(std::span<const Series> all);

}  // namespace kez
