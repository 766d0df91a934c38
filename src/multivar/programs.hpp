#pragma once

#include "files/run.hpp"

// The entry routines of the multivariate statistics and plots. Each holds its whole dialogue.

namespace kez {

void kezmat(Run& run);  ///< Correlation matrices
void kezpca(Run& run);  ///< Principal components analysis
void keztsa(Run& run);  ///< Time series analysis
void kezart(Run& run);  ///< Generate artificial time series
void kezplt(Run& run);  ///< High-resolution screen plots
void kezscr(Run& run);  ///< Scrolling plot on screen
void kezlnp(Run& run);  ///< Printer plot of series
void kezsca(Run& run);  ///< Scattergrams

}  // namespace kez
