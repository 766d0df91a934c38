#include "ringwidth/measurements.hpp"

#include "files/series_reader.hpp"

namespace kez {
namespace {

constexpr int kMostSeries = 8000;
constexpr float kAbsentRing = -0.006F;

}  // namespace

std::optional<Series> next_series(DataFile& file, int taken) {
  std::optional<Series> series = datol(file);
  if (!series || taken < kMostSeries) return series;
  file.warn(formatted("('Only the first',I5,' series of ',A,' are used; the rest are left out')",
                      kMostSeries, file.name()));
  return std::nullopt;
}

void replace_absent_codes(Series& series) {
  for (float& value : series.values) {
    if (value < FEHL) value = kAbsentRing;
  }
}

}  // namespace kez
