#pragma once

#include "files/run.hpp"

// The entry routines of the climate programs. Each holds its whole dialogue.

namespace kez {

void kezres(Run& run);  ///< Response and correlation function
void kezvfy(Run& run);  ///< Verify calibration
void kezrec(Run& run);  ///< Reconstruct time series
void kezhom(Run& run);  ///< Homogeneity of meteorologic data
void kezmet(Run& run);  ///< Estimate missing meteorology data
void kezsea(Run& run);  ///< Seasonalize meteorologic data
void kezcld(Run& run);  ///< Climate diagrams
void kezari(Run& run);  ///< Aridity indices

}  // namespace kez
