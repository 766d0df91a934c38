/*
 * Applies each yearly formula to every year of the climate's span and prints the results under a
 * heading that states the formula. The formulas pass through one helper that collects a value per
 * year, and for the indices a second one prints the long-term mean ahead of those values. Years
 * without a defined index stay in the lists as empty values, so that they keep their place in
 * print but do not weigh on the mean. The sections only read the climate and append to the report,
 * so their order is simply that of the printed page.
 */
#include "climate/aridity/index_report.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "numeric/sums.hpp"

namespace kez::ari {
namespace {

using YearlyValues = std::vector<std::pair<int, Index>>;

// The formula may return a plain float or an Index, since both convert to the stored type. Both
// ends of the span are included, so 1961 to 1990 gives 30 entries in ascending order.
template <class Formula>
YearlyValues yearly(const Climate& climate, Formula formula) {
  YearlyValues values;
  for (int year = climate.years.first; year <= climate.years.last; ++year) {
    values.emplace_back(year, formula(climate.in(year)));
  }
  return values;
}

// An empty year adds 0 to the sum and nothing to the count. The values 2, empty and 4 therefore
// give 6 / 2 = 3, not 6 / 3 = 2. If no year has a value, the count stays 0 and the result is
// empty.
Index long_term(const YearlyValues& values) {
  float sum = 0;
  float count = 0;
  for (const auto& [year, value] : values) {
    sum += value.value_or(0);
    if (value) ++count;
  }
  return quotient(sum, count);
}

// The noun goes into the line of the long-term value, for the measures that are not called an
// index. The yearly values follow as pairs of year and value, ten to a line.
void write_values(const YearlyValues& values, Output& report, std::string_view noun = "index") {
  report.write("(' Long-term ',A,F7.2/(10(I6,F7.2)))", noun, long_term(values), values);
}

void write_basis(const Climate& climate, Output& report) {
  report.write("(/' Mean annual TEMPERATURE'/(10(I6,F7.2)))", yearly(climate, mean_temperature));
  report.write("(/' Total annual PRECIPITATION'/(10(I6,F7.1)))",
               yearly(climate, total_precipitation));
  // The rows are matched to their labels by position alone, so the order mean, minimum, maximum,
  // deviation must be the same in the format and in the arguments.
  report.write(
      "(/' Monthly PRECIPITACTION'/' Month',T9,12(4X,A)/' Mean',T9,12F7.3/' Minimum',T9,12F7.3/"
      "' Maximum',T9,12F7.3/' Std dev',T9,12F7.3)",
      kMonthNames, climate.rainfall_row(&Summary::mean), climate.rainfall_row(&Summary::minimum),
      climate.rainfall_row(&Summary::maximum), climate.rainfall_row(&Summary::deviation));
  report.write(
      "(/' ABBREVIATIONS USED IN THE FORMULAS:'/"
      "'   Ta   = Mean annual temperature (C)'/"
      "'   Tm   = Mean monthly temperature (C)'/"
      "'   Pa   = Total annual precipitation (mm)'/"
      "'   Pm   = Total monthly precipitation (mm)'/"
      "'   T{K} = Temperature in Kelvin (absolute)'/"
      "'   M{K} = Mean maximum temperature in warmest month in K'/"
      "'   m{K} = Mean minimum temperature in coolest month in K'/"
      "'   T{F} = Temperature in Fahrenheit'/"
      "'   P{p} = Precipitation in inches')");
}

void write_de_martonne(const Climate& climate, Output& report) {
  report.write(
      "(/' ANNUAL ARIDITY INDICES OF DE MARTONNE  A measure of effectiveness of precipitation"
      " or of the aridity of a region.'/' Annual index = Pa*.1/(Ta+10)')");
  write_values(yearly(climate, de_martonne), report);

  report.write(
      "(/' MONTHLY ARIDITY INDICES OF DE MARTONNE  Monthly index = Pm*1.2/(Tm+10)'/"
      "'  Year',3X,12(A,4X))",
      kMonthNames);
  for (int year = climate.years.first; year <= climate.years.last; ++year) {
    const Weather weather = climate.in(year);
    ByMonth<Index> indices;
    // The formula takes the temperature first and the precipitation second. Both are floats, so
    // exchanging the two ranges would still compile and give wrong indices.
    std::ranges::transform(weather.temperatures, weather.precipitations, indices.begin(),
                           de_martonne_monthly);
    report.write("(I6,12F7.2)", year, indices);
  }
}

void write_emberger(const Climate& climate, Output& report) {
  report.write(
      "(/' ANNUAL COEFFICIENTS OF EMBERGER'/"
      "' Using the difference between the mean maximum of the warmest month and the mean minimum"
      " of the coolest month.'/"
      "' Temperatures are expressed in Kelvin (absolute).  "
      "Annual coefficient = Pa*1000/(((M{K}+m{K})/2)*(M{K}-m{K}))')");
  write_values(yearly(climate, emberger), report, "coefficient");
}

// The cap is applied to each year before the mean is taken: years of 30 and 60 count as 30 and 40,
// with a long-term value of 35 instead of 45. An empty index stays empty.
Index capped_effectiveness(Weather year) {
  const Index index = precipitation_effectiveness(year);
  return index ? Index(std::min(*index, 40.0F)) : std::nullopt;
}

void write_moisture(const Climate& climate, Output& report) {
  report.write(
      "(/' P/E ANNUAL INDICES OF THORNTHWAITE  (P/E = Effectiveness of precipitation)  "
      "Index = Sum (n=1,12) Pm(n)*1.64/(Tm(n)+12.2)')");
  write_values(yearly(climate, precipitation_ratio), report);

  report.write(
      "(/' P-E ANNUAL INDICES OF LONG-TERM EFFECTIVENESS OF PRECIPITATION FAVORING VEGETATION"
      " GROWTH '/"
      "'(P-E Index of Thornthwaite) Annual index = 10*Sum (n=1,12) 11.5*(Pm{p}(n)/(Tm{F}(n)-10))"
      " **(10/9)'/"
      "' Temperatures below -2 C are taken as -2 C.  If P-E is greater than 40 it is taken as"
      " 40.')");
  write_values(yearly(climate, capped_effectiveness), report);

  report.write(
      "(/' MOISTURE PROVINCE OF THORNTHWAITE from P-E index (1931) revised 1948 to make use of"
      " the moisture index.'/"
      "' CLASSIF de 1931         Rank   ... of 1948       Rank'/"
      "' A  Moist forest                 Hyperhumid    100 and over'/"
      "' B  Mesic forest                 Humid          20 to 100'/"
      "' C  Subhumid or grassland 32-63  Subhumid-humid  0 to  20'/"
      "'                                 Subhumid-dry  -20 to   0'/"
      "' D  Semiarid or steppe           Semiarid      -40 to -20'/"
      "' E  Arid o desert         < 16   Arid          -60 to -40')");
  // The class needs the mean of the uncapped years, because a capped mean cannot pass 40 and the
  // three wettest classes begin at 48. Years of 60 and 120 have the mean 90, which is HUMID;
  // capped, they would give 40 and SUBHUMID-DRY. Without any defined year the name is left blank.
  const Index uncapped = long_term(yearly(climate, precipitation_effectiveness));
  report.write("(' *** Classification of this station is ',A)",
               Text<16>(uncapped ? moisture_class(*uncapped) : ""));
}

void write_warmth(const Climate& climate, Output& report) {
  report.write(
      "(/' HEAT INDICES OF THORNTHWAITE a function of temperature with low values in cold"
      " conditions,'/"
      "' incrementing exponentially with increase in temperature.  "
      "Index = Sum (n=1,12) (Tm(n)/5)**1.514')");
  write_values(yearly(climate, heat_index), report);

  report.write(
      "(/' ANNUAL T-E INDEX OF LONG-TERM EFFECTIVENESS OF TEMPERATURE IN FAVORING VEGETATION"
      " GROWTH'/"
      "' Thermal efficiency index (T-E Index) = (Tm{F}-32)/4  Negative indices are taken as"
      " zero.')");
  write_values(yearly(climate, thermal_efficiency), report);

  report.write(
      "(/' TEMPERATURE PROVINCES OF THORNTHWAITE, from the classification of thermal efficiency,"
      " revised 1948.'/"
      "' CLASSIF of 1931     CLASSIF of 1948'/"
      "' A'' Tropical         Megathermal'/"
      "' B'' Mesothermal      Mesothermal'/"
      "' C'' Microthermal     Microthermal'/"
      "' D'' Taiga            Tundra'/"
      "' E'' Tundra           Frost'/"
      "' F'' Frost')");
}

}  // namespace

// The basis comes first because it explains the abbreviations that the later headings use in their
// formulas.
void report_indices(const Climate& climate, Output& report) {
  write_basis(climate, report);
  report.write("(/' LANG ANNUAL PLUVIOFACTORS = Pa/Ta')");
  write_values(yearly(climate, lang), report, "Pluviofactor");
  write_de_martonne(climate, report);
  write_emberger(climate, report);
  write_moisture(climate, report);
  write_warmth(climate, report);
}

}  // namespace kez::ari
