/*
 * Checks dated series one at a time against the master and lists the problems of each. The
 * constructor prints the heading, check is then called for each series, and finish closes the
 * listing after the last. check finds the years that can be compared, tests the dating by
 * segments, and adds the other diagnostics in the order [A] to [E] that the heading announces. Its
 * Verdict carries the segments and the correlation to later tables. The count of flagged segments
 * runs on over all series and decides what finish may say.
 */
#include "ringwidth/crossdating/series_check.hpp"

#include <algorithm>
#include <cstdlib>

#include "numeric/correlation.hpp"
#include "numeric/segments.hpp"
#include "ringwidth/crossdating/diagnostics.hpp"
#include "ringwidth/vertical_listing.hpp"

namespace kez::zen {

// Apart from pages, the arguments are kept as references, so they must outlive this object.
SeriesCheck::SeriesCheck(Console& console, const Options& options, const Master& master,
                         const Series& dating_series, Pages& pages, Output& listing)
    : console_(console),
      options_(options),
      master_(master),
      dating_series_(dating_series),
      listing_(listing) {
  page(pages, "PART 6:  POTENTIAL PROBLEMS: " + options.title.str(), listing);
  listing.write(
      "(/' For each series with potential problems the following diagnostics may appear:'/"
      "/' [A] Correlations with master dating series of flagged',I4,"
      "'-year segments of series filtered with',I4,'-year spline,'"
      "/5X,'at every point from ten years earlier (-10) to ten years later (+10) than dated')",
      options.NSEG, options.NSPL);
  listing.write(
      "(/' [B] Effect of those data values which most lower or raise correlation with master ',"
      "'series'/"
      "/' [C] Year-to-year changes very different from the mean change in other series'/"
      "/' [D] Absent rings (zero values)'/"
      "/' [E] Values which are statistical outliers from mean for the year')");
  console.write("(/' Seq  Ident      Correlation   ] = .05'/)");
}

Verdict SeriesCheck::check(const DatedSeries& dated, int number) {
  const Series& series = dated.detrended;
  listing_.write("(1X,131('=')//1X,A,I6,' to',I6,I8,' years',T123,'Series',I4)",
                 series.identifier(), series.span(), number);
  const Forms own = forms_of(console_, series, options_);
  const Forms others = master_.without(own, kLargestShift);

  // The verdict points to the caller's series, which must outlive it.
  Verdict verdict = {.dated = &dated, .checked = master_.checkable(series.span())};
  note_unchecked(series.span(), verdict.checked);
  // Without matched years the segments stay empty and the correlation has no value, but the absent
  // rings can still be listed.
  if (!verdict.checked.empty()) {
    check_dating(others.filtered, own.filtered, verdict);
    zendif(console_, others.unfiltered, own.unfiltered, verdict.checked, listing_);
  }
  if (!is_chronology(series)) {
    list_absent_rings(dated);
    outabs(others.unfiltered, own.unfiltered, master_.spread, options_, listing_);
  }

  // One bracket stands for 0.05, so 0.55 draws 11. A negative correlation must be raised to 0,
  // because std::string takes an unsigned count.
  const std::string bar(std::clamp(nint(20 * verdict.correlation.value_or(0)), 0, 40), ']');
  console_.write("(I4,2X,A,3I5,F6.2,2X,A)", number, series.identifier(), series.span(),
                 verdict.correlation, bar);
  return verdict;
}

void SeriesCheck::finish() {
  listing_.write("(1X,131('='))");
  // If no two series overlap, nothing was checked, and the closing statement would have no basis.
  if (flagged_ > 0 || master_.replicated.empty()) return;
  listing_.write(
      "(/' [*] All segments correlate highest as dated, with correlation with master series over',"
      "F8.4)",
      options_.CRITR);
}

void SeriesCheck::note_unchecked(YearSpan whole, YearSpan checked) {
  const auto note = [&](std::string_view what, YearSpan years) {
    if (years.empty()) return;
    listing_.write(
        "(/' [*] ',A,' cannot be checked from',I5,' to',I5,' -- not matched by another series')",
        what, years.first, years.last);
  };
  if (checked.empty()) {
    note("Series", whole);
    return;
  }
  // A part that does not exist comes out as an empty span, which note skips. For a series from
  // 1800 to 1950 checked from 1850 to 1950, the early part is 1800 to 1849, and the later part,
  // 1951 to 1950, is empty.
  note("Early part of series", {whole.first, checked.first - 1});
  note("Later part of series", {checked.last + 1, whole.last});
  for (const YearSpan alone : master_.alone_within(checked)) {
    listing_.write(
        "(/' [*] Middle part of series is not matched by another series from',I5,' to',I5,"
        "' -- compared there with itself')",
        alone.first, alone.last);
  }
}

/// Sections [A] and [B]. The second is gathered along with the first, and follows it.
void SeriesCheck::check_dating(const Series& others, const Series& series, Verdict& verdict) {
  const YearSpan checked = verdict.checked;
  if (checked.years() < 2) return;  // one year has no correlation
  TextFile effects;
  corrxn(console_, others, series, checked, Stretch::entire_series, effects);
  for (const int start : qseg(checked, options_.NSEG, options_.NLAG)) {
    // The length is cut to the checked years when these are fewer: 40 years with segments of 50
    // give a segment of 40.
    const auto years = YearSpan::starting(start, std::min(options_.NSEG, checked.years()));
    // The reference holds only until the next emplace_back, which may move the segments, so it
    // must not be kept beyond this turn of the loop.
    const Segment& segment = verdict.segments.emplace_back(slsg(console_, others, series, years));
    if (!segment.is_flagged(options_.CRITR)) continue;
    list_flagged(series, segment);
    corrxn(console_, others, series, years, Stretch::segment, effects);
  }
  copy(effects, listing_);

  verdict.correlation = correl(console_, others.within(checked), series.within(checked));
}

/// Flagged segments that follow one another stand together; a dashed line marks a gap.
void SeriesCheck::list_flagged(const Series& series, const Segment& segment) {
  const int start = segment.years.first;
  // With a lag of 25, flagged starts 1900 and 1925 stand together, but 1975 after 1925 gets the
  // line. The fields still describe the previous flagged segment here, so they are updated after
  // this test.
  if (flagged_ > 0 && IDSL == series.identifier() &&
      std::abs(start - last_flagged_start_) > options_.NLAG) {
    listing_.write("(3X,61(' -'))");
  }
  ++flagged_;
  IDSL = series.identifier();
  last_flagged_start_ = start;
  list_segment(segment, listing_);
}

void SeriesCheck::list_absent_rings(const DatedSeries& dated) {
  const std::vector<int>& years = dated.zero_years;
  if (years.empty()) return;
  listing_.write("(/' [D]',I5,' Absent rings:  Year   Master  N series Absent')", length(years));
  for (const int year : years) {
    const float usual = dating_series_.at(year);
    listing_.write("(I29,F9.3,2I8)", year, usual, master_.depth(year), master_.absent_in(year));
    if (is_not_narrow(usual)) listing_.write("('+',T60,'>> WARNING:  Ring is not usually narrow')");
  }
  // The first and last entries are taken for the earliest and latest absent year, which needs
  // zero_years in ascending order.
  if (years.front() == dated.detrended.first_year) {
    listing_.write("(5X,'>> WARNING:  First ring in series is ABSENT')");
  }
  if (years.back() == dated.detrended.last_year()) {
    listing_.write("(5X,'>> WARNING:  Last ring in series is ABSENT')");
  }
}

}  // namespace kez::zen
