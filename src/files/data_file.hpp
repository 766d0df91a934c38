#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.hpp"
#include "platform/format_writer.hpp"
#include "platform/text_file.hpp"

namespace kez {

class FileSlots;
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

/// What a stop leaves of a new file that its program has not closed.
enum class AtStop : char {
  kept,     ///< what was written
  removed,  ///< nothing
};

/// The file in a slot: its lines, what is known of them, and the way to the user for whoever
/// reads them. A reader shows what it finds through the file, not through the console itself, so
/// that a reading can be noted and shown again (`KeptReading`).
class DataFile final : public TextFile {
 public:
  DataFile(Console& console, FileSlots& slots);
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;
  ~DataFile() override;

  FileStatus QSTAT = FileStatus::never_opened;  ///< how the file was opened
  DataFormat QFMT = DataFormat::unsettled;      ///< the format of its data

  /// Whether a spreadsheet has been converted, so that the file now reads as Compact series.
  bool converted = false;

  /// What a stop before its program closes it leaves of this new file. A file that is to take the
  /// place of an existing one leaves nothing at a stop in any case, and the existing file stays.
  AtStop at_stop = AtStop::kept;

  /// The name for messages: an automatic one as job, program and extension are stored.
  const std::string& shown_name() const { return shown_name_; }

  /// The console, for questions and for what a program shows of its own.
  Console& console() const { return console_; }

  /// Something that the file showed.
  struct Shown {
    enum class Kind {
      lines,       ///< whole lines on the console
      title,       ///< a title line for the report
      doubt,       ///< a doubt, as `warn` says it
      doubt_once,  ///< a doubt, as `warn_once` says it
    };
    Kind kind;
    std::string text;
  };

  /// Shows whole lines on the console, laid out by `format`.
  template <class... Items>
  void show_on_console(const Format& format, const Items&... items) const {
    route({Shown::Kind::lines, formatted(format, items...)});
  }

  /// Repeats a title line of this file in the report, if there is one that takes titles.
  void echo_title(std::string_view line) const { route({Shown::Kind::title, std::string(line)}); }

  /// Shows " >> " and a doubt about the data, on the console and in the report if there is one.
  void warn(std::string_view doubt) const { route({Shown::Kind::doubt, std::string(doubt)}); }

  /// The same, unless the run has said this doubt already, of this file or any other.
  void warn_once(std::string_view doubt) const {
    route({Shown::Kind::doubt_once, std::string(doubt)});
  }

  /// Shows once more what the file showed, as it showed it then, without noting it.
  void show(const Shown& shown) const;

  /// While one lives, all that the file shows is noted in `notes` too, in the order shown.
  class Noting {
   public:
    Noting(DataFile& file, std::vector<Shown>& notes) : file_(file) { file_.notes_ = &notes; }
    Noting(const Noting&) = delete;
    Noting& operator=(const Noting&) = delete;
    ~Noting() { file_.notes_ = nullptr; }

   private:
    DataFile& file_;
  };

 private:
  friend class FileSlots;
  friend ReaderMemos& memos_of(DataFile& file);

  /// All that the file shows passes here: it is noted while a `Noting` lives, and shown.
  void route(const Shown& shown) const;
  void connect(TextFile file, FileStatus status, std::string shown_name);
  void note_overflow() override;

  Console& console_;
  FileSlots& slots_;  ///< the run's, which remembers what was said
  std::string shown_name_;
  bool warned_of_overflow_ = false;
  std::vector<Shown>* notes_ = nullptr;  ///< those of the `Noting` that lives, if one does
  std::unique_ptr<ReaderMemos> memos_;   ///< the readers' own, forgotten when the file is opened
};

}  // namespace kez
