#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "files/data_file.hpp"

// What the readers of a file remember from one series to the next. Only the readers include this;
// opening the file forgets it all, and each memo says at which line it holds, so that a reading
// from the start after a rewind finds it again where it belongs.

namespace kez {

struct ReaderMemos {
  /// What a series of the formats without identifiers, divided before the line at `position`,
  /// hands on to the series that begins there: its title, and the first year when that line gives
  /// none.
  struct HandedOn {
    std::size_t position = 0;
    std::string title;
    std::optional<int> first_year;
  };
  std::optional<HandedOn> handed_on;

  /// The unit of the Measurement lines from `from` to the line at `to`, which holds their end
  /// marker (or the end of the file), as the reader found it when those lines divided a series.
  struct UnitAhead {
    std::size_t from = 0;
    std::size_t to = 0;
    bool thousandths = false;
  };
  std::optional<UnitAhead> unit_ahead;

  /// Where the first line of each kind begins, which the reader names once for the whole file:
  /// the line of a series with blank fields that are read as 0, the line with a width beyond its
  /// tenth field, and the line whose identifier holds letters of two bytes.
  std::optional<std::size_t> first_line_with_blank_fields;
  std::optional<std::size_t> first_line_with_width_beyond;
  std::optional<std::size_t> first_two_byte_line;
};

/// The memos of `file`.
ReaderMemos& memos_of(DataFile& file);

/// Whether the line that begins at `position` is the first of its kind in the file, which is to be
/// named; the first time a reading meets one, it becomes that line.
inline bool is_first_of_its_kind(std::optional<std::size_t>& first, std::size_t position) {
  if (!first) first = position;
  return *first == position;
}

}  // namespace kez
