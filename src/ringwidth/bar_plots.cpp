// BAR: letter-bar plots of ring-width series, one to a page or ten side by side.

#include "files/coded_values.hpp"
#include "files/series_reader.hpp"
#include "numeric/spline.hpp"
#include "numeric/transforms.hpp"
#include "platform/stop.hpp"
#include "ringwidth/letter_bars.hpp"
#include "ringwidth/programs.hpp"
#include "shell/prompts.hpp"

namespace kez {
namespace {

// The formats in barv have room for ten columns too, and must change along with this.
constexpr int kSeriesPerSet = 10;

/// Goes through a file and lets the user choose the series to plot.
class Chooser {
 public:
  explicit Chooser(DataFile& data) : data_(data), console_(data.console()) {
    console_.write(
        "(/' Please respond for each series:'//20X,'Y: Yes, plot this series'"
        "/20X,'A: Plot all remaining series in file'/19X,'<CR> No plot'"
        "/20X,'S: Skip forward to sequence number ...'/20X,'Q: Exit program'/)");
  }

  /// Nothing at the end of the file, or when the user quits.
  std::optional<Series> next() {
    // Every series read is counted and listed, even one that is passed by, so the numbers on the
    // screen are those that Skip expects.
    while (auto series = datol(data_)) {
      console_.write("(I6,2X,A,3I6)", ++sequence_, series->identifier(), series->span());
      // With 7 given at series 3, series 4 to 6 are only listed and 7 is asked about. A target
      // already passed skips nothing.
      if (sequence_ < skip_target_) continue;
      // The answer lasts from call to call: after A, no later series is asked about.
      if (answer_ != 'A') {
        answer_ = ask_letter(console_, "MAKE BAR PLOT?   Yes, All, <No>, Skip, Quit");
      }
      if (is_one_of(answer_, "YA")) {
        codes_.note(data_, *series);
        return series;
      }
      if (answer_ == 'Q') break;
      if (answer_ == 'S') skip_target_ = geti(console_, "Skip to what sequence number");
    }
    // Only a file without a single series is a failure; turning down every series is not.
    if (sequence_ == 0) fail(kNoSeries);
    codes_.say(data_);
    return std::nullopt;
  }

 private:
  DataFile& data_;
  Console& console_;
  int sequence_ = 0;
  int skip_target_ = 0;
  char answer_ = ' ';
  CodeWatch codes_;
};

// Works on its own copy, since the steps change the values in place. Their order is fixed: the
// spline must see the ring widths before divser turns them into ratios, and the other two work on
// those ratios.
Series standardised_indices(Console& console, Series series) {
  divser(console, series.values, spline(console, series.values, 32, 0.5F));
  logtr(series.values, 0.1667F);
  normts(console, series.values, 0);
  return series;
}

std::vector<Series> choose_set(Console& console, Chooser& chooser) {
  std::vector<Series> set;
  while (length(set) < kSeriesPerSet) {
    auto series = chooser.next();
    if (!series) break;
    set.push_back(standardised_indices(console, std::move(*series)));
  }
  return set;
}

/// Draws standardised series as parallel columns, a line for each year.
void barv(std::span<const Series> set, Output& report) {
  // Starts empty, so joined takes the first span as it is and then widens it to cover all the
  // series.
  YearSpan years;
  std::vector<Text<8>> identifiers;
  std::vector<LetterBars> bars;
  for (const Series& series : set) {
    years = joined(years, series.span());
    identifiers.push_back(series.identifier());
    bars.emplace_back(series.values);
  }
  static constexpr Format kHeading = "(/'  Year  ',10(2X,A,2X))";
  report.write(kHeading, identifiers);
  report.write("(' ')");
  // Twelve characters match the 2 + 8 + 2 columns that the heading gives each identifier, and the
  // padding keeps bars of different lengths in line.
  std::vector<Text<12>> cells(set.size());
  for (int year = years.first; year <= years.last; ++year) {
    const std::string digit = formatted("(I1)", year % 10);
    for (int k = 0; k < length(set); ++k) {
      // In 1987 a bar follows the digit 7. The test also keeps at from being asked for a year that
      // the series lacks.
      cells[k] = set[k].span().contains(year) ? digit + bars[k].bar(set[k].at(year)) : " .";
    }
    report.write("(I6,3X,10A)", year, cells);
  }
  report.write(kHeading, identifiers);
}

}  // namespace

void kezbpg(Run& run) {
  DataFile& data = run.files.arch(1, ExistingData{"TREE-RING DATA"});
  DataFile& report = run.files.arch(6, AutomaticName{".OUT"});
  Pages pages{run.header};
  Chooser chooser(data);
  while (const auto series = chooser.next()) {
    barpl(run.console, standardised_indices(run.console, *series),
          "Series " + series->identifier().str(), pages, report);
  }
}

void kezbar(Run& run) {
  DataFile& data = run.files.arch(1, ExistingData{"TREE-RING DATA"});
  DataFile& report = run.files.arch(6, AutomaticName{".OUT"});
  const Text<80> title = geta<80>(run.console, "$|TITLE FOR PLOT");
  Chooser chooser(data);
  Pages pages{run.header};
  page(pages, title, report);
  for (int number = 1;; ++number) {
    const std::vector<Series> set = choose_set(run.console, chooser);
    // Comes about when nothing was chosen, or when the set before was exactly full and no series
    // followed.
    if (set.empty()) return;
    if (number > 1) page(pages, title, report);
    barv(set, report);
    // A short set means that next has returned nothing. Calling it again after Q would read on in
    // the file.
    if (length(set) < kSeriesPerSet) return;
    run.console.write("(' Ten series plotted; starting set',I3)", number + 1);
  }
}

}  // namespace kez
