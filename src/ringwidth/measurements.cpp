#include "ringwidth/measurements.hpp"

#include <string>

#include "files/coded_values.hpp"
#include "files/measurement.hpp"
#include "files/series_reader.hpp"

namespace kez {
namespace {

constexpr int kMostSeries = 8000;
constexpr float kAbsentRing = -0.006F;

std::string absent_fields_line(int fields, int series) {
  return std::to_string(fields) + (fields == 1 ? " ring" : " rings") + " of -999, in " +
         std::to_string(series) + " series, " + (fields == 1 ? "was" : "were") + " taken as absent";
}

}  // namespace

std::optional<Series> RingSource::next() {
  std::optional<Series> series = datol(file_);
  if (series && taken_ == kMostSeries) {
    file_.warn(formatted("('Only the first',I5,' series of ',A,' are used; the rest are left out')",
                         kMostSeries, file_.name()));
    series.reset();
  }
  if (!series) {
    if (absent_fields_ > 0) {
      file_.warn_once(absent_fields_line(absent_fields_, series_with_absent_fields_));
    }
    return series;
  }
  ++taken_;
  if (const int fields = code_absent_fields(file_, *series); fields > 0) {
    absent_fields_ += fields;
    ++series_with_absent_fields_;
  }
  return series;
}

int code_absent_fields(const DataFile& file, Series& series) {
  if (file.QFMT != DataFormat::measurement) return 0;
  int fields = 0;
  for (float& value : series.values) {
    if (!is_absent_field(value)) continue;
    value = kAbsentRingCode;
    ++fields;
  }
  return fields;
}

void replace_absent_codes(Series& series) {
  for (float& value : series.values) {
    if (value < FEHL) value = kAbsentRing;
  }
}

}  // namespace kez
