/*
 * Holds the dialogue that settles the format of the new file and what is done to the series, and
 * sums up the choices at the end. ask_target comes first, because its answer decides whether
 * ask_options also asks for a format. ask_options shows the menu and changes one option a round in
 * a single Options object, until a number is given that no option has. The numbers in the menu
 * text and the cases that answer them are tied only by agreement, so a change to one needs the
 * same change in the other.
 */
#include "utility/conversion/options.hpp"

#include <algorithm>
#include <array>

#include "numeric/spline.hpp"
#include "shell/prompts.hpp"

namespace kez::conversion {
namespace {

// Each letter must be the value of a Target, since ask_target turns the typed letter straight into
// one, and must also stand in the menu below.
constexpr std::string_view kTargetLetters = "CM3IPVS2TKWX";
constexpr float kUsualRigidity = 32;

constexpr Format kTargetMenu =
    "(/'    FORMAT',T36,'Rel. space used'"
    "/' <C> Compact',T41,'(100%)'"
    "/'  M: Measurements .01  precision',T41,'(230%)'"
    "/'  3: Measurements .001 precision',T41,'(230%)'"
    "/'  I: Indices',T41,'(260%)'"
    "/'  S: Spreadsheet to series by column or row'"
    "/'  2: Two columns (year, value)'"
    "/'  V: Two columns (value, year)',T41,'(500%)  Universal Vertical'"
    "/'  T: Meteorological',T41,'(172%)'"
    "/'  K: Separate meteorological months'"
    "/'  W: Individual months to meteorologic format'"
    "/'  P: Publication format for chronologies'"
    "/'  X: User')";

void show_menu(Console& console, const Options& options, std::string_view stamp) {
  console.write("(/' OPTIONS:',T49,'CURRENT VALUES'/)");
  console.write("('  1  Select series to include',T59,A)", options.QSL);
  console.write("('  2  Time stamp title: ',A,T59,A)", stamp, yes_or_no(options.QT));
  console.write("('  3  Truncate series start & end',T48,2I6)", options.JYT.first,
                options.JYT.last);
  console.write("('  4  Minimum length of series to include',T54,I6)", options.NYI);
  console.write("('  5  Include only series covering',T48,2I6)", options.JYI.first,
                options.JYI.last);
  console.write("('  6  Adjust year dates of all series',T54,I6)", options.IYA);
  console.write("('  7  Multiply data by constant',T44,F16.4)", options.XF);
  console.write("('  8  Add constant to data',T44,F16.4)", options.AF);
  console.write("('  9  Save sample depth from chronology',T59,A)", yes_or_no(options.Q3));
  console.write("(' 10  Fit spline to data',T59,A,F8.2)", options.QSP, options.ZSP);
  console.write("(' 11  Autoregressive modeling',T59,A)", yes_or_no(options.QAR));
  console.write("(' 12  Normalize series',T59,A)", yes_or_no(options.QN));
  console.write("(' 13  Skewness and Kurtosis to zero',T59,A)", yes_or_no(options.QSK));
  console.write("(' 14  Convert Fahrenheit/Celsius',T59,A)", options.QFC);
  console.write("(' 15  Each series in separate file',T59,A)", yes_or_no(options.QDF));
}

void ask_spline(Console& console, Options& options) {
  console.write("(/' Fit cubic smoothing spline to data and save')");
  options.QSP = ask_choice(console, "SPLINE curve;  INDICES from division  S/<I>/N",
                           {SplineResult::curve, SplineResult::none}, SplineResult::indices);
  // Cleared first, so that choosing no spline also wipes the rigidity that an earlier round set.
  options.ZSP = 0;
  if (options.QSP == SplineResult::none) return;
  const float rigidity = getr(console, "Spline rigidity <32.0>");
  options.ZSP = rigidity > 0 ? rigidity : kUsualRigidity;
  // The 0.5 is the same figure that fit_spline passes to spline, so the two must change together.
  splvar(console, options.ZSP, 0.5F);
}

/// Holds the dialogue of an option; false when no option has this number.
bool ask_option(Console& console, int number, std::string_view stamp, Options& options) {
  switch (number) {
    case 1:
      console.write("(/' Select which series to include in the new file'/)");
      // With the default, convert_series asks about each series that passes the span tests, until
      // the answer is to take all the rest or to quit.
      options.QSL = ask_choice(console, "<S> SELECT series    A: Take ALL series", {Taken::all},
                               Taken::selected);
      return true;
    case 2:
      console.write("(/' Date and time will appear on title: ',A)", stamp);
      options.QT = ask_default_yes(console, "OK ?  <Y>/N");
      return true;
    case 3:
      // The two years are not compared here. A first year later than the last leaves every series
      // with an empty span, and cut_and_test then refuses it.
      options.JYT.first = geti(console, "First year to keep (0: no truncation)");
      options.JYT.last = geti(console, "Last  year to keep (0: no truncation)");
      return true;
    case 4:
      // Counted in years after any cut: a series of 80 years cut to 50 fails a minimum of 60.
      options.NYI = geti(console, "Minimum length of series to copy (0: no minimum)");
      return true;
    case 5:
      console.write("(/' A series will be included only if it covers the specified time span')");
      // Either bound can be set alone. With 1900 and 1950, a series from 1890 to 1960 meets the
      // test, and one from 1901 is refused.
      options.JYI.first = geti(console, "Earliest year of time span (0: no requirement)");
      options.JYI.last = geti(console, "Latest   year of time span (0: no requirement)");
      return true;
    case 6:
      options.IYA = geti(console, "Number to ADD to year dates");
      return true;
    case 7:
      options.XF = getr(console, "Constant by which to MULTIPLY data");
      // A factor of zero would turn every value into zero, so it is taken as no multiplier.
      if (options.XF == 0) options.XF = 1;
      return true;
    case 8:
      options.AF = getr(console, "Constant to ADD to data");
      return true;
    case 9:
      options.Q3 = ask_default_yes(console, "Save number of samples  <Y>/N");
      return true;
    case 10:
      ask_spline(console, options);
      return true;
    case 11:
      console.write(
          "(/' Each series may be autoregressively modeled to give white noise series.')");
      options.QAR = ask_default_yes(console, "Do autoregressive modeling  <Y>/N");
      return true;
    case 12:
      options.QN = ask_default_yes(console, "Adjust series to mean = 0 and variance = 1  <Y>/N");
      return true;
    case 13:
      // Options 12 and 13 may both be set, in either order; transform does the skewness step first
      // and normalizes its result.
      options.QSK = ask_default_yes(console, "Adjust series to skewness and kurtosis = 0  <Y>/N");
      return true;
    case 14:
      console.write(
          "(/' Convert TEMP data between Celsius and Fahrenheit'/' F:  Celsius => FAHRENHEIT')");
      options.QFC = ask_choice(console, "C:  Fahrenheit => CELSIUS",
                               {Degrees::fahrenheit, Degrees::celsius}, Degrees::unchanged);
      return true;
    case 15:
      options.QDF = ask_default_yes(console, "Put each series in a separate file  <Y>/N");
      // The extension matters only for separate files. It goes into own_file_name, and OwnFile
      // starts a new file when the name that this gives changes.
      if (options.QDF) {
        options.QXT = geta<3>(console, "Three-letter extension for new files  <>=none");
      }
      return true;
    default:
      // This false is what ends the loop in ask_options, so 0 and 99 alike proceed to the
      // conversion.
      return false;
  }
}

// Repeats until the letter is M or A, since the letter itself becomes the value of the
// enumeration.
FirstOperation ask_first_operation(Console& console) {
  while (true) {
    const char letter = ask_letter(console, "MULTIPLY or ADD first  M/A");
    if (is_one_of(letter, "MA")) return FirstOperation{letter};
  }
}

BuiltFormat ask_user_format(Console& console) {
  constexpr std::array<float, 100> kTrialValues{};
  while (true) {
    const auto format =
        BuiltFormat::parse(geta(console, "Format for NEW file, with parentheses", 40));
    // The trial on a hundred zeros turns down a format that parses but does not suit real values,
    // before any series is converted.
    if (format && suits(*format, kTrialValues)) return *format;
    complain(console, "Give a format for real values, such as (10F8.2)");
  }
}

}  // namespace

Target ask_target(Console& console) {
  while (true) {
    console.write(kTargetMenu);
    const char letter = ask_letter(console, "|DATA FORMAT for NEW FILE");
    if (letter == ' ') return Target::compact;
    if (is_one_of(letter, kTargetLetters)) return Target{letter};
    console.write("(/' ERROR: select format')");
    bell(console);
  }
}

Options ask_options(Console& console, Target target, std::string_view stamp) {
  Options options;
  int number = 0;
  // The menu comes back after every option changed, so that it shows the values as they now stand.
  do {
    show_menu(console, options, stamp);
    number = geti(console, "|Number to modify or <CR> to proceed");
  } while (ask_option(console, number, stamp, options));

  // Asked after the loop, when both constants are final. If only one is set, both orders give the
  // same result, and Q4 keeps its initial value.
  if (options.XF != 1 && options.AF != 0) options.Q4 = ask_first_operation(console);
  if (target == Target::user) options.user_format = ask_user_format(console);
  return options;
}

int ask_decimals(Console& console) {
  // An answer out of range is moved to the nearer limit: 12 gives 8, and -3 gives 0.
  return std::clamp(geti(console, "Number of decimals to preserve  (0 to 8)"), 0, 8);
}

void summarize(Console& console, const Options& options, std::string_view stamp) {
  // Serves the options for which zero means not set, whole and real numbers alike. The multiplier
  // is tested apart, because its neutral value is 1.
  const auto show_if_set = [&](const Format& format, auto number) {
    if (number != 0) console.write(format, number);
  };
  if (options.QT) console.write("(/' File time stamped ',A)", stamp);
  show_if_set("(/' Series cut to start in year',I5)", options.JYT.first);
  show_if_set("(/' Series cut to  end  in year',I5)", options.JYT.last);
  show_if_set("(/' Series minimum length is',I5)", options.NYI);
  show_if_set("(/' Series start by year',I5)", options.JYI.first);
  show_if_set("(/' Series reach at least year',I5)", options.JYI.last);
  show_if_set("(/' Constant added to dates',I8)", options.IYA);
  if (options.XF != 1) console.write("(/' Constant multiplier',F12.5)", options.XF);
  show_if_set("(/' Constant added',F17.5)", options.AF);
  if (options.Q3) console.write("(/' Number of samples included')");
  if (options.QSP != SplineResult::none) {
    console.write("(/' Spline of rigidity',F8.2,' fit and ',A,' saved')", options.ZSP,
                  options.QSP == SplineResult::indices ? "INDICES" : "SPLINE curves");
  }
  if (options.QAR) console.write("(/' Series autoregressively modeled')");
  if (options.QN) console.write("(/' Series were normalized')");
  if (options.QSK) console.write("(/' Skewness & kurtosis set to zero')");
  if (options.QFC != Degrees::unchanged) {
    console.write("(/' Data converted to degrees ',A)", options.QFC);
  }
}

}  // namespace kez::conversion
