#include "numeric/exponential.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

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

/// Regresses a series on the decays of exponents, whose sums advance side by side.
class DecayRegression {
 public:
  explicit DecayRegression(std::span<const float> values) : values_(values) {
    for (const float value : values) total_ += wide(value);
  }

  double total() const { return total_; }

  /// Fills the decays, as `fill_decay` does, and returns the trials; nothing when an exponent is
  /// beyond the range of the arithmetic.
  template <std::size_t kSides>
  std::optional<std::array<Trial, kSides>> fit(
      const std::array<float, kSides>& exponents,
      const std::array<std::span<float>, kSides>& decays) const {
    std::array<Trial, kSides> trials;
    for (std::size_t side = 0; side < kSides; ++side) {
      const float exponent = trials[side].exponent = exponents[side];
      if (!(static_cast<float>(values_.size()) * std::abs(exponent) <= kLargestArgument)) return {};
    }
    if (!solve(decays, trials)) return {};
    measure(decays, trials);
    return trials;
  }

 private:
  template <std::size_t kSides>
  bool solve(const std::array<std::span<float>, kSides>& decays,
             std::array<Trial, kSides>& trials) const {
    std::array<double, kSides> sx{};
    std::array<double, kSides> sxx{};
    std::array<double, kSides> sxy{};
    // The decays are filled as they are summed, so that the sums wait less for one another.
    for (std::size_t i = 0; i < values_.size(); ++i) {
      const auto t = static_cast<float>(i + 1);
      for (std::size_t side = 0; side < kSides; ++side) {
        const float x = decays[side][i] = std::exp(-trials[side].exponent * t);
        sx[side] += wide(x);
        sxx[side] += wide(x * x);
        sxy[side] += wide(x * values_[i]);
      }
    }
    const auto in_range = [](double sum) { return sum >= 1e-15 && sum <= 1e15; };
    const auto count = static_cast<double>(values_.size());
    for (std::size_t side = 0; side < kSides; ++side) {
      if (!in_range(sx[side]) || !in_range(sxx[side])) return false;
      Trial& trial = trials[side];
      trial.asymptote =
          (sxx[side] * total_ - sx[side] * sxy[side]) / (sxx[side] * count - square(sx[side]));
      trial.amplitude = (total_ - count * trial.asymptote) / sx[side];
    }
    return true;
  }

  template <std::size_t kSides>
  void measure(const std::array<std::span<float>, kSides>& decays,
               std::array<Trial, kSides>& trials) const {
    std::array<float, kSides> misfits{};
    for (std::size_t i = 0; i < values_.size(); ++i) {
      for (std::size_t side = 0; side < kSides; ++side) {
        const Trial& trial = trials[side];
        misfits[side] += square(static_cast<float>(wide(values_[i]) - trial.asymptote -
                                                   wide(decays[side][i]) * trial.amplitude));
      }
    }
    for (std::size_t side = 0; side < kSides; ++side) trials[side].misfit = misfits[side];
  }

  std::span<const float> values_;
  double total_ = 0;
};

/// Every exponent tried, with its amplitude, asymptote and misfit, so that none is tried twice: the
/// search comes back to some. The decay of the best exponent is held for the curve at the end.
class Trials {
 public:
  using Pair = std::array<Trial, 2>;

  explicit Trials(std::span<const float> values)
      : regression_(values), held_(values.size()), work_{held_, held_} {}

  double total() const { return regression_.total(); }

  /// Nothing when either exponent is beyond the range of the arithmetic.
  std::optional<Pair> fit(float left, float right) {
    if (!find(left) && !find(right) && !same(left, right)) return try_new<2>({left, right});
    if (!find(left) && !try_new<1>({left})) return {};
    if (!find(right) && !try_new<1>({right})) return {};
    return Pair{tried_[*find(left)], tried_[*find(right)]};
  }

  /// Holds the decay of an exponent, which is mostly one of the latest fit.
  void hold(float exponent) {
    if (same(exponent, held_exponent_)) return;
    held_exponent_ = exponent;
    for (std::size_t side = 0; side < work_.size(); ++side) {
      if (same(exponent, work_exponents_[side])) {
        std::ranges::copy(work_[side], held_.begin());
        return;
      }
    }
    fill_decay(exponent, held_);
  }

  std::span<const float> held_decay() const { return held_; }

 private:
  /// The same to the bit: a trial is kept only for the very exponent that it was fitted for.
  static bool same(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
  }

  std::optional<std::size_t> find(float exponent) const {
    for (std::size_t at = 0; at < tried_.size(); ++at) {
      if (same(tried_[at].exponent, exponent)) return at;
    }
    return std::nullopt;
  }

  template <std::size_t kSides>
  std::optional<std::array<Trial, kSides>> try_new(const std::array<float, kSides>& exponents) {
    std::array<std::span<float>, kSides> decays;
    for (std::size_t side = 0; side < work_.size(); ++side) {
      work_exponents_[side] = side < kSides ? exponents[side] : kNoExponent;
      if (side < kSides) decays[side] = work_[side];
    }
    const auto trials = regression_.fit(exponents, decays);
    if (trials) tried_.insert(tried_.end(), trials->begin(), trials->end());
    return trials;
  }

  static constexpr float kNoExponent = std::numeric_limits<float>::quiet_NaN();

  DecayRegression regression_;
  std::vector<Trial> tried_;
  std::vector<float> held_;
  float held_exponent_ = kNoExponent;
  std::array<std::vector<float>, 2> work_;  ///< the decays of the latest fit
  std::array<float, 2> work_exponents_ = {kNoExponent, kNoExponent};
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

/// The curve with the best exponent, whose decay is given, and the amplitude and asymptote of the
/// last one tried.
std::optional<ExponentialFit> finished(float exponent, const Trial& last,
                                       std::span<const float> decay) {
  const bool is_rejected = last.asymptote > 9999 || last.amplitude <= 0 || exponent < 0;
  ExponentialFit fit{.amplitude = static_cast<float>(last.amplitude),
                     .exponent = is_rejected ? 0 : exponent,
                     .asymptote = static_cast<float>(last.asymptote),
                     .curve = std::vector(decay.begin(), decay.end())};
  if (!std::isfinite(fit.amplitude + fit.asymptote)) return std::nullopt;
  if (is_rejected) fill_decay(0, fit.curve);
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
  Trials trials(values);
  const auto first = trials.fit(*start, *start);
  if (!first) return std::nullopt;

  // The step doubles for as long as every iteration improves the fit, and from then on it halves.
  Trial best = first->front();
  trials.hold(best.exponent);
  float step = 0.0005F;
  bool widening = true;
  for (int iteration = 1; iteration <= kMostIterations; ++iteration) {
    const auto neighbours = trials.fit(best.exponent - step, best.exponent + step);
    if (!neighbours) return std::nullopt;
    const float before = best.misfit;
    for (const Trial& neighbour : *neighbours) {
      if (neighbour.misfit < best.misfit) best = neighbour;
    }
    trials.hold(best.exponent);
    widening = widening && best.misfit < before;
    step *= widening ? 2 : 0.5F;
    if (step > 5e-7F) continue;

    std::optional<ExponentialFit> fit =
        finished(best.exponent, neighbours->back(), trials.held_decay());
    if (fit) {
      fit->iterations = iteration;
      fit->total = static_cast<float>(trials.total());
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
