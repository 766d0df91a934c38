/*
 * Runs the dialogue that sets up a run. qzen starts from default values and loops: it shows them,
 * reads one key and lets the matching question change the Options in place, until a blank key
 * returns them. Some answers reach beyond their own field: the rigidity can switch off the other
 * transformations, and the segment length leads to a new lag and may renew the critical level.
 * qzenp asks for the parts alone, at the end of the run.
 */
#include "ringwidth/crossdating/options.hpp"

#include <algorithm>
#include <array>

#include "numeric/spline.hpp"
#include "platform/years.hpp"
#include "shell/prompts.hpp"

namespace kez::zen {
namespace {

// Segment lengths of the table rows; CR99 holds the level for each at the same index. They must
// stay in ascending order, because crit99 searches them by bisection.
constexpr std::array NDF = {10, 15, 20, 25, 30, 35, 40, 50, 60, 70, 80, 90, 100, 120};
constexpr std::array CR99 = {0.7155F, 0.5923F, 0.5155F, 0.4622F, 0.4226F, 0.3916F, 0.3665F,
                             0.3281F, 0.2997F, 0.2776F, 0.2597F, 0.2449F, 0.2324F, 0.2122F};

constexpr Text<9> kAllParts = "12345678";
// Leaves out part 8, which is about undated series, for runs that have no file of them.
constexpr Text<9> kDatedParts = " 1234567";
constexpr std::string_view kAskParts = "|Parts of output to print  <All>  ";

constexpr Format kListOfParts =
    "(' Part 1: Title page, options selected, summary, absent rings by series'"
    "/' Part 2: Histogram of time spans'"
    "/' Part 3: Master series with sample depth and absent rings'"
    "/' Part 4: Bar plot of Master Dating Series'"
    "/' Part 5: Correlation of each series with Master'"
    "/' Part 6: Potential problems: low correlation, divergent year-to-year changes,'"
    "/T13,'absent rings, outliers'"
    "/' Part 7: Descriptive statistics'"
    "/' Part 8: Undated series adjustments for highest correlations')";

void show_menu(Console& console, const Options& options) {
  console.write("(' Select number or first letter to modify:',T51,'Current values'/)");
  console.write("(' 1  Rigidity of SPLINE for filtering',T50,I8)", options.NSPL);
  console.write("(' 2  SEGMENT length to examine',T50,I8,' lagged',I4)", options.NSEG,
                options.NLAG);
  console.write("(' 3  AUTOREGRESSIVE MODEL',T57,A)", options.QAUTO ? 'A' : 'N');
  console.write("(' 4  TRANSFORM series to logarithms',T57,A)", yes_or_no(options.QLOG));
  console.write("(' 5  CRITICAL level of correlation',T50,F8.4)", options.CRITR);
  console.write("(' 6  MASTER dating series, save',T57,A)", options.QMAST);
  console.write("(' 7  LIST ring measurements',T57,A)", yes_or_no(options.QLIST));
  console.write("(' 8  Parts of output to print',T50,A)", options.QPARTS);
}

/// Logarithms skew the values, so the outlier limits go with them.
void set_logarithms(Options& options, bool wanted) {
  options.QLOG = wanted;
  // Both limits are set on each call: 3.0 and -4.5 with logarithms, 4.0 and -4.0 without.
  options.OUTHI = wanted ? Options().OUTHI : 4.0F;
  options.OUTLO = wanted ? Options().OUTLO : -4.0F;
}

void ask_rigidity(Console& console, Options& options) {
  console.write(
      "(/' Fit cubic smoothing spline & divide by it to eliminate low-frequency variance.'"
      "/'   Specify the rigidity of the spline (50% wavelength cutoff).'/"
      "/T17,'Note:  Give a negative number here to omit all transformation:'"
      "/T24,'(spline, AR modeling, log-transform)')");
  const int rigidity = geti(console, "|Rigidity of SPLINE  <32>");
  // A negative answer switches off spline, autoregression and logarithms together. A later answer
  // of 0 or more brings back only the spline; the other two have to be set again from the menu.
  if (rigidity < 0) {
    options.NSPL = 0;
    options.QAUTO = false;
    set_logarithms(options, false);
  } else {
    // Zero stands for the default of 32, not for a run without a spline.
    options.NSPL = rigidity > 0 ? rigidity : Options().NSPL;
    splvar(console, static_cast<float>(options.NSPL), 0.5F);
  }
}

void ask_segments(Console& console, Options& options) {
  while (true) {
    options.NSEG = geti(console, "|Length in years of SEGMENTS to examine");
    // Two years is the shortest length whose half, used as the lag below, is still at least 1.
    if (options.NSEG >= 2 && options.NSEG < kImpossibleYears) break;
    complain(console,
             formatted("('A segment must have from 2 to',I6,' years')", kImpossibleYears - 1));
  }
  // A level typed by the user is kept when the length changes.
  if (options.QCRIT == CriticalSource::table) options.CRITR = crit99(options.NSEG);

  console.write("(/' LAG between succesive segments')");
  const int lag = geti(console, "(maximum is half of segment length)");
  // A lag above half the length is cut to that half: with 50 years, 40 becomes 25. Zero or less
  // gives the half as well.
  options.NLAG = lag >= 1 ? std::min(lag, options.NSEG / 2) : options.NSEG / 2;
}

void ask_autoregression(Console& console, Options& options) {
  console.write("(/' Series may be processed with'//T8,'<A>  Autoregressive modeling')");
  options.QAUTO = ask_default_yes(console, "       N:  No AR modeling");
}

void ask_logarithms(Console& console, Options& options) {
  set_logarithms(options, ask_default_no(console, "|Do LOG-TRANSFORM on series  Y/<N>"));
}

void ask_critical_level(Console& console, Options& options) {
  console.write(
      "(' Critical level of correlation below which segments will be flagged'"
      "/' Length of     Correlation'"
      "/'  segment    99% conf. level')");
  for (int row = 0; row < length(NDF); ++row) console.write("(I7,F18.4)", NDF[row], CR99[row]);

  float level = 0;
  while ((level = getr(console, "Desired critical level  (<CR> = 99%)")) > 1) bell(console);
  // Zero or less selects the table. Recording the source lets ask_segments look the level up again
  // for a new length.
  options.QCRIT = level > 0 ? CriticalSource::user : CriticalSource::table;
  options.CRITR = level > 0 ? level : crit99(options.NSEG);
}

void ask_master_format(Console& console, Options& options) {
  char letter = ' ';
  do {
    console.write(
        "(/' Master series may be saved in these formats:'"
        "/T5,'C: Compact format'"
        "/T5,'M: Measurement format (ITRDB)'"
        "/T5,'V: Columns (year, value) for spreadsheet program'"
        "/T4,'<N> Not saved')");
    letter = ask_letter(console, "|Format for Master Dating Series ");
  } while (!is_one_of(letter, " CMVN"));
  // The loop lets through only a blank and the letters of the enumerators, so the conversion gives
  // a named format.
  options.QMAST = letter == ' ' ? MasterFormat::not_saved : MasterFormat{letter};
}

void ask_listing(Console& console, Options& options) {
  console.write("(/' Ring measurements may be listed along with potential problems in Part 6')");
  options.QLIST = ask_default_no(console, "|List measurements?  Y/<N>");
}

void ask_parts(Console& console, const Text<9>& usual_parts, Options& options) {
  console.write("(/' Output from Program ZENOTAR:'/)");
  console.write(kListOfParts);
  console.write("(/T10,'You may delay your choice until the end of the run by responding  S')");
  const Text<9> answer = geta<9>(console, kAskParts);
  const bool delays = column(answer, 1) == 'S';
  options.QDELAY |= delays;
  // With S the usual parts stand in until the later choice. Only the first two columns decide
  // whether an answer counts as blank.
  options.QPARTS = delays || is_blank(columns(answer, 1, 2)) ? usual_parts : answer;
}

}  // namespace

float crit99(int segment_length) {
  // Counts the rows whose length does not exceed the segment's, and takes the last of them. A
  // segment of 45 years reaches seven rows and gets the level for 40, 0.3665, which is stricter
  // than the one for 50. Below 10 years no row is reached and the first one serves; from 120 years
  // on it is the last.
  const auto rows_reached = std::ranges::upper_bound(NDF, segment_length) - NDF.begin();
  return CR99[rows_reached > 0 ? rows_reached - 1 : 0];
}

Options qzen(Console& console, bool has_undated_file) {
  const Text<9> usual_parts = has_undated_file ? kAllParts : kDatedParts;
  Options options = {.title = geta<40>(console, "$|TITLE OF THIS RUN"), .QPARTS = usual_parts};
  while (true) {
    show_menu(console, options);
    const char key = ask_letter(console, "|Initial or number of option or <CR> to proceed");
    if (key == ' ') return options;
    // No key occurs in two of these sets, so a key asks at most one question; an unknown one just
    // shows the menu again.
    if (is_one_of(key, "1R")) ask_rigidity(console, options);
    if (is_one_of(key, "2S")) ask_segments(console, options);
    if (is_one_of(key, "3AF")) ask_autoregression(console, options);
    if (is_one_of(key, "4T")) ask_logarithms(console, options);
    if (is_one_of(key, "5C")) ask_critical_level(console, options);
    if (is_one_of(key, "6M")) ask_master_format(console, options);
    if (is_one_of(key, "7L")) ask_listing(console, options);
    if (is_one_of(key, "8P")) ask_parts(console, usual_parts, options);
  }
}

Text<9> qzenp(Console& console) {
  console.write("(/' Choose now the parts of the output to print:'/)");
  console.write(kListOfParts);
  const Text<9> answer = geta<9>(console, kAskParts);
  return is_blank(columns(answer, 1, 2)) ? kAllParts : answer;
}

}  // namespace kez::zen
