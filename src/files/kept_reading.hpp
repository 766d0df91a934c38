#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
  friend class DataFile;

  /// Something that the reading showed, in the order shown.
  struct Shown {
    enum class Kind {
      records,     ///< console records, as `Console::show_again` takes them
      title,       ///< a title line for the report
      doubt,       ///< a doubt for the report, after its console records
      doubt_once,  ///< a doubt told with `warn_once`
      series,      ///< the delivery of the next series
    };
    Kind kind;
    std::string text;
  };

  void note(Shown::Kind kind, std::string_view text);
  void warn_once(std::string_view doubt, FileSlots& slots);
  void show_again(const Shown& shown) const;

  DataFile& file_;
  bool is_kept_ = false;
  bool hears_console_ = false;
  std::vector<Series> series_;
  std::vector<Shown> shown_;
  std::size_t next_series_ = 0;
  std::size_t next_shown_ = 0;
};

}  // namespace kez
