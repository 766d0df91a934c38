#include "numeric/exponential.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "numeric/sums.hpp"
#include "platform/numbers.hpp"

namespace kez {
namespace {

constexpr int kFewestValues = 20;
constexpr int kMostIterations = 34;
constexpr float kLargestArgument = 112.8F;

constexpr double wide(float value) {
  return static_cast<double>(value);
}

/// The best curve of one exponent.
struct Trial {
  float exponent = 0;
  double amplitude = 0;
  double asymptote = 0;
  float misfit = 0;  ///< the residual sum of squares
};

/// Regresses a series on the decays of two exponents at a time, whose sums advance side by side.
class Regression {
 public:
  static constexpr int kSides = 2;
  template <class T>
  using Both = std::array<T, kSides>;

  explicit Regression(std::span<const float> values) : values_(values) {
    for (const float value : values) total_ += wide(value);
    for (auto& decay : decays_) decay.resize(values.size());
  }

  double total() const { return total_; }

  /// Nothing when either exponent is beyond the range of the arithmetic.
  std::optional<Both<Trial>> fit(Both<float> exponents) {
    Both<Trial> trials;
    for (int side = 0; side < kSides; ++side) {
      const float exponent = trials[side].exponent = exponents[side];
      if (!(static_cast<float>(values_.size()) * std::abs(exponent) <= kLargestArgument)) return {};
      fill_decay(exponent, decays_[side]);
    }
    if (!solve(trials)) return {};
    measure(trials);
    return trials;
  }

 private:
  bool solve(Both<Trial>& trials) const {
    Both<double> sx{};
    Both<double> sxx{};
    Both<double> sxy{};
    for (std::size_t i = 0; i < values_.size(); ++i) {
      for (int side = 0; side < kSides; ++side) {
        const float x = decays_[side][i];
        sx[side] += wide(x);
        sxx[side] += wide(x * x);
        sxy[side] += wide(x * values_[i]);
      }
    }
    const auto in_range = [](double sum) { return sum >= 1e-15 && sum <= 1e15; };
    const auto count = static_cast<double>(values_.size());
    for (int side = 0; side < kSides; ++side) {
      if (!in_range(sx[side]) || !in_range(sxx[side])) return false;
      Trial& trial = trials[side];
      trial.asymptote =
          (sxx[side] * total_ - sx[side] * sxy[side]) / (sxx[side] * count - square(sx[side]));
      trial.amplitude = (total_ - count * trial.asymptote) / sx[side];
    }
    return true;
  }

  void measure(Both<Trial>& trials) const {
    Both<float> misfits{};
    for (std::size_t i = 0; i < values_.size(); ++i) {
      for (int side = 0; side < kSides; ++side) {
        const Trial& trial = trials[side];
        misfits[side] += square(static_cast<float>(wide(values_[i]) - trial.asymptote -
                                                   wide(decays_[side][i]) * trial.amplitude));
      }
    }
    for (int side = 0; side < kSides; ++side) trials[side].misfit = misfits[side];
  }

  std::span<const float> values_;
  double total_ = 0;
  Both<std::vector<float>> decays_;
};

/// The rate at which the mean falls from the first ten years to the last ten.
std::optional<float> starting_exponent(std::span<const float> values) {
  constexpr int kYears = 10;
  const float early = mean_of(values.first(kYears));
  const float late = mean_of(values.last(kYears));
  if (!(early > 0 && late > 0)) return std::nullopt;
  const auto years_apart = static_cast<float>(length(values) - kYears);
  return std::max(1e-8F, (std::log(early) - std::log(late)) / years_apart);
}

/// The curve with the best exponent, and the amplitude and asymptote of the last one tried.
std::optional<ExponentialFit> finished(float exponent, const Trial& last, int years) {
  if (last.asymptote > 9999 || last.amplitude <= 0 || exponent < 0) exponent = 0;
  ExponentialFit fit{.amplitude = static_cast<float>(last.amplitude),
                     .exponent = exponent,
                     .asymptote = static_cast<float>(last.asymptote),
                     .curve = std::vector<float>(years)};
  if (!std::isfinite(fit.amplitude + fit.asymptote)) return std::nullopt;
  fill_decay(exponent, fit.curve);
  for (float& point : fit.curve) {
    point = static_cast<float>(wide(point) * last.amplitude + last.asymptote);
  }
  return fit;
}

}  // namespace

std::optional<ExponentialFit> nexpo(Console& console, std::span<const float> values) {
  if (length(values) < kFewestValues) {
    console.write("(' >> Sbr NEXPO:  Only',I3,' values; exponential curve was not fit')",
                  length(values));
    return std::nullopt;
  }
  const std::optional<float> start = starting_exponent(values);
  if (!start) return std::nullopt;
  Regression regression(values);
  const auto first = regression.fit({*start, *start});
  if (!first) return std::nullopt;

  // The step doubles for as long as every iteration improves the fit, and from then on it halves.
  Trial best = first->front();
  float step = 0.0005F;
  bool widening = true;
  for (int iteration = 1; iteration <= kMostIterations; ++iteration) {
    const auto neighbours = regression.fit({best.exponent - step, best.exponent + step});
    if (!neighbours) return std::nullopt;
    const float before = best.misfit;
    for (const Trial& neighbour : *neighbours) {
      if (neighbour.misfit < best.misfit) best = neighbour;
    }
    widening = widening && best.misfit < before;
    step *= widening ? 2 : 0.5F;
    if (step > 5e-7F) continue;

    std::optional<ExponentialFit> fit = finished(best.exponent, neighbours->back(), length(values));
    if (fit) {
      fit->iterations = iteration;
      fit->total = static_cast<float>(regression.total());
    }
    return fit;
  }
  console.write("(' >> Sbr NEXPO: Over 34 iterations')");
  return std::nullopt;
}

void fill_decay(float exponent, std::span<float> decay) {
  for (int t = 1; t <= length(decay); ++t)
    decay[t - 1] = std::exp(-exponent * static_cast<float>(t));
}

}  // namespace kez
