/*
 * Turns a monthly meteorological file into a table of twelve values a year, and writes such lines
 * back. `cldmr` feeds 80-column cards to one builder, which takes each as blank, year or title
 * until a card ends the table or the file runs out; only the second way leads to the summary. The
 * builder appends to one flat vector, where a value's place alone says its year and month, so gaps
 * are filled before a later year goes in. On the way out, real values are first rounded to whole
 * tenths.
 */
#include "files/monthly.hpp"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "files/series_lines.hpp"
#include "platform/stop.hpp"

namespace kez {
namespace {

/// The layouts, by the width of the year.
enum class Layout { standard = 4, varnholt = 5 };

struct YearLine {
  Layout layout = Layout::standard;
  int year = 0;
  std::array<float, kMonths> values{};
  int blank_fields = 0;
};

/// Nothing for a line of text.
std::optional<YearLine> parse_line(std::string_view text) {
  YearLine line;
  if (read(text, "(I4)", line.year) != ReadOutcome::done) return std::nullopt;
  // Four columns cut the last digit off a five-column year: ` 1850` reads as 185 here, which is
  // below 1000 and so marks the wider layout. The whole line is then read again with the year at
  // its full width.
  if (line.year < kMonthlyYears.first) line.layout = Layout::varnholt;
  const ReadOutcome outcome = line.layout == Layout::standard
                                  ? read(text, "(I4,12F5.1)", line.year, line.values)
                                  : read(text, "(I5,12F5.1)", line.year, line.values);
  if (outcome != ReadOutcome::done) return std::nullopt;

  // The enumerator is the width of the year, so January starts in column 5 or 6. A blank field
  // reads as 0 under a Fortran format, so the text itself is looked at to tell it from a measured
  // zero.
  int first = static_cast<int>(line.layout) + 1;
  for (float& value : line.values) {
    if (is_blank(columns(text, first, first + kMonthlyWidth - 1))) {
      value = YMIS;
      ++line.blank_fields;
    }
    first += kMonthlyWidth;
  }
  return line;
}

bool has_data(const MonthlyTable& table, int month) {
  for (int year = table.first_year; year <= table.last_year(); ++year) {
    const float value = table.at(year, month);
    if (value != 0 && !is_missing(value)) return true;
  }
  return false;
}

int count_months_with_data(const MonthlyTable& table) {
  // Counting stops at the first empty month: with March empty and April filled the result is 2.
  int months = 0;
  while (months < kMonths && has_data(table, months + 1)) ++months;
  return months;
}

/// Builds a table line by line, telling the user what it meets.
class TableBuilder {
 public:
  TableBuilder(const DataFile& file, Output* report)
      : file_(file), console_(file.console()), report_(report) {}

  /// False when the line ends the table.
  bool take(std::string_view text) {
    if (is_blank(text)) return true;
    const auto line = parse_line(text);
    return line ? take_year(*line) : take_title(text);
  }

  void summarize() const {
    if (table_.values.empty()) {
      console_.write("(' Sbr CLDMR: End of file')");
      return;
    }
    const YearSpan span = table_.span();
    console_.write("(' Span',3I6,' years')", span);
    if (report_ != nullptr) report_->write("(9X,'Span',3I6,' years')", span);
    const int months = count_months_with_data(table_);
    if (months < kMonths) console_.write("(' Month',I3,' has no data')", months + 1);
    if (missing_ == 0) return;
    console_.write("(I8,' missing data')", missing_);
    if (report_ != nullptr) report_->write("(I12,' missing data')", missing_);
  }

  std::optional<MonthlyData> finish() {
    if (table_.values.empty()) return std::nullopt;
    // Counted before the move, which leaves `table_` without its values; a builder is therefore
    // good for one `finish`.
    const int months = count_months_with_data(table_);
    return MonthlyData{std::move(table_), months};
  }

 private:
  bool take_title(const Text<80>& line) {
    if (table_.years() > 1) {
      note_damaged_year(line);
      return false;
    }
    // A title is replaced only while its first six columns are blank, so the first one with text
    // there stays, whatever titles follow.
    if (is_blank(columns(table_.title, 1, 6))) table_.title = trimmed(line);
    console_.write("(1X,A)", Text<60>(line));
    if (report_ != nullptr) report_->write("(9X,A)", line);
    return true;
  }

  /// A line that begins with a year after the table's last one holds that year, with a number
  /// that does not read; a real title line says nothing.
  void note_damaged_year(std::string_view line) const {
    int year = 0;
    const ReadOutcome outcome =
        layout_ == Layout::standard ? read(line, "(I4)", year) : read(line, "(I5)", year);
    if (outcome != ReadOutcome::done || year <= table_.last_year()) return;
    file_.warn_once("The table of " + file_.shown_name() + " ends before its line of " +
                    std::to_string(year) + ", which does not read as numbers");
  }

  bool take_year(const YearLine& line) {
    if (line.year < kMonthlyYears.first) {
      static_assert(kMonthlyYears.first == 1000, "the message names the first year");
      console_.write("(' >>> Sbr CLDMR: Table ends at a year before 1000:',I6)", line.year);
      return false;
    }
    // Has to come before the checks below, which compare with what it sets. With first year 1900
    // and no values yet, `last_year()` is 1899, so 1900 is expected and the first line passes.
    if (table_.values.empty()) begin_with(line);
    if (line.layout != layout_) {
      console_.write("(' >>> Sbr CLDMR: Table ends at a change of layout in',I5)", line.year);
      return false;
    }
    const int expected = table_.last_year() + 1;
    // A repeated year ends the table too, since only the year after the last one or a later one
    // can be added.
    if (line.year < expected) {
      console_.write("(' >>> Sbr CLDMR: Year drops from',I5,' to',I5)", expected, line.year);
      return false;
    }
    // After 1950 a line of 1953 first adds 1951 and 1952, 24 missing values, so that its own
    // values land at the place that stands for 1953.
    if (line.year > expected) skip({expected, line.year - 1});
    table_.values.insert(table_.values.end(), line.values.begin(), line.values.end());
    missing_ += line.blank_fields;
    return true;
  }

  void begin_with(const YearLine& line) {
    table_.first_year = line.year;
    layout_ = line.layout;
    if (layout_ == Layout::varnholt) console_.write("(' Varnholt meteorological format')");
  }

  void skip(YearSpan years) {
    console_.write("(' >>> Sbr CLDMR: Years skipped, taken as missing:',I5,' to',I5)", years.first,
                   years.last);
    table_.values.insert(table_.values.end(), kMonths * years.years(), YMIS);
    missing_ += kMonths * years.years();
  }

  const DataFile& file_;
  Console& console_;
  Output* report_;
  MonthlyTable table_;
  Layout layout_ = Layout::standard;
  int missing_ = 0;
};

std::vector<int> tenths_of(std::span<const float> values) {
  std::vector<int> tenths;
  tenths.reserve(values.size());
  // Rounding matters because ten times a float can fall just short of the whole number. 12.3
  // becomes 123, and `YMIS` becomes -9999, the code for a missing month in the file.
  for (const float value : values) tenths.push_back(nint(10 * value));
  return tenths;
}

}  // namespace

bool is_monthly_line(std::string_view line) {
  const std::string_view card = columns(line, 1, 80);
  return !is_blank(card) && parse_line(card).has_value();
}

std::optional<MonthlyData> cldmr(DataFile& file, Output* report) {
  TableBuilder builder(file, report);
  while (const auto line = read_card(file)) {
    if (!builder.take(*line)) return builder.finish();
  }
  builder.summarize();
  return builder.finish();
}

void write_monthly_line(int year, std::span<const float> values, Output& file,
                        std::string_view record) {
  write_monthly_line(year, tenths_of(values), file, record);
}

void write_monthly_line(int year, std::span<const int> values, Output& file,
                        std::string_view record) {
  if (!write_monthly_line_if_fits(year, values, file)) {
    const std::string of = record.empty() ? "" : " of " + std::string(record);
    fail(">> Year " + std::to_string(year) + of +
         " has a number that does not fit the monthly format");
  }
}

bool write_monthly_line_if_fits(int year, std::span<const float> values, Output& file) {
  return write_monthly_line_if_fits(year, tenths_of(values), file);
}

bool write_monthly_line_if_fits(int year, std::span<const int> values, Output& file) {
  // The year is tested first, so one outside the range leaves the file untouched.
  return kMonthlyYears.contains(year) && file.write_if_fits(kMonthlyLine, year, values);
}

}  // namespace kez
