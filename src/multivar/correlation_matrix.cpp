// MAT: the correlations among the series of one file, or between those of two.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/coded_values.hpp"
#include "files/series_reader.hpp"
#include "files/spans.hpp"
#include "multivar/programs.hpp"
#include "numeric/correlation.hpp"
#include "numeric/sums.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"
#include "shell/report.hpp"

namespace kez {
namespace {

// The formats below repeat 15 fields to a line, so they must change together with this number.
constexpr int kColumnsToAPage = 15;

void explain(Console& console) {
  console.write(
      "(/' The correlation matrix may be made by either of two methods:'//"
      "' (1)  If you give one file name, correlations will be calculated for'/"
      "9X,'all possible pairs of variables in the file.'//"
      "' (2)  If you give two file names, correlations will be calculated for'/"
      "9X,'each variable in file 1 with every variable in file 2.'//"
      "' If one of the data sets is very large, give it as the second file'/)");
}

/// The most series that a matrix takes from the first file, and the longest interval.
struct Capacity {
  int series;
  int years;
};

/// The more series, the fewer years: the values and the matrix, counted twice, share one space.
Capacity settle_capacity(Console& console, int series) {
  constexpr int kSpace = 323'584;
  constexpr int kUsualSeries = 40;
  constexpr int kFewestYears = 17;
  while (true) {
    // The count from the file is above zero, so this serves an answer of <CR>, zero or less.
    if (series <= 0) series = kUsualSeries;
    // Solves series * (years + 2 * (series + 2)) < kSpace for the years, in 64 bits so that a huge
    // answer cannot overflow. For 40 series, 323583 / 40 = 8089, less 2 * 42 = 84, leaves 8005
    // years. For 400 series, 808 less 804 leaves 4, which is below 17, and another number is asked
    // for.
    const std::int64_t years = (kSpace - 1) / series - 2 * (std::int64_t{series} + 2);
    console.write("(' This will allow  for a correlation matrix of',I5,' series of',I7,' values')",
                  series, years);
    if (years >= kFewestYears) return {series, static_cast<int>(years)};
    bell(console);
    console.write(
        "(' Too many series, array space is insufficient.'//"
        "' Dimensions of the correlation matrix are adjustable; specify the maximum'/"
        "' number of series to be in the matrix and you will be asked if the length'/"
        "' is OK.'/)");
    series = geti(console, "Maximum NUMBER of TIME SERIES for matrix  <40>");
  }
}

/// What the user asks of one matrix.
struct Request {
  YearSpan interval;
  float threshold;  ///< correlations of this magnitude or more are marked; 0 marks none

  bool marks(float r) const { return threshold > 0 && std::abs(r) >= threshold; }
};

/// Nothing when the user wants no further matrix.
std::optional<Request> ask_request(Console& console, int most_years) {
  constexpr int kFewestYears = 3;
  // A first year of 0, which is what <CR> gives, ends the requests, so no interval can start in
  // year 0.
  while (const int first = geti(console, "First year for matrix  (<CR> exit)")) {
    const int last = geti(console, "Last year for matrix");
    // Counted in 64 bits, since the difference of two typed years may not fit in an int. 1900 to
    // 1902 makes 3 years, the fewest accepted; a last year before the first gives zero or less and
    // is refused as too few.
    const std::int64_t years = std::int64_t{last} - first + 1;
    console.write("(/' Length of correlated series',I6)", years);
    if (years > most_years) {
      console.write("(' Max length is',I6,' values')", most_years);
    } else if (years < kFewestYears) {
      console.write("(I6,' is too few values')", years);
    } else {
      const float mark = getr(console, "Mark correlations above   (<CR>: no mark)   Value +/-");
      return Request{{first, last}, std::abs(mark)};
    }
    bell(console);
  }
  return std::nullopt;
}

/// The part within the interval of the next series that covers it. Every series read is listed.
std::optional<Series> next_covering(DataFile& file, YearSpan interval, int number,
                                    CodeWatch& codes) {
  // Reads on from where the file stands, so the caller must rewind it for a new interval. The
  // number is the place that the next accepted series will take: after four accepted, a short one
  // is listed as 5, and so is the one after it.
  while (const auto series = datol(file)) {
    file.console().write("(I8,2X,A,3I6)", number, series->identifier(), series->span());
    if (series->span().covers(interval)) {
      codes.note(file, *series, interval);
      // Cut to the interval, so that the values of different series line up year by year.
      return series->part(interval);
    }
    file.console().write("('+<Short>')");
  }
  return std::nullopt;
}

/// The series of the first file, which are the columns of the matrix.
struct Columns {
  // Names and values run in parallel. A name of 7 columns and the blank after it fill the 8 that a
  // correlation and its mark take in print.
  std::vector<Text<7>> names;
  std::vector<std::vector<float>> values;

  int count() const { return length(names); }
};

Columns read_columns(DataFile& file, YearSpan interval, int most, CodeWatch& codes) {
  Columns found;
  while (found.count() < most) {
    auto series = next_covering(file, interval, found.count() + 1, codes);
    if (!series) break;
    found.names.emplace_back(series->title);
    found.values.push_back(std::move(series->values));
  }
  return found;
}

struct Row {
  Text<8> name;
  std::vector<float> correlations;
  // Set only when the rows are the columns themselves, as in correlate_all_pairs. For rows from a
  // second file it stays empty, and an empty optional equals no column number.
  std::optional<int> own_column;  ///< where the series meets itself
};

/// The means of some correlations and of their magnitudes; nothing when there are none.
struct Means {
  std::optional<float> plain;
  std::optional<float> absolute;
};

// Suits only a row that holds its own column, for it divides by one less than the length. The row
// 1.0, 0.5, -0.3 with own column 0 gives 0.2 / 2 = 0.1 and 0.8 / 2 = 0.4. A single series has no
// others and so no means.
Means means_of(const Row& row) {
  float sum = 0;
  float absolute_sum = 0;
  for (int j = 0; j < length(row.correlations); ++j) {
    if (j == row.own_column) continue;
    sum += row.correlations[j];
    absolute_sum += std::abs(row.correlations[j]);
  }
  const auto others = static_cast<float>(length(row.correlations) - 1);
  return {quotient(sum, others), quotient(absolute_sum, others)};
}

/// Where the matrices of a run go.
struct Destination {
  std::string title;
  std::string file_names;
  Output& report;
  Output* table;  ///< null when none is wanted
  Pages pages;
  CodeWatch codes;
};

/// Computes and prints the matrix of one interval.
class MatrixWriter {
 public:
  // The destination, the request and the columns are kept by reference and must outlive the
  // writer. A writer serves one interval, so a wanted table gets a new heading line for each
  // matrix.
  MatrixWriter(Console& console, Destination& out, const Request& request, const Columns& columns)
      : console_(console), out_(out), request_(request), columns_(columns), panel_(columns.values) {
    if (out_.table != nullptr) out_.table->write("('Ident',96('\t',A))", columns.names);
  }

  // Calculates all rows in full before printing, because a page shows every row but at most 15
  // columns. Twenty series make one page of 15 columns and one of 5.
  void correlate_all_pairs() {
    std::vector<Means> means;
    for (int i = 0; i < columns_.count(); ++i) {
      rows_.push_back({columns_.names[i], correlations_with(columns_.values[i]), i});
      means.push_back(means_of(rows_[i]));
      if (out_.table != nullptr)
        out_.table->write("(I3,96('\t',F6.3))", i + 1, rows_[i].correlations);
    }
    for (int first = 0; first < columns_.count(); first += kColumnsToAPage) {
      write_page(first, out_.report);
      // The matrix is symmetric, so the mean of row i is also that of column i and can stand under
      // it.
      write_means(std::span(means).subspan(first, page_width(first)));
    }
    write_summary(means);
  }

  // Reads the second file one series at a time and keeps only the correlations, so the limit on
  // the number of series binds the first file alone. No means are written, since means_of counts
  // on a series meeting itself.
  void correlate_with(DataFile& second) {
    while (const auto series =
               next_covering(second, request_.interval, length(rows_) + 1, out_.codes)) {
      // The reference holds only until the next row is added, which may move the rows.
      const Row& row = rows_.emplace_back(Row{series->title, correlations_with(series->values)});
      if (out_.table != nullptr) out_.table->write("(A,96('\t',F6.3))", row.name, row.correlations);
    }
    write_page(0, out_.report);
    for (int first = kColumnsToAPage; first < columns_.count(); first += kColumnsToAPage) {
      TextFile further;
      write_page(first, further);
      copy(further, out_.report);
    }
  }

 private:
  std::vector<float> correlations_with(std::span<const float> values) const {
    std::vector<float> row;
    for (const Correlation r : panel_.correlations_with(values)) {
      row.push_back(value_or_message(console_, r));
    }
    return row;
  }

  // The first column must be below the count; matriz makes no writer when there are no columns.
  int page_width(int first) const { return std::min(kColumnsToAPage, columns_.count() - first); }

  void write_heading() const {
    out_.report.write("(9X,A/9X,'Interval of matrix',I5,' to',I5,I8,' years'/9X,'File ',A)",
                      Text<80>(out_.title), request_.interval, out_.file_names);
    if (request_.threshold > 0) {
      out_.report.write("(9X,'Absolute correlation values over',F7.3,' marked with *')",
                        request_.threshold);
    }
  }

  /// All rows of the columns from `first` on that fit on a page.
  void write_page(int first, Output& sheet) const {
    page(out_.pages, "CORRELATION MATRIX", sheet);
    if (first == 0) write_heading();
    std::vector<std::pair<float, char>> cells(page_width(first));
    sheet.write("(' Ident   ',15(A,1X))", std::span(columns_.names).subspan(first, cells.size()));
    sheet.write("(T2,16('------- '))");
    for (const Row& row : rows_) {
      for (int j = first; j < first + length(cells); ++j) {
        const float r = row.correlations[j];
        // A series correlates perfectly with itself and would reach any threshold up to 1, so its
        // own column is left unmarked.
        cells[j - first] = {r, request_.marks(r) && j != row.own_column ? '*' : ' '};
      }
      sheet.write("(1X,A,15(F7.3,A))", row.name, cells);
    }
  }

  void write_means(std::span<const Means> means) const {
    std::vector<std::optional<float>> plain;
    std::vector<std::optional<float>> absolute;
    for (const Means& of_series : means) {
      plain.push_back(of_series.plain);
      absolute.push_back(of_series.absolute);
    }
    out_.report.write("(1X,131('-')/' Mean   ',15F8.3)", plain);
    out_.report.write("(' Abs mn ',15F8.3)", absolute);
  }

  // Each row has the same number of others, so the mean of the row means is the mean over the
  // pairs. Correlations 0.5, 0.2 and -0.1 among three series give row means 0.35, 0.2 and 0.05,
  // and 0.6 / 3 = 0.2 either way.
  void write_summary(std::span<const Means> means) const {
    const int count = columns_.count();
    int marked = 0;
    float sum = 0;
    float absolute_sum = 0;
    for (int i = 0; i < count; ++i) {
      // Only columns right of the diagonal are looked at, so that each pair counts once.
      for (int j = i + 1; j < count; ++j)
        marked += request_.marks(rows_[i].correlations[j]) ? 1 : 0;
      sum += means[i].plain.value_or(0);
      absolute_sum += means[i].absolute.value_or(0);
    }
    const auto series = static_cast<float>(count);
    const Means overall = count > 1 ? Means{sum / series, absolute_sum / series} : Means{};
    out_.report.write(
        "(T2,16('------- ')/' Mean of',I6,' correlations ',F7.4,"
        "'; mean of absolute value of correlations',F7.4,I8,' correlations over',F7.3,' marked.')",
        count * (count - 1) / 2, overall.plain, overall.absolute, marked, request_.threshold);
  }

  Console& console_;
  Destination& out_;
  const Request& request_;
  const Columns& columns_;
  CorrelationPanel panel_;
  std::vector<Row> rows_;
};

Destination open_destination(Run& run, const DataFile& first, const DataFile& second) {
  std::string title = geta(run.console, "$|TITLE FOR PRINTED OUTPUT");
  DataFile& report = run.files.arch(6, AutomaticName{".OUT"});
  const bool wants_table = ask_default_no(run.console, "Save matrix in table?  Y/<N>");
  return {
      .title = std::move(title),
      .file_names = first.shown_name() + (second.is_scratch() ? "" : "  " + second.shown_name()),
      .report = report,
      .table = wants_table ? &run.files.arch(5, AutomaticName{".DAT"}) : nullptr,
      .pages = {run.header}};
}

/// Makes a matrix for each interval that the user asks for.
void matriz(Run& run, DataFile& first, DataFile& second, Capacity capacity) {
  Console& console = run.console;
  Destination out = open_destination(run, first, second);
  run.files.echoes_titles = false;
  while (const auto request = ask_request(console, capacity.years)) {
    const YearSpan interval = request->interval;
    // The matrix before has moved both files on, and each interval must be looked for from the
    // first series again.
    first.rewind();
    second.rewind();
    const Columns found = read_columns(first, interval, capacity.series, out.codes);
    if (found.count() == 0) {
      bell(console);
      console.write("(' Matrix cannot be computed')");
      continue;
    }
    MatrixWriter matrix(console, out, *request, found);
    second.is_scratch() ? matrix.correlate_all_pairs() : matrix.correlate_with(second);
    console.write(
        "(/' Corr matrix',I6,' series of',I6,' values'/' Interval analyzed',2I5//"
        "' Another matrix, same data, new interval')",
        found.count(), interval.years(), interval.first, interval.last);
  }
  out.codes.say(first);
  out.report.write("(1X,131('-'))");
  if (out.table != nullptr) console.write("(/' Table is .DAT')");
}

}  // namespace

void kezmat(Run& run) {
  explain(run.console);
  DataFile& first = run.files.arch(1, ExistingData{"DATA FOR CORRELATION MATRIX"});
  const int series = tspan(first).series;
  if (series == 0) fail(kNoSeries);
  DataFile& second = run.files.arch(2, ExistingData{"SECOND SET OF DATA  (Optional)  "});
  // The second file need only hold a series; how many does not enter the capacity, which is
  // settled from the first file's count.
  if (!second.is_scratch() && tspan(second).series == 0) fail(kNoSeries);
  matriz(run, first, second, settle_capacity(run.console, series));
}

}  // namespace kez
