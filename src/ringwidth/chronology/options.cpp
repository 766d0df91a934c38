/*
 * Runs the option menu as a loop: it shows the current values, takes a key, and hands over to one
 * group of questions, which writes its answers straight into the shared options. Later groups do
 * not depend on earlier ones, so the user may take them in whatever order and more than once.
 * Answers that cannot be used are either asked for again or replaced by a default, so that the
 * options handed back can be used as they are.
 */
#include "ringwidth/chronology/options.hpp"

#include <algorithm>

#include "numeric/spline.hpp"
#include "shell/prompts.hpp"

namespace kez::crn {
namespace {

constexpr int kEarliestIndexYear = -999;

void show_menu(Console& console, const Options& options) {
  const auto& [KF, PV] = options.detrending;
  console.write("(/' Select number or first letter to modify:',T56,'Current values')");
  console.write("(' 1  Detrending method for tree-ring series',T56,2I6)", KF);
  // One line has to do for both steps, as they share a single portion. A spline in years is shown
  // first; a spline in percent appears only if there is none in years.
  const auto [lower, higher] = std::ranges::minmax(KF);
  if (is_spline_in_years(higher)) {
    console.write("(15X,'Variance preserved by spline at wavelength',I4,' is',F6.1,'%')", higher,
                  100 * PV);
  } else if (is_spline_in_percent(lower)) {
    console.write("(10X,'Variance preserved by spline at',I4,'% of series length is',F6.1,'%')",
                  -lower, 100 * PV);
  }
  console.write("(' 2  Variance stabilized in series or chronology',T61,A,I6)", options.QVS,
                options.rigidity);
  console.write("(' 3  Robust or Arithmetic chronology indices',T61,A)", options.QRA);
  console.write("(' 4  Save curves and indices from detrending',T61,A)", options.QSV);
  console.write("(' 5  Plots of',I4,'-year means of series',T61,A)", options.plot_period,
                yes_or_no(options.QPL));
  console.write("(' 6  Chronology printed also in vertical format',T61,A)", yes_or_no(options.QCV));
  console.write("(' 7  Chronology format, number of files',T61,A,3X,A)", options.QCF,
                options.Q2 ? '2' : '1');
}

void explain_detrending(Console& console) {
  console.write(
      "(1X,78('-')"
      "/' Detrending may be done in two steps (double detrending), by first applying'"
      "/' a deterministic model of growth  (exponential or linear)  (1, 2, 3 or 4),'"
      "/' then following with a stochastic curve fit  (spline)',6X,'(> 4  or < -4)')");
  console.write(
      "(/' Options for one- or two-step detrending:'"
      "/8X,'1 : Negative exponential curve or linear regression'"
      "/8X,'2 : Negative exponential or trend line'"
      "/15X,'(if trend is positive, horizontal line is applied)'"
      "/8X,'3 : Linear regression (trend line)'"
      "/8X,'4 : Horizontal line through the mean (no detrending)'"
      "/'   Over 4 : Cubic smoothing spline of rigidity to preserve desired'"
      "/15X,'portion of variance at selected wavelength'"
      "/' Negative : Spline of this percent of series length'"
      "/7X,'-1 : If first option, no line fit; chronology is mean of series')");
}

/// Asks for the portion of variance that a spline leaves in the indices, and shows its table.
void ask_portion(Console& console, int code, float& PV) {
  const std::string_view unit = code > 0 ? " years" : "% of series length";
  while (true) {
    console.write("(' Portion of variance to preserve at wavelength of',I5,A,', currently',F6.3/)",
                  std::abs(code), unit, PV);
    const float answer = getr(console, "  Give value > 0. and < 1.  <.500>");
    // An answer of 0 takes the default and ends the loop. An answer such as 1.2 also sets the
    // default, but rings the bell and asks again, so the next prompt shows the default as the
    // current value.
    PV = answer > 0 && answer < 1 ? answer : Detrending().PV;
    if (answer >= 0 && answer < 1) break;
    bell(console);
  }
  // The code may be negative for a percentage; the table takes the wavelength without its sign,
  // and the unit tells the two apart.
  splvar(console, static_cast<float>(std::abs(code)), PV, unit);
}

// Fills both codes afresh. They share one portion, so the answer for a second spline replaces that
// for the first.
void ask_steps(Console& console, Detrending& detrending) {
  auto& [KF, PV] = detrending;
  for (int step = 0; step < 2; ++step) {
    console.write("(/' *** Detrending step',I2)", step + 1);
    if (step == 1) console.write("(47X,'<CR> = No second detrending')");
    KF[step] = geti(console, "    Select detrending by number");
    // The first step cannot be left out: an empty choice becomes the usual spline. In the second
    // round this test no longer applies, since the first code is already set.
    if (KF[0] == kNoStep) KF[0] = kUsualSpline;
    if (KF[0] == kNoCurve) {
      // Clears what an earlier visit to the menu may have left, so that no second step follows
      // when no curve is wanted.
      KF[1] = kNoStep;
      return;
    }
    // Codes 1 to 4 are lines and curves without a portion to choose; beyond them, on either side
    // of zero, lie the splines.
    if (std::abs(KF[step]) > kMeanLine) ask_portion(console, KF[step], PV);
  }
}

void ask_detrending(Console& console, Detrending& detrending) {
  do {
    explain_detrending(console);
    ask_steps(console, detrending);
    // Two splines in years are allowed but must be confirmed. Other pairs, such as a line followed
    // by a spline, are accepted at once, and a refusal starts the questions over from the
    // explanation.
    if (!std::ranges::all_of(detrending.KF, is_spline_in_years)) return;
    bell(console);
    console.write("(/' Detrending will be by two splines',I5,' and',I5)", detrending.KF);
  } while (!ask_default_no(console, "  Is this what you want?  Y/<N>"));
}

void ask_stabilisation(Console& console, Options& options) {
  console.write(
      "(/' Stabilize variance of time series <N>'/"
      "/'   E:  of each detrended index series'"
      "/'   C:  of chronology only')");
  // The enumerators are the letters themselves, so E, C and B are the answers offered and N is the
  // default.
  options.QVS = ask_choice(console, "  B:  of both individual series and chronology",
                           {Stabilised::each_series, Stabilised::chronologies, Stabilised::both},
                           Stabilised::nothing);
  // Reset before the early return, so that the menu does not show an old rigidity once stabilising
  // is switched off.
  options.rigidity = 0;
  if (options.QVS == Stabilised::nothing) return;

  console.write(
      "(/' Variance may be stabilized by taking the absolute deviation'"
      "/' from the mean and fitting a smoothing spline to these values.'"
      "/' Give a negative value to fit a spline of percent of series length.')");
  // Zero is refused because the sign carries the meaning: 60 is a spline of 60 years, -60 one of
  // 60% of the series length.
  while ((options.rigidity = geti(console, "|Rigidity of spline for variance stabilization")) ==
         0) {
    complain(console, "The rigidity cannot be 0");
  }
  if (options.rigidity < 0) {
    console.write("(' Spline will be',I5,'% of series length')", -options.rigidity);
  }
}

void ask_mean(Console& console, Options& options) {
  console.write(
      "(/' Chronology indices may be computed either'"
      "/' as biweight robust means (recommended but slower) or'"
      "/' as arithmetic means of indices of individual series.')");
  options.QRA = ask_choice(console, "|Indices by Robust or Arithmetic mean  <R>/A",
                           {Mean::arithmetic}, Mean::robust);
}

void ask_saving(Console& console, Options& options) {
  console.write("(' Save curves and indices from detrending of individual series')");
  // The default here is compact, while the options start with saving nothing. Opening this item
  // and just pressing return therefore switches saving on.
  options.QSV = ask_choice(console, "Format:  <C> = Compact;   M = Measurement;   N = No",
                           {SavedAs::measurement, SavedAs::nothing}, SavedAs::compact);
}

void ask_plots(Console& console, Options& options) {
  console.write("(' Line printer plots of',I4,'-year means of measurement,')", options.plot_period);
  options.QPL = ask_default_yes(console, " curve fit and index series  <Y>/N");
  // A refusal keeps the period that was set before.
  if (!options.QPL) return;
  const int period = geti(console, "Period of means to plot  <10>");
  // A period below 1 falls back to 10; the plot takes years modulo the period, which must not be
  // zero.
  options.plot_period = period >= 1 ? period : Options().plot_period;
}

void ask_vertical_listing(Console& console, Options& options) {
  console.write("(/' Chronologies will be printed on the output in standard publication format.')");
  options.QCV = ask_default_no(console, "|Print them also in vertical format?  Y/<N>");
}

void ask_files(Console& console, YearSpan window, Options& options) {
  // A window that begins in -1000 gets no question, one that begins in -999 does. The format is
  // set nowhere else and the window stays the same, so it is still compact, its start value, in
  // the first case.
  if (window.first < kEarliestIndexYear) {
    console.write(
        "(/' Chronologies must be saved in COMPACT format'"
        "/' since Index format cannot handle starting date',I7)",
        window.first);
  } else {
    console.write("(/' Chronologies may be saved in COMPACT or INDEX format')");
    options.QCF = ask_choice(console, "|Format for chronologies  <C>/I", {ChronologyFormat::index},
                             ChronologyFormat::compact);
  }
  console.write(
      "(/' STANDARD and RESIDUAL versions of the chronology may be saved'"
      "/' together in one file (default) or in two separate files.')");
  // Only the digit 2 asks for two files; other answers mean one.
  options.Q2 = ask_letter(console, "|Put chronologies in one or two files?  <1>/2") == '2';
}

}  // namespace

// A blank answer is the only way out. Other keys that match no item simply bring the menu back.
Options ask_options(Console& console, YearSpan window) {
  Options options;
  while (true) {
    show_menu(console, options);
    const char key = ask_letter(console, "|Initial of option to modify or <CR> to proceed");
    if (key == ' ') return options;
    if (is_one_of(key, "1D")) ask_detrending(console, options.detrending);
    if (is_one_of(key, "2V")) ask_stabilisation(console, options);
    if (is_one_of(key, "3S")) ask_mean(console, options);
    if (is_one_of(key, "4P")) ask_saving(console, options);
    if (is_one_of(key, "5C")) ask_plots(console, options);
    if (is_one_of(key, "6T")) ask_vertical_listing(console, options);
    if (key == '7') ask_files(console, window, options);
  }
}

}  // namespace kez::crn
