#pragma once

#include <optional>
#include <span>
#include <vector>

#include "numeric/matrix.hpp"
#include "numeric/sums.hpp"
#include "platform/console.hpp"

// Two series that are compared have the same length. The last digit of a correlation can depend on
// which of them is x.

namespace kez {

/// What `correl` and `congru` return for fewer than two pairs.
inline constexpr float kTooFewPairs = -9;

/// A correlation, or nothing where its denominator is 0 (below 1E-8), as for a constant series.
using Correlation = std::optional<float>;

/// Pearson's correlation. Too few pairs give `kTooFewPairs` and a zero denominator gives 0, each
/// with a message.
float correl(Console& console, std::span<const float> x, std::span<const float> y);

/// The same without messages. Too few pairs still give `kTooFewPairs`.
Correlation correlation(std::span<const float> x, std::span<const float> y);

/// Element k is `correlation(master.subspan(k, segment.size()), segment)`, for every position k at
/// which the whole segment fits. The values are the same to the last bit, and come much faster.
std::vector<Correlation> sliding_correlations(std::span<const float> master,
                                              std::span<const float> segment);

/// Series of one length, two values or more, laid out to be correlated with many others.
class CorrelationPanel {
 public:
  explicit CorrelationPanel(std::span<const std::vector<float>> series);

  /// Element j is `correlation(x, series[j])`, the same to the last bit and much faster.
  std::vector<Correlation> correlations_with(std::span<const float> x) const;

 private:
  Matrix values_;  ///< a row for each series
  std::vector<Sums> sums_;
};

/// Gives the message that `correl` has for a zero denominator, if this is one, and returns its 0.
float value_or_message(Console& console, Correlation r);

/// What `correl` gives for a correlation of so many pairs, with its messages.
float as_correl(Console& console, int pairs, Correlation r);

/// The coefficient of congruence, a correlation about 0 instead of the means. It fails as `correl`
/// does.
float congru(Console& console, std::span<const float> x, std::span<const float> y);

}  // namespace kez
