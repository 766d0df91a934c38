#pragma once

#include "files/run.hpp"

// The entry routines of the ring-width programs. Each holds its whole dialogue.

namespace kez {

void kezzen(Run& run);  ///< ZENOTAR: Dating quality control
void kezcrn(Run& run);  ///< Chronology with unlimited series
void kezbpg(Run& run);  ///< Bar plots, one series to a page
void kezbar(Run& run);  ///< Bar plots in parallel columns
void kezedt(Run& run);  ///< Edit ring measurements
void kezage(Run& run);  ///< Tree growth by age
void kezimp(Run& run);  ///< Impact before & after event
void kezlrm(Run& run);  ///< List ring measurements
void kezmis(Run& run);  ///< Estimate missing ring measurement
void kezdhl(Run& run);  ///< Divide series high & low
void kezcov(Run& run);  ///< Coefficient of variation

}  // namespace kez
