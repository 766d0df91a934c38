#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.hpp"
#include "platform/text_file.hpp"

namespace kez {

class FileSlots;
class KeptReading;
struct ReaderMemos;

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

/// The file in a slot: its lines, what is known of them, and the way to the user for whoever
/// reads them.
class DataFile final : public TextFile {
 public:
  DataFile(Console& console, FileSlots& slots);
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;
  ~DataFile() override;

  FileStatus QSTAT = FileStatus::never_opened;
  DataFormat QFMT = DataFormat::unsettled;

  /// Whether a spreadsheet has been converted, so that the file now reads as Compact series.
  bool converted = false;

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
  friend ReaderMemos& memos_of(DataFile& file);

  void report_doubt(std::string_view doubt) const;
  void connect(TextFile file, FileStatus status, std::string shown_name);
  void note_overflow() override;

  Console& console_;
  FileSlots& slots_;  ///< the run's, which remembers what was said
  std::string shown_name_;
  bool warned_of_overflow_ = false;
  KeptReading* keeper_ = nullptr;       ///< notes what is shown while a reading is kept
  std::unique_ptr<ReaderMemos> memos_;  ///< the readers' own, forgotten when the file is opened
};

}  // namespace kez
