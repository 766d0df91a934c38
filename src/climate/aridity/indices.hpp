#pragma once

#include <optional>
#include <span>
#include <string_view>

// The classical indices of one year's climate. Where a divisor would be exactly 0 at some
// temperature, a small one takes its place; an index that is undefined otherwise is empty.

namespace kez::ari {

/// Twelve months, none of them missing.
struct Weather {
  std::span<const float> temperatures;    ///< degrees Celsius
  std::span<const float> precipitations;  ///< millimetres
};

using Index = std::optional<float>;

float mean_temperature(Weather year);     ///< Ta
float total_precipitation(Weather year);  ///< Pa

/// Lang's pluviofactor, Pa / Ta.
Index lang(Weather year);

/// De Martonne's aridity index, 0.1 Pa / (Ta + 10).
Index de_martonne(Weather year);

/// The same for one month, 1.2 Pm / (Tm + 10).
Index de_martonne_monthly(float temperature, float precipitation);

/// Emberger's coefficient; empty when all months are equally warm.
Index emberger(Weather year);

/// Thornthwaite's P/E index, the sum of 1.64 Pm / (Tm + 12.2).
Index precipitation_ratio(Weather year);

/// Thornthwaite's P-E index, without a cap; empty when a precipitation is negative.
Index precipitation_effectiveness(Weather year);

/// Thornthwaite's heat index, the sum of (Tm / 5) ^ 1.514 over the months above freezing.
Index heat_index(Weather year);

/// Thornthwaite's T-E index, at least 0.
Index thermal_efficiency(Weather year);

/// The moisture province of a long-term P-E index.
std::string_view moisture_class(float effectiveness);

}  // namespace kez::ari
