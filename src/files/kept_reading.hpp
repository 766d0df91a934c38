#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "files/data_file.hpp"
#include "files/series.hpp"

namespace kez {

/// The series of a file, read once for two passes: the first takes them all, the second one at a
/// time. The second pass shows on the console and in the report all that a new reading from the
/// start would show there: the titles, the doubts and the rest, each where that reading shows it.
///
/// A file in a format whose reader asks the user something is read anew for the second pass.
class KeptReading {
 public:
  explicit KeptReading(DataFile& file) : file_(file) {}
  KeptReading(const KeptReading&) = delete;
  KeptReading& operator=(const KeptReading&) = delete;
  ~KeptReading() = default;

  DataFile& file() const { return file_; }

  /// The first pass: every series from the start of the file, as `datol` delivers them.
  std::span<const Series> read_through();

  /// The next series of the second pass, or straight from the file if there was no first one;
  /// nothing at the end.
  std::optional<Series> next();

 private:
  DataFile& file_;
  bool is_kept_ = false;
  std::vector<Series> series_;
  std::vector<DataFile::Shown> shown_;     ///< all that the first pass showed
  std::vector<std::size_t> shown_before_;  ///< for each series, how much was shown before it
  std::size_t next_series_ = 0;
  std::size_t next_shown_ = 0;
};

}  // namespace kez
