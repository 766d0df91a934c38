#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.hpp"
#include "platform/text_file.hpp"

namespace kez {

class FileSlots;
class KeptReading;

/// The formats of data files, by their letters in the format menu.
enum class DataFormat : char {
  unsettled = ' ',
  compact = 'C',
  measurement = 'M',
  index = 'I',
  accurite = 'A',
  monthly = 'T',
  spreadsheet = 'S',
  single_column = '1',
  year_value = '2',
  value_year = 'V',
  user = 'X',
  not_data = '-',
};

/// How the file in a slot was opened.
enum class FileStatus : char {
  never_opened = ' ',
  report = 'O',
  new_file = 'L',
  new_with_carriage_control = 'F',
  existing = 'R',
  scratch = 'S',
};

/// What a stop leaves of a new file that its program has not closed.
enum class AtStop : char {
  kept,     ///< what was written
  removed,  ///< nothing
};

/// The file in a slot: its lines, what is known of them, and the way to the user for whoever
/// reads them.
class DataFile final : public TextFile {
 public:
  DataFile(Console& console, FileSlots& slots) : console_(console), slots_(slots) {}

  FileStatus QSTAT = FileStatus::never_opened;
  DataFormat QFMT = DataFormat::unsettled;

  /// Whether a spreadsheet has been converted, so that the file now reads as Compact series.
  bool converted = false;

  /// What a stop before its program closes it leaves of this new file. A file that is to take the
  /// place of an existing one leaves nothing at a stop in any case, and the existing file stays.
  AtStop at_stop = AtStop::kept;

  /// The title that a series divided at a break in its years hands on to the series that begins
  /// at `position` with the rest of its lines.
  struct HandedTitle {
    std::size_t position = 0;
    std::string title;
  };
  std::optional<HandedTitle> handed_title;

  /// The unit of the Measurement lines from `from` to the line at `to`, which holds their end
  /// marker (or the end of the file), as the reader found it when those lines divided a series.
  struct UnitAhead {
    std::size_t from = 0;
    std::size_t to = 0;
    bool thousandths = false;
  };
  std::optional<UnitAhead> unit_ahead;

  /// The name for messages: an automatic one as job, program and extension are stored.
  const std::string& shown_name() const { return shown_name_; }

  Console& console() const { return console_; }

  /// Repeats a title line of this file in the report, if there is one that takes titles.
  void echo_title(std::string_view line) const;

  /// Shows " >> " and a doubt about the data, on the console and in the report if there is one.
  void warn(std::string_view doubt) const;

  /// The same, unless the run has said this doubt already, of this file or any other.
  void warn_once(std::string_view doubt) const;

 private:
  friend class FileSlots;
  friend class KeptReading;

  void report_doubt(std::string_view doubt) const;
  void connect(TextFile file, FileStatus status, std::string shown_name);
  void note_overflow() override;

  Console& console_;
  FileSlots& slots_;  ///< the run's, which remembers what was said
  std::string shown_name_;
  bool warned_of_overflow_ = false;
  KeptReading* keeper_ = nullptr;  ///< notes what is shown while a reading is kept
};

}  // namespace kez
