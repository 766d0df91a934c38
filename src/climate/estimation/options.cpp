/*
 * Collects the settings of a run through a menu that is shown again after each change.
 * ask_options() starts from the defaults in Options and passes each numbered choice to the
 * function that asks for it, so a setting that is not touched keeps its default.
 */
#include "climate/estimation/options.hpp"

#include "shell/prompts.hpp"

namespace kez::met {
namespace {

// The limit in the text comes from the constant that also bounds the reading of stations, so the
// two cannot drift apart.
void explain(Console& console) {
  console.write(
      "(' Reads up to',I3,' meteorological data sets.  Missing monthly data are estimated'/"
      "' in all of them by setting the departure of the value from the mean for the month'/"
      "' equal to the average departure of the other stations.'/"
      "' Set missing values either to all blank or to -999 or more negative.'/"
      "' Be certain that all data sets are of the same type, for example,'/"
      "' monthly precipitation, and that they are from a homogeneous climatic area.')",
      kMostStations);
}

void show_menu(Console& console, const Options& options) {
  console.write("(/' Select the control to modify:',T56,'Current setting')");
  console.write(
      "(4X,'1  If no station has a value for a given month,'/"
      "9X,'Estimate with mean or leave Missing',T65,A)",
      options.QND);
  console.write("(4X,'2  Estimated values may be negative (temperature)',T65,A)",
                yes_or_no(options.QNN));
  console.write("(4X,'3  Save Departures/Averages/Both/Convert',T65,A)", options.QCV);
}

NoData ask_no_data(Console& console) {
  console.write(
      "(/' If no station has a value for a given month, the value may be'/"
      "' E:  Estimated by using the mean for the month at the station; or'/"
      "' M:  remain as Missing data')");
  // The default stands apart from the list of other answers, and has to agree with the letter in
  // angle brackets.
  return ask_choice(console, "|Estimate or Missing  <E>/M", {NoData::missing}, NoData::estimate);
}

// If this is false, fill_gaps() raises negative estimates to zero. The measured values are not
// touched.
bool ask_negative(Console& console) {
  console.write("(/' Temperature may be negative, but precipitation or flow are never negative.')");
  return ask_default_yes(console, "|May estimated values be negative?  <Y>/N");
}

RegionalFiles ask_regional_files(Console& console) {
  using enum RegionalFiles;
  console.write(
      "(/' Files may be produced of Regional Departures, Regional Averages, or both;'/"
      "' or a file of Regional Departures may be converted to Averages.')");
  // Convert is an answer like the others here, but it makes kezmet() skip the estimation, so the
  // first two settings then have no effect.
  return ask_choice(console, "|Departures, Averages, Both, None, Convert  <D>/A/B/N/C",
                    {averages, both, none, convert}, departures);
}

}  // namespace

Options ask_options(Console& console) {
  explain(console);
  Options options;
  while (true) {
    show_menu(console, options);
    switch (geti(console, "|Option number or <CR> to execute program")) {
      case 1:
        options.QND = ask_no_data(console);
        break;
      case 2:
        options.QNN = ask_negative(console);
        break;
      case 3:
        options.QCV = ask_regional_files(console);
        break;
      // Any number other than 1 to 3 ends the menu, so 7 starts the program just as an empty
      // answer is meant to.
      default:
        return options;
    }
  }
}

}  // namespace kez::met
