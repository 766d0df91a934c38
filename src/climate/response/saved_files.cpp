/*
 * Writes files that list the months from the earliest to the latest, while the data hold them the
 * other way round. The constructor opens the files and heads that of the coefficients; write then
 * adds the plot data, the coefficients and the series. The inputs, options and data are kept by
 * reference and must outlive the object.
 */
#include "climate/response/saved_files.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "files/compact.hpp"
#include "files/monthly_table.hpp"
#include "shell/report.hpp"

namespace kez::res {

// Reverses the block of months of each climate type on its own and leaves what follows the climate
// variables in place, so these must fill whole blocks. With 3 months, 6 climate variables and 2
// prior years, items 0 to 7 come out as 2 1 0 5 4 3 6 7.
template <class Item>
std::vector<Item> SavedFiles::in_plotting_order(std::vector<Item> items) const {
  const int months = options_.window.months;
  for (int first = 0; first < data_.climate_variables; first += months) {
    std::ranges::reverse(std::span(items).subspan(first, months));
  }
  return items;
}

SavedFiles::SavedFiles(FileSlots& files, const Inputs& inputs, const Options& options,
                       const DataMatrix& data)
    : inputs_(inputs),
      options_(options),
      data_(data),
      estimates_(files.arch(12, AutomaticName{""})),
      coefficients_(files.arch(1, AutomaticName{".COE"})),
      plot_(files.arch(10, AutomaticName{".PLT"})) {
  const int months = options.window.months;
  const int first_month = calendar_month(options.window.earliest());
  coefficients_.write("(6I5)", data.years.first, data.years.last, first_month,
                      (months + first_month) % kMonths - 1, months,
                      data.climate_variables - months);
  const std::vector<Text<5>> labels = in_plotting_order(data.labels);
  for (int first = 0; first < data.climate_variables; first += months) {
    coefficients_.write("(96(3X,A))", std::span(labels).subspan(first, months));
  }
}

void SavedFiles::write(const Response& result, const Text<70>& summary) {
  write_plot_data(result, summary);
  write_coefficients(result.response);
  write_series(result.estimates);
}

void SavedFiles::write_plot_heading(const Format& first_line, Output& file) const {
  file.write(first_line, calendar_month(options_.window.earliest()), options_.window.months,
             options_.prior_years, length(inputs_.climate));
  file.write("(A,T41,A/A)", data_.legend[0].second, data_.legend[1].second, inputs_.title);
}

// Seven values fill a line and the format starts over for the rest, so 10 coefficients take two
// lines; the half-widths begin on a new one.
void SavedFiles::write_plot_values(const Function& function) {
  plot_.write("(29X,7F7.4)", in_plotting_order(function.coefficients));
  plot_.write("(29X,7F7.4)", in_plotting_order(function.half_widths));
}

void SavedFiles::write_plot_data(const Response& result, const Text<70>& summary) {
  // The heading passes through a scratch file so that the line with '#' in column 58 can be picked
  // out; T58 then lays the summary over that mark.
  TextFile response_heading;
  write_plot_heading("(4I5,T50,'1',T58,'#')", response_heading);
  response_heading.rewind();
  for (Text<80> line; read(response_heading, "(A)", line) == ReadOutcome::done;) {
    if (column(line, 58) == '#') {
      plot_.write("(A,T58,A)", line, summary);
    } else {
      plot_.write_line(line);
    }
  }
  write_plot_values(result.response);

  TextFile correlation_heading;
  write_plot_heading("(4I5,T50,'1       Correlation Function')", correlation_heading);
  copy(correlation_heading, plot_);
  write_plot_values(result.correlation);
  plot_.close();
}

void SavedFiles::write_coefficients(const Function& response) {
  const std::vector<float> ordered = in_plotting_order(response.coefficients);
  const int months = options_.window.months;
  coefficients_.write("(96F8.5)", std::span(ordered).first(months));
  if (data_.climate_variables > months) {  // a second climate type, and then the prior growth
    coefficients_.write("(96F8.5)", std::span(ordered).subspan(months));
  }
}

void SavedFiles::write_series(const Estimates& estimates) {
  // Each label has ten characters, so the title begins at the same place in every series.
  const auto save = [&](const std::string& label, std::vector<float> values) {
    const std::string title = label + inputs_.title.str();
    datw({std::string(trimmed(title)), estimates.first_year, std::move(values)}, estimates_);
  };
  // Undoes the standardisation with the last scale, that of the chronology: for mean 1 and
  // deviation 0.2, a value of 0.5 becomes 1.1. Residuals must not pass through it, as a difference
  // takes no mean.
  const auto in_original_units = [scale = data_.scales.back()](std::vector<float> values) {
    for (float& value : values) value = value * scale.deviation + scale.mean;
    return values;
  };
  save("Crn norm: ", estimates.actual);
  save("Est norm: ", estimates.from_climate.values);
  save("Residual: ", estimates.from_climate.residuals);
  save("Crn orig: ", in_original_units(estimates.actual));
  save("Estimate: ", in_original_units(estimates.from_climate.values));
}

}  // namespace kez::res
