#pragma once

#include <optional>
#include <span>
#include <vector>

#include "climate/response/data_matrix.hpp"

namespace kez::res {

/// An estimate of a series, and how well it does.
struct Estimate {
  std::vector<float> values;
  std::vector<float> residuals;  ///< actual less estimated
  float squares = 0;
  float residual_squares = 0;

  // The sign test: the years in which both series move the same way, and opposite ways.
  float agreements = 0;
  float disagreements = 0;

  // The product-means test: whether the positive products of both series outweigh the negative.
  int positive_products = 0;
  int negative_products = 0;
  float product_means_t = 0;

  float durbin_watson = 0;
};

/// Tests estimated values against the actual ones. A statistic without a divisor is 0.
Estimate restt(std::span<const float> actual, std::vector<float> estimated);

/// The standardised chronology and its estimates, from the first year on.
struct Estimates {
  int first_year = 0;
  std::vector<float> actual;
  Estimate from_climate;
  std::optional<Estimate> with_prior_growth;
};

/// Applies a coefficient for each predictor to the standardised data.
Estimates estimate_chronology(const DataMatrix& data, std::span<const float> coefficients);

void write_estimates(const Estimates& estimates, const Text<80>& title, Output& report);

}  // namespace kez::res
