// ART: series of known structure, made from one random signal that all of a run share.

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "files/compact.hpp"
#include "multivar/programs.hpp"
#include "numeric/correlation.hpp"
#include "numeric/noise.hpp"
#include "numeric/transforms.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"

namespace kez {
namespace {

constexpr YearSpan kSignalYears = {1, 4096};
constexpr float PI = 3.1415929F;

/// The distributions, by their numbers in the menu.
enum class Shape { normal, index, skewed, positive };

struct Recipe {
  int seed = 0;
  int draws = 0;  ///< uniform numbers behind each random value
  Shape shape = Shape::normal;
};

int ask_draws(Console& console) {
  constexpr int kUsual = 12;
  constexpr int kMost = 999;  // as many as a title can record
  while (true) {
    const int draws = geti(console, "Normality of distribution: average of N values <12>");
    if (draws <= kMost) return draws > 0 ? draws : kUsual;
    complain(console, "At most 999 values can be averaged");
  }
}

Shape ask_shape(Console& console) {
  console.write(
      "(/' Select distribution:'/' 0: Normal, mean = 0'/' 1: Index, mean = 1'/"
      "' 2: Skewed, negative values set to positive'/"
      "' 3: Positive, constant added to avoid negatives'/)");
  while (true) {
    const Shape shape{geti(console, "Select 0 to 3")};
    if (shape >= Shape::normal && shape <= Shape::positive) return shape;
    complain(console, "There is no such distribution");
  }
}

YearSpan ask_span(Console& console) {
  constexpr int kFewestYears = 3;
  while (true) {
    const int first = geti(console, "First year");
    const int last = geti(console, "Last  year");
    const YearSpan span = overlap({first, last == 0 ? kSignalYears.last : last}, kSignalYears);
    if (span.years() >= kFewestYears) return span;
    complain(console, "A series needs at least 3 years between 1 and 4096");
  }
}

void reshape(std::span<float> values, Shape shape) {
  const float lowest = std::min(0.0F, std::ranges::min(values));
  for (float& value : values) {
    if (shape == Shape::index) value += 1;
    if (shape == Shape::skewed) value = std::abs(value);
    if (shape == Shape::positive) value -= lowest;
  }
}

void add(std::span<float> values, std::span<const float> addends) {
  for (int i = 0; i < length(values); ++i) values[i] += addends[i];
}

/// Adds to each value this share of the one before it, which has had its own share already.
void carry_over(std::span<float> values, float share) {
  for (int i = 1; i < length(values); ++i) values[i] += share * values[i - 1];
}

float autocorrelation_of(Console& console, std::span<const float> values) {
  return correl(console, values.first(values.size() - 1), values.subspan(1));
}

/// In a series of a few years the autocorrelation may never settle; the user is then told.
void remove_autocorrelation(Console& console, std::span<float> values) {
  constexpr int kMostPasses = 1000;
  constexpr float kNegligible = 0.0002F;
  float remaining = autocorrelation_of(console, values);
  for (int pass = 0; pass < kMostPasses; ++pass) {
    carry_over(values, -remaining);
    remaining = autocorrelation_of(console, values);
    if (std::abs(remaining) < kNegligible) return;
  }
  complain(console, "The series keeps some autocorrelation of its own");
}

/// Asks for a cosine wave and adds it. Returns what the title says of it.
std::string onda(Console& console, std::span<float> values) {
  const float wavelength = getr(console, "Length of cosine wave to add");
  if (wavelength <= 0) {
    console.write("(' No cosine wave')");
    return {};
  }
  const int phase = std::max(1, geti(console, "Terminate series at what phase <1>"));
  const float magnitude = getr(console, "Relative magnitude of wave");
  for (int i = 0; i < length(values); ++i) {
    const auto years_to_crest = static_cast<float>(length(values) - phase - i);
    values[i] += magnitude * std::cos(PI * (2 / wavelength) * years_to_crest);
  }
  return formatted("(F4.0,TL1,'cy',F4.1,'mg',I3,'ph')", wavelength, magnitude, phase);
}

class Generator {
 public:
  /// Draws the signal.
  Generator(Console& console, Recipe recipe) : console_(console), recipe_(recipe) {
    azara(recipe_.seed % 1000, recipe_.seed);
    signal_.resize(kSignalYears.years());
    for (int i = 0; i < recipe_.draws; ++i) add(signal_, azara(length(signal_), recipe_.seed));
    normts(console_, signal_);
    reshape(signal_, recipe_.shape);
    scale_ = normts(console_, signal_);
  }

  /// Asks what a series shall be like, and makes it; nothing when its values have overflowed.
  std::optional<Series> make(YearSpan span) {
    const auto stretch = std::span(signal_).subspan(span.first - kSignalYears.first, span.years());
    std::vector<float> values(stretch.begin(), stretch.end());
    bool overflowed = false;
    const auto standardise = [&] {
      if (!std::isfinite(normts(console_, values).deviation)) overflowed = true;
    };

    const float wanted = getr(console_, "Autocorrelation");
    const float noise = getr(console_, "Proportion of noise to add");
    standardise();
    add(values, ruido(console_, span.years(), recipe_.seed, recipe_.draws, noise));
    remove_autocorrelation(console_, values);
    standardise();
    if (wanted != 0) carry_over(values, wanted);
    standardise();
    const float achieved = autocorrelation_of(console_, values);
    const std::string wave = onda(console_, values);
    standardise();
    if (overflowed) return std::nullopt;

    for (float& value : values) value = value * scale_.deviation + scale_.mean;
    const std::string title = formatted("(I3,'nr',F4.2,'ac',F4.1,'ru',I2,'op')", recipe_.draws,
                                        achieved, noise, recipe_.shape);
    return Series{title + wave, span.first, std::move(values)};
  }

 private:
  Console& console_;
  Recipe recipe_;              ///< its seed advances with every draw
  std::vector<float> signal_;  ///< standardised
  Scale scale_;                ///< of the chosen distribution
};

}  // namespace

void kezart(Run& run) {
  Console& console = run.console;
  Generator generator(console, {.seed = geti(console, "Random seed (large odd integer)"),
                                .draws = ask_draws(console),
                                .shape = ask_shape(console)});
  DataFile& output = run.files.arch(2, NewFile{"TIME SERIES GENERATED"});
  output.at_stop = AtStop::removed;  // until it holds a series

  int number = 1;
  try {
    for (;;) {  // until the answer "/" ends the run
      console.write("(/' TIME SERIES',I3,T60,'Slash (/) to exit')", number);
      const YearSpan span = ask_span(console);
      console.write("(T10,'Span',3I6,' years')", span);
      if (const auto series = generator.make(span)) {
        datw(*series, output);
        output.at_stop = AtStop::kept;
        console.write("(1X,A)", Text<40>(series->title));
        ++number;
      } else {
        complain(console,
                 "These answers make the values grow beyond all bounds; no series is saved");
      }
    }
  } catch (const Stop& stopped) {
    // The series made until the "/" are the file.
    if (!stopped.is_failure() && number > 1) output.close();
    throw;
  }
}

}  // namespace kez
