#include "files/kept_reading.hpp"

#include <utility>

#include "files/series_reader.hpp"

namespace kez {
namespace {

/// Whether reading a file of this format asks nothing and shows the same each time.
bool reads_alike_each_time(DataFormat format) {
  switch (format) {
    case DataFormat::compact:
    case DataFormat::measurement:
    case DataFormat::index:
    case DataFormat::accurite:
    case DataFormat::value_year:
    case DataFormat::single_column:
    case DataFormat::year_value:
      return true;
    default:  // asks for its format, converts a spreadsheet once, or asks for each series
      return false;
  }
}

}  // namespace

std::span<const Series> KeptReading::read_through() {
  file_.rewind();
  is_kept_ = reads_alike_each_time(file_.QFMT);
  if (!is_kept_) {
    series_ = read_all_series(file_);
    file_.rewind();
    return series_;
  }
  // Until the end of the reading, or a stop within it, what it shows is noted.
  const DataFile::Noting noting(file_, shown_);
  while (auto series = datol(file_)) {
    series_.push_back(std::move(*series));
    shown_before_.push_back(shown_.size());
  }
  return series_;
}

std::optional<Series> KeptReading::next() {
  if (!is_kept_) return datol(file_);
  const bool has_series = next_series_ < series_.size();
  const std::size_t until = has_series ? shown_before_[next_series_] : shown_.size();
  while (next_shown_ < until) file_.show(shown_[next_shown_++]);
  if (!has_series) return std::nullopt;
  return std::move(series_[next_series_++]);
}

}  // namespace kez
