/*
 * Correlates series from raw sums of values, squares and products. `pearson` turns such sums into
 * a coefficient for single pairs, for a segment slid along a master and for a panel of series;
 * these routes differ only in how they gather the sums. Results travel as optionals without
 * messages, and `as_correl` or `value_or_message` turns them into plain numbers and writes the
 * messages. `congru` shares the sums but leaves the means in.
 */
#include "numeric/correlation.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "numeric/sums.hpp"
#include "platform/numbers.hpp"

namespace kez {
namespace {

struct PairSums {
  Sums x;
  Sums y;
  float products = 0;
};

PairSums pair_sums(std::span<const float> x, std::span<const float> y) {
  const auto count = static_cast<float>(x.size());
  // Constancy is tested on the values themselves, because rounded sums can leave a constant series
  // a small spread.
  PairSums sums{{.count = count, .constant = is_constant(x)},
                {.count = count, .constant = is_constant(y)}};
  for (std::size_t i = 0; i < x.size(); ++i) {
    sums.x.sum += x[i];
    sums.y.sum += y[i];
    sums.x.squares += square(x[i]);
    sums.y.squares += square(y[i]);
    sums.products += x[i] * y[i];
  }
  return sums;
}

/// Nothing also when the sums have overflowed.
Correlation ratio_of(float numerator, float denominator) {
  // The negated comparison also catches NaN, which a plain "less than" would let through.
  if (!(denominator >= 1e-8F) || !std::isfinite(denominator)) return std::nullopt;
  return numerator / denominator;
}

// The count must not be 0. For x = 1, 2, 3 and y = 2, 4, 6 the numerator is 28 - 6 * 12 / 3 = 4
// and the spreads are the roots of 2 and 8, so r is 1 but for rounding.
Correlation pearson(const PairSums& sums) {
  if (sums.x.constant || sums.y.constant) return std::nullopt;
  const float share = 1 / sums.x.count;
  const auto spread = [share](const Sums& of) {
    return root_of_magnitude(of.squares - share * of.sum * of.sum);
  };
  // The share is multiplied by the sum of x first, so exchanging the series can change the
  // rounding.
  return ratio_of(sums.products - share * sums.x.sum * sums.y.sum, spread(sums.y) * spread(sums.x));
}

/// With 16 or fewer, GCC unrolls the loop over the positions instead of vectorising it.
constexpr int kPositionsAtOnce = 24;

/// The sums over the master at neighbouring positions of the segment.
struct WindowSums {
  std::array<float, kPositionsAtOnce> values{};
  std::array<float, kPositionsAtOnce> squares{};
  std::array<float, kPositionsAtOnce> products{};
};

/// A block of positions near the end of the master reads beyond it: there it reads zeros from a
/// copy of the master's last values, which for a segment of usual length is held on the stack.
class PaddedEnd {
 public:
  // The result views this object's own storage and lasts until the next call. `reach` must be no
  // less than the length of `rest`. A segment of 233 values reaches 233 + 23 = 256 and still fits
  // on the stack.
  std::span<const float> of(std::span<const float> rest, int reach) {
    const std::span<float> padded = reach <= kOnStack
                                        ? std::span(on_stack_).first(reach)
                                        : std::span(beyond_stack_ = std::vector<float>(reach));
    std::fill(std::copy(rest.begin(), rest.end(), padded.begin()), padded.end(), 0.0F);
    return padded;
  }

 private:
  static constexpr int kOnStack = 256;
  std::array<float, kOnStack> on_stack_;
  std::vector<float> beyond_stack_;
};

// The master must hold 23 values more than the segment. Each position adds its terms in the order
// of t, as `pair_sums` does, which keeps the rounding the same.
WindowSums window_sums(std::span<const float> master, std::span<const float> segment) {
  WindowSums sums;
  for (std::size_t t = 0; t < segment.size(); ++t) {
    for (int k = 0; k < kPositionsAtOnce; ++k) {
      sums.values[k] += master[t + k];
      sums.squares[k] += square(master[t + k]);
      sums.products[k] += master[t + k] * segment[t];
    }
  }
  return sums;
}

}  // namespace

float correl(Console& console, std::span<const float> x, std::span<const float> y) {
  return as_correl(console, length(x), correlation(x, y));
}

// Too few pairs give an optional that holds -9, so a caller that tests only for nothing will take
// it for a correlation.
Correlation correlation(std::span<const float> x, std::span<const float> y) {
  return x.size() < 2 ? kTooFewPairs : pearson(pair_sums(x, y));
}

std::vector<Correlation> sliding_correlations(std::span<const float> master,
                                              std::span<const float> segment) {
  const int positions = std::max(length(master) - length(segment) + 1, 0);
  std::vector<Correlation> correlations(positions, kTooFewPairs);
  if (segment.size() < 2) return correlations;

  const Sums whole = sums_of(segment);
  const int reach = length(segment) + kPositionsAtOnce - 1;  // the values that a block reads
  PaddedEnd padded;
  // With a master of 100 and a segment of 50 there are 51 positions, in blocks from 0, 24 and 48.
  // The last block has 52 of the 73 values it reads, so 21 zeros follow; only its first three
  // positions are kept, and those touch no zeros.
  for (int first = 0; first < positions; first += kPositionsAtOnce) {
    const std::span<const float> rest = master.subspan(first);
    const WindowSums sums =
        window_sums(length(rest) < reach ? padded.of(rest, reach) : rest, segment);
    for (int k = 0; k < kPositionsAtOnce && first + k < positions; ++k) {
      const Sums window{whole.count, sums.values[k], sums.squares[k],
                        is_constant(master.subspan(first + k, segment.size()))};
      // The window goes in as x and the segment as y, the order that `correlation` would have.
      correlations[first + k] = pearson({window, whole, sums.products[k]});
    }
  }
  return correlations;
}

// The first series sets the length, and the others must have at least as many values.
CorrelationPanel::CorrelationPanel(std::span<const std::vector<float>> series)
    : values_(length(series), series.empty() ? 0 : length(series.front())) {
  for (int j = 0; j < values_.rows(); ++j) {
    for (int t = 0; t < values_.columns(); ++t) values_(j, t) = series[j][t];
    sums_.push_back(sums_of(series[j]));
  }
}

// `x` must be as long as the series of the panel. One matrix product yields the sums of products
// for all of them, and the other sums were stored at construction.
std::vector<Correlation> CorrelationPanel::correlations_with(std::span<const float> x) const {
  const std::vector<float> products = values_ * x;
  const Sums own = sums_of(x);
  std::vector<Correlation> correlations(products.size());
  for (int j = 0; j < length(products); ++j) {
    correlations[j] = pearson({own, sums_[j], products[j]});
  }
  return correlations;
}

float value_or_message(Console& console, Correlation r) {
  if (!r) console.write("(' >> Sbr CORREL:  Denominator = 0')");
  return r.value_or(0);
}

// For fewer than two pairs, `r` should be the -9 of `correlation`: it holds a value, so it passes
// on without the second message.
float as_correl(Console& console, int pairs, Correlation r) {
  if (pairs < 2) console.write("(' >> Sbr CORREL:  N =',I6)", pairs);
  return value_or_message(console, r);
}

// Constant series can be congruent: 2, 2 and 3, 3 give 12 / sqrt(8 * 18) = 1, where `correl` gives
// 0.
float congru(Console& console, std::span<const float> x, std::span<const float> y) {
  if (x.size() < 2) {
    console.write("(' >> Sbr CONGRU:  N =',I6)", length(x));
    return kTooFewPairs;
  }
  const PairSums sums = pair_sums(x, y);
  const Correlation congruence =
      ratio_of(sums.products, std::sqrt(sums.x.squares * sums.y.squares));
  if (!congruence) console.write("(' >> Sbr CONGRU:  Denominator = 0')");
  return congruence.value_or(0);
}

}  // namespace kez
