/*
 * Applies the format chosen for a new ring file, which decides the years it can hold and the
 * writer used.
 */
#include "ringwidth/repaired_file.hpp"

#include "files/compact.hpp"
#include "files/measurement.hpp"
#include "shell/prompts.hpp"

namespace kez {

DataFormat ask_measurement_format(Console& console, std::string_view prompt) {
  return ask_choice(console, prompt, {DataFormat::measurement}, DataFormat::compact);
}

YearSpan years_held(DataFormat format) {
  return format == DataFormat::measurement ? kMeasurementYears : kPossibleYears;
}

void write_measurements(Series series, DataFormat format, Output& file) {
  // The series is a copy, so the caller keeps the full title.
  series.title = trimmed(series.identifier());
  if (format == DataFormat::measurement) {
    trrw(series, Precision::hundredths, file);
  } else {
    datw(series, file);
  }
}

}  // namespace kez
