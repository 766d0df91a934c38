#include "ringwidth/measurements.hpp"

#include <string>

#include "files/coded_values.hpp"
#include "files/measurement.hpp"
#include "files/series_reader.hpp"

namespace kez {
namespace {

constexpr int kMostSeries = 8000;
constexpr float kAbsentRing = -0.006F;

}  // namespace

void AbsentFields::add(int fields) {
  if (fields == 0) return;
  fields_ += fields;
  ++series_;
}

void AbsentFields::say(const DataFile& file) const {
  if (fields_ == 0) return;
  file.warn_once(std::to_string(fields_) + (fields_ == 1 ? " ring" : " rings") + " of -999, in " +
                 std::to_string(series_) + " series, " + (fields_ == 1 ? "was" : "were") +
                 " taken as absent");
}

std::optional<Series> RingSource::next() {
  std::optional<Series> series = reading_ != nullptr ? reading_->next() : datol(file_);
  if (series && taken_ == kMostSeries) {
    file_.warn(formatted("('Only the first',I5,' series of ',A,' are used; the rest are left out')",
                         kMostSeries, file_.name()));
    series.reset();
  }
  if (!series) return series;
  ++taken_;
  absent_.add(code_absent_fields(file_, *series));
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
