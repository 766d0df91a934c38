#pragma once

#include "climate/aridity/climate.hpp"

namespace kez::ari {

/// Prints the yearly means and totals, and then every index with its long-term value, which is the
/// mean of the years in which the index is defined.
void report_indices(const Climate& climate, Output& report);

}  // namespace kez::ari
