// CLD: character diagrams of a station's temperature and precipitation, for the long-term means
// and for chosen years.

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "climate/programs.hpp"
#include "climate/station_record.hpp"
#include "numeric/sums.hpp"
#include "shell/prompts.hpp"
#include "shell/report.hpp"

namespace kez {
namespace {

constexpr int kRows = 17;
// Halfway between rows 1 and 17, where the middle figure of an axis is printed.
constexpr int kMiddleRow = 9;
// The twelve months of the year and the first four of the next.
constexpr int kMonthsOfYearlyDiagram = 16;
constexpr int kMostYears = 4096;

using Value = std::optional<float>;
using Values = std::vector<Value>;

/// A monthly table with the long-term means of the values that it has.
struct Record {
  MonthlyTable table;
  // Twelve entries from January on, each empty if the table has no value for that month in any
  // year.
  Values means;

  /// Empty unless every month has a mean.
  Value sum_of_means() const {
    float sum = 0;
    for (const Value mean : means) {
      // A sum that left out a month would look like a full year's total, so one gap empties it.
      if (!mean) return std::nullopt;
      sum += *mean;
    }
    return sum;
  }

  /// The values of a yearly diagram, as far as the table goes; none for a year outside it.
  Values months_from(int year) const {
    if (!table.span().contains(year)) return {};
    // The values lie year after year, twelve to a year, so the third year starts at offset 24. The
    // check above keeps this offset within the table.
    const auto rest = std::span(table.values).subspan(kMonths * (year - table.first_year));
    Values values;
    // The last year of the table has only 12 values left, so its diagram ends with December.
    // Missing values become empty entries and keep their month's place.
    for (const float value : rest.first(std::min(length(rest), kMonthsOfYearlyDiagram))) {
      values.push_back(is_missing(value) ? Value() : value);
    }
    return values;
  }

  /// The long-term means for the months of a yearly diagram.
  Values repeated_means() const {
    Values values = means;
    // Relies on there being twelve means; January to April are appended to fill months 13 to 16.
    values.insert(values.end(), means.begin(), means.begin() + (kMonthsOfYearlyDiagram - kMonths));
    return values;
  }
};

// Each mean is taken over the years that have that month, even if other months of the year are
// missing. The table is moved out only after its columns have been read.
Record with_means(MonthlyTable table) {
  Values means;
  for (int month = 1; month <= kMonths; ++month) {
    std::vector<float> values = table.column(month);
    std::erase_if(values, is_missing);
    means.push_back(values.empty() ? Value() : mean_of(values));
  }
  return {std::move(table), std::move(means)};
}

struct Station {
  Record temperature;
  Record precipitation;
  Text<80> identifier;

  // The mean of the twelve monthly means, empty as soon as one of them is. For the precipitation
  // the sum itself serves as the annual total.
  Value annual_mean() const {
    const Value sum = temperature.sum_of_means();
    return sum ? quotient(*sum, kMonths) : std::nullopt;
  }
};

/// The vertical scale of a panel. It has no ends until it has been given a value.
struct Axis {
  Value low;
  Value high;

  // May be called repeatedly, and the ends only move outwards. The first value found sets both of
  // them, and empty values are skipped.
  void reach(const Values& values) {
    for (const Value value : values) {
      if (!value) continue;
      low = std::min(low.value_or(*value), *value);
      high = std::max(high.value_or(*value), *value);
    }
  }

  Value middle() const { return low && high ? Value((*high + *low) * 0.5F) : std::nullopt; }
};

struct Axes {
  Axis temperature;
  Axis precipitation;

  void reach(const Values& temperatures, const Values& precipitations) {
    temperature.reach(temperatures);
    precipitation.reach(precipitations);
    // Rainfall is drawn from 0 upwards, whatever its smallest value. This comes after the call
    // above, which would otherwise leave the minimum as the lower end.
    precipitation.low = 0;
  }
};

struct Panel {
  std::array<Text<80>, kRows> rows;  ///< from the top
  Text<80> months;

  /// An axis without extent puts all its values in the bottom row.
  void draw(char symbol, const Values& values, const Axis& axis) {
    if (!axis.low || !axis.high) return;
    const float extent = *axis.high - *axis.low;
    for (int month = 1; month <= length(values); ++month) {
      const Value value = values[month - 1];
      if (!value) continue;
      // On an axis from 0 to 100, the value 40 gives 6.8, rounded to 7, and so row 17 - 7 = 10.
      const int height = extent > 0 ? nint((*value - *axis.low) * kRows / extent) : 0;
      // The clamp is needed because the highest value gives height 17 and so row 0, and because
      // long-term means may lie outside an axis made from selected years. The column is that of
      // the middle letter of the month's name: 10 for January, 14 for February and 70 for the
      // sixteenth month.
      rows[std::clamp(kRows - height, 1, kRows) - 1].put(4 * month + 6, symbol);
    }
  }
};

struct Diagram {
  std::array<Text<80>, 2> heading;
  Panel temperature;
  Panel precipitation;

  // The identifier's width lets the heading end where the axis figures do: 43 and 17 more columns
  // make 60, the end of a six-column figure put at 55. In the same way 59 leads to 76 for figures
  // put at 71. TL1 steps back so that the blank before mm replaces the decimal point.
  Diagram(const Station& station, int identifier_width)
      : heading{formatted("(A,F6.1,' C',F7.0,TL1,' mm')",
                          columns(station.identifier, 1, identifier_width), station.annual_mean(),
                          station.precipitation.sum_of_means()),
                formatted("(' T',I3,'  P',I3)", station.temperature.table.years(),
                          station.precipitation.table.years())} {}

  /// Puts the months below both panels, and the figures of the axes from `column` on.
  void label(const Text<80>& months, const Axes& axes, int column) {
    temperature.months = precipitation.months = months;
    const auto degrees = [&](int row, Value value) {
      temperature.rows[row - 1].put(column, formatted("(F6.1)", value));
    };
    degrees(1, axes.temperature.high);
    degrees(kMiddleRow, axes.temperature.middle());
    degrees(kRows, axes.temperature.low);

    const auto millimetres = [&](int row, Value value) {
      // The decimal point is overwritten by a blank. Starting one column further right puts the
      // last digit at column + 5, where the 0 of the bottom row stands too.
      precipitation.rows[row - 1].put(column + 1, formatted("(F6.0,TL1,' ')", value));
    };
    millimetres(1, axes.precipitation.high);
    millimetres(kMiddleRow, axes.precipitation.middle());
    precipitation.rows.back().put(column + 5, '0');
  }

  void print(Output& report) const {
    // The inner group of the format is repeated for each text, so every row gets its own line, and
    // the empty text separates the panel from its months.
    report.write("(/(4X,A))", heading, temperature.rows, Text<80>(), temperature.months);
    report.write("(/(4X,A))", precipitation.rows, Text<80>(), precipitation.months);
  }
};

/// The diagram of the long-term means.
Diagram gclima(const Station& station) {
  Axes axes;
  axes.reach(station.temperature.means, station.precipitation.means);
  Diagram diagram(station, 43);
  diagram.label(" MEAN   Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec", axes, 55);
  diagram.temperature.draw('T', station.temperature.means, axes.temperature);
  diagram.precipitation.draw('P', station.precipitation.means, axes.precipitation);
  return diagram;
}

/// The diagram of a year and the four months after it, drawn over the long-term means.
Diagram gclima(Console& console, const Station& station, const Axes& axes, int year) {
  Diagram diagram(station, 59);
  if (const YearSpan span = station.temperature.table.span(); span.contains(year)) {
    console.write("(' Year',I5)", year);
    diagram.label(
        formatted("(I6,'  Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec:Jan Feb Mar Apr',I6)",
                  year, year + 1),
        axes, 71);
    // The means are drawn first, in small t, so that the year's own T replaces them where both
    // fall on the same place. The precipitation does likewise with r and P.
    diagram.temperature.draw('t', station.temperature.repeated_means(), axes.temperature);
    diagram.temperature.draw('T', station.temperature.months_from(year), axes.temperature);
  } else {
    console.write("(I6,' no temperature',2I6)", year, span.first, span.last);
  }
  if (const YearSpan span = station.precipitation.table.span(); span.contains(year)) {
    diagram.precipitation.draw('r', station.precipitation.repeated_means(), axes.precipitation);
    diagram.precipitation.draw('P', station.precipitation.months_from(year), axes.precipitation);
  } else {
    console.write("(I6,' no precipitation',2I6)", year, span.first, span.last);
  }
  return diagram;
}

Station read_station(Run& run, Output& report) {
  DataFile& temperatures = run.files.arch(3, ExistingFile{"TEMPERATURE"});
  DataFile& precipitations = run.files.arch(4, ExistingFile{"PRECIPITATION"});
  report.write("(/' TEMPERATURE file:   ',A/' PRECIPITATION file: ',A)", temperatures.name(),
               precipitations.name());
  // A braced list is evaluated from left to right, so the temperatures are read before the
  // precipitations. The identifier stays blank until the operator has seen the figures of both
  // records.
  Station station = {with_means(read_station_record(temperatures, &report)),
                     with_means(read_station_record(precipitations, &report)),
                     {}};
  run.console.write(
      "(/' Temperature:',I8,I6,'  Annual mean',F10.3,'^C'/"
      "' Precipitation:',2I6,'  Annual total',F10.3,' mm')",
      station.temperature.table.first_year, station.temperature.table.last_year(),
      station.annual_mean(), station.precipitation.table.first_year,
      station.precipitation.table.last_year(), station.precipitation.sum_of_means());
  station.identifier = geta<80>(run.console, "$|IDENT OF METEOROLOGICAL STATION");
  return station;
}

// Years are kept in the order of entry and with repetitions, so a year given twice is plotted
// twice. The list also ends by itself at the limit.
std::vector<int> ask_selected_years(Console& console) {
  std::vector<int> years;
  while (length(years) < kMostYears) {
    const int year = geti(console, "Select year  (<CR> if no more)");
    if (year == 0) break;
    years.push_back(year);
  }
  return years;
}

std::vector<int> ask_contiguous_years(Console& console) {
  while (true) {
    const int first = geti(console, "|First year to plot");
    const int last = geti(console, "Last  year to plot");
    // Starting from 1LL makes the whole calculation long long, so that even extreme answers do not
    // overflow. The years 1961 to 1990 count 30; a last year before the first gives 0 or less, and
    // an empty list.
    const long long count = 1LL + last - first;
    if (count <= kMostYears) {
      console.write("(' Diagrams',3I6,' years')", first, last, count);
      std::vector<int> years;
      while (length(years) < count) years.push_back(first + length(years));
      return years;
    }
    bell(console);
    console.write("('+Limit of',I4,' years')", kMostYears);
  }
}

}  // namespace

void kezcld(Run& run) {
  Console& console = run.console;
  console.write("(/' Climate diagrams cover',I3,' months')", kMonthsOfYearlyDiagram);
  DataFile& report = run.files.arch(2, AutomaticName{".OUT"});
  Pages pages{run.header};
  page(pages, "CLIMATIC DIAGRAMS", report);

  const Station station = read_station(run, report);
  report.write("(/4X,80('-'))");
  gclima(station).print(report);
  report.write("(/4X,80('-')/)");

  const std::vector<int> years =
      ask_letter(console, "|PLOT  E: Selected years;  <CR> Contiguous span") == 'E'
          ? ask_selected_years(console)
          : ask_contiguous_years(console);
  // All chosen years must be taken into the axes before the first of them is drawn. They then
  // share one scale, and their diagrams can be compared with each other.
  Axes axes;
  for (const int year : years) {
    axes.reach(station.temperature.months_from(year), station.precipitation.months_from(year));
  }
  for (const int year : years) {
    gclima(console, station, axes, year).print(report);
    report.write("(/4X,80('-'))");
  }
}

}  // namespace kez
