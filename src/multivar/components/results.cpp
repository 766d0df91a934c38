/*
 * Turns a sample of series into the report and the data files of a principal components run. The
 * series are standardised, the eigensystem of their correlations is found, and the eigenvalues are
 * judged and drawn as a scree plot. The signs of the eigenvectors are then settled in place,
 * before the vectors are printed or saved, so that printed weights, saved weights and amplitudes
 * agree. A failed eigensystem is replaced by an empty one, over which the loops do nothing, and
 * the run stops at the end.
 */
#include "multivar/components/results.hpp"

#include "files/compact.hpp"
#include "multivar/components/analysis.hpp"
#include "numeric/eigensystem.hpp"
#include "numeric/sorting.hpp"
#include "numeric/statistics.hpp"
#include "platform/stop.hpp"

namespace kez::components {
namespace {

constexpr int kScreeWidth = 84;

/// A bar as long as the eigenvalue, and a mark at its broken-stick value. `scale` fills the width.
Text<kScreeWidth> scree_line(const Importance& component, float scale) {
  // Zero falls in column 1 and a value equal to the scale in column 84. With a scale of 4, a value
  // of 1 gives 83 / 4 = 20.75, rounded to 21, and so column 22.
  const auto column_of = [scale](float value) {
    return nint(value * (kScreeWidth - 1) / scale) + 1;
  };
  const int bar_end = column_of(component.eigenvalue);
  const int stick = column_of(component.broken_stick);
  Text<kScreeWidth> line;
  line.fill(1, bar_end, component.beats_chance() ? '*' : '+');
  // Put after the bar is filled, because the mark may fall inside the bar and must still show.
  line.put(stick, stick == bar_end ? '@' : '|');
  return line;
}

void write_eigenvalues(std::span<const float> eigenvalues, int years, Output& report) {
  report.write(
      "(/1X,131('-')//' PRINCIPAL COMPONENTS ANALYSIS:'//"
      "'  P C   Eigenvalue   Variance %  Cumulative %   Scree plot  ',"
      "' | Broken Stick curve   ** Significant   ++ Not significant  ',' @ Coincide'/)");
  const std::vector<Importance> judged = judge(eigenvalues, years);
  for (int number = 1; const Importance& component : judged) {
    // Taken inside the loop because front() needs an element, which an empty result would not
    // have.
    const float scale = std::max(judged.front().broken_stick, judged.front().eigenvalue);
    report.write("(I4,F12.4,1X,2A,2F12.3,5X,A)", number++, component.eigenvalue,
                 component.beats_chance() ? 'B' : ' ', component.distinct ? 'S' : ' ',
                 component.percent, component.cumulative_percent,
                 trimmed(scree_line(component, scale)));
  }
  report.write(
      "(/17X,'B_  Component explains more variance than expected according to the Broken Stick'/"
      "23X,'model of the eigenvalue for interpretability'/"
      "17X,'_S  Significantly distinct from prior eigenvalue'/"
      "23X,'N =',I5,', sample error = Eval *',F9.6)",
      years, sampling_factor(years));
}

// An eigenvector times -1 is still an eigenvector of the same eigenvalue, so its sign may be
// chosen.
void settle_signs(Console& console, Matrix& vectors) {
  std::string marks;
  for (int k = 0; k < vectors.columns(); ++k) {
    marks += turn_positive(vectors.column(k)) ? '-' : '+';
    console.write("('+',A)", columns(marks, 1, progress_marks(k + 1)));
  }
}

void write_weights(std::span<const std::string> names, std::span<const float> weights,
                   Output& report) {
  std::vector<std::pair<std::string_view, float>> pairs;
  pairs.reserve(weights.size());
  // There must be at least as many names as weights. The pairs only view the names, which the
  // caller keeps until they are written.
  for (int i = 0; i < length(weights); ++i) pairs.emplace_back(names[i], weights[i]);
  report.write("(10(2X,A,F7.3))", pairs);
}

void write_eigenvectors(const Matrix& vectors, std::span<const std::string> names, Output& report) {
  report.write("(/1X,131('-')//' EIGENVECTORS with ident and weight for each series:')");
  for (int k = 0; k < vectors.columns(); ++k) {
    report.write("(/' Eigenvector',I4)", k + 1);
    write_weights(names, vectors.column(k), report);
  }
}

// The matrix is taken by value and the names are copied for each vector, because ranking reorders
// both; the caller's vectors stay in the order of the series.
void write_ranked_weights(Matrix vectors, const std::vector<std::string>& names, Output& report) {
  report.write("(/1X,131('-')//' EIGENVECTORS with series ranked by weight:')");
  for (int k = 0; k < vectors.columns(); ++k) {
    std::vector<std::string> ranked = names;
    rankra(vectors.column(k), ranked);
    report.write("(/' Ranked weights for Eigenvector',I4)", k + 1);
    write_weights(ranked, vectors.column(k), report);
  }
  report.write("(/1X,131('-'))");
}

void write_vector_statistics(Console& console, const Matrix& vectors, Output& report) {
  write_statistics_heading(report, StatisticsColumns::plain, "EIGENVECTOR STATISTICS");
  for (int k = 0; k < vectors.columns(); ++k) {
    // Weights have no years, so they are counted from 1.
    Text<132> line = statistics_line(stat2(console, vectors.column(k)), 1);
    line.put(1, formatted("(2I7)", k + 1, vectors.columns()));
    report.write_line(trimmed(line));
  }
  report.write("(1X,131('-'))");
}

void save(const Eigensystem& found, const Matrix& scores, int first_year, const Destination& out) {
  datw({out.identifier.str() + "EValues", 1, found.values}, out.eigenvectors);
  for (int k = 0; k < found.vectors.columns(); ++k) {
    const auto title = [&](std::string_view kind) {
      return formatted("(2A,I2)", out.identifier, kind, k + 1);
    };
    const std::span<const float> weights = found.vectors.column(k);
    datw({title("EVector"), 1, {weights.begin(), weights.end()}}, out.eigenvectors);
    // The scores have a row for each year and a column for each series, so the product is one
    // amplitude a year, dated from first_year.
    datw({title("PCAmp"), first_year, scores * weights}, out.amplitudes);
  }
}

}  // namespace

void pca(Console& console, const Sample& sample, const Destination& out) {
  // The sample must not be empty. The first series can speak for all, since they are cut to the
  // same interval.
  const YearSpan interval = sample.series.front().span();
  const Standardised data = standardise(sample.series);
  Eigensystem found = htdql(data.correlations, out.report).value_or(Eigensystem{});

  write_eigenvalues(found.values, interval.years(), out.report);
  settle_signs(console, found.vectors);
  write_eigenvectors(found.vectors, sample.short_identifiers, out.report);
  save(found, data.scores, interval.first, out);
  console.write("(' PCA matrix',I6,' by',I6)", interval.years(), length(found.values));
  write_ranked_weights(found.vectors, sample.short_identifiers, out.report);
  write_vector_statistics(console, found.vectors, out.report);
  if (found.values.empty()) fail(">> The eigenvectors could not be computed");
}

}  // namespace kez::components
