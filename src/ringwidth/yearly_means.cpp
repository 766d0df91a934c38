/*
 * Averages the series year by year: it joins their spans, adds and counts each value at its year's
 * place, then divides.
 */
#include "ringwidth/yearly_means.hpp"

namespace kez {

Series yearly_means(std::span<const Series> all) {
  YearSpan span;
  for (const Series& series : all) span = joined(span, series.span());
  Series means = {.first_year = span.first,
                  .values = std::vector<float>(span.years()),
                  .counts = std::vector<int>(span.years())};
  for (const Series& series : all) {
    const int offset = series.first_year - span.first;
    for (int i = 0; i < series.years(); ++i) {
      means.values[offset + i] += series.values[i];
      ++means.counts[offset + i];
    }
  }
  for (int i = 0; i < means.years(); ++i) {
    // A year without values keeps its initial 0; dividing it would give 0 / 0, which is not a
    // number.
    if (means.counts[i] > 0) means.values[i] /= means.counts[i];
  }
  return means;
}

}  // namespace kez
