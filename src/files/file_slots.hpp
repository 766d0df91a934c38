#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "files/data_file.hpp"
#include "platform/record_file.hpp"
#include "shell/header.hpp"

namespace kez {

// The ways to find a file. The first three ask for its name under a heading; an empty answer gives
// an empty scratch file, which `is_scratch` tells.

/// An existing data file; its format is settled at once.
struct ExistingData {
  std::string_view heading;
};

/// An existing file of any other kind.
struct ExistingFile {
  std::string_view heading;
};

/// A new file.
struct NewFile {
  std::string_view heading;
  bool carriage_control = false;  ///< whether its lines will have one in column 1
};

/// A new file of exactly this name.
struct NamedFile {
  std::string_view name;
};

/// A new file named by job, program and this extension. The first ".OUT" file is the report.
struct AutomaticName {
  std::string_view extension;
};

/// A scratch file. One that needs no slot is simply a `TextFile`.
struct Scratch {};

/// A direct-access scratch file.
struct DirectScratch {
  int words_per_record;
};

/// The files of a run, in slots numbered from 1.
///
/// `arch` closes what a slot held and opens a file in it, asking until that succeeds. The reference
/// that it returns lasts for the run, and always leads to the slot's current file. An existing file
/// is replaced only with the user's consent, never while the run has it open, and only by a new
/// file that is complete: closed by its program, or by the end of a run that was not stopped. A new
/// file that the run opens again under the name of one that it wrote and closed continues that
/// one, on the same terms, without a question: one run replaces nothing that it wrote.
class FileSlots {
 public:
  /// The unit of slot k, as messages show it, is `IUB` + k.
  static constexpr int IUB = 10;

  FileSlots(Console& console, const Header& header) : console_(console), header_(header) {}
  FileSlots(const FileSlots&) = delete;
  FileSlots& operator=(const FileSlots&) = delete;

  DataFile& arch(int slot, ExistingData mode);
  DataFile& arch(int slot, ExistingFile mode);
  DataFile& arch(int slot, NewFile mode);
  DataFile& arch(int slot, NamedFile mode);
  DataFile& arch(int slot, AutomaticName mode);
  DataFile& arch(int slot, Scratch mode);
  static RecordFile arch(DirectScratch mode) { return RecordFile(mode.words_per_record); }

  /// A scratch file that holds `text` as its only line, ready to be read.
  TextFile& wlin(std::string_view text);

  /// The report; null until one is opened.
  DataFile* IUPR() const { return report_; }

  /// Shows " >> " and a doubt, on the console and in the report if there is one, the first time
  /// that the run meets it. A file that is read twice thus warns once; a doubt met before the
  /// report was opened goes into it when the run meets it again.
  void warn_once(std::string_view doubt);

  /// Writes at the end of the report the doubts that the run met before the report was opened and
  /// not since, so that the report holds them all.
  void report_earlier_doubts();

  /// Whether the readers repeat the title lines of data files in the report.
  bool echoes_titles = true;

  /// Closes every file, complete. If one could not be completed, stops the run after closing the
  /// others.
  void close_all();

  /// The same for every file but the report, which stays open: what a program wrote is complete
  /// when its entry routine returns, whatever becomes of the report after it.
  void close_all_but_report();

  /// Closes every file that a stop found open. A new file leaves nothing where it was to take the
  /// place of an existing file, which stays as it was, or where its `at_stop` says so; every
  /// other file keeps what was written. Stops the run as `close_all` does.
  void close_all_at_stop();

 private:
  DataFile& vacate(int slot);
  std::string ask_name(std::string_view prompt);
  std::string ask_name_under(std::string_view heading, std::string_view prompt);
  TextFile create(int slot, std::string name);
  TextFile noted_as_written(TextFile file);
  bool is_in_use(const std::string& name) const;
  bool was_written(const std::string& name) const;
  template <class Closing>
  void close_each(Closing closing);

  Console& console_;
  const Header& header_;
  std::map<int, DataFile> slots_;
  DataFile* report_ = nullptr;
  std::map<std::string, bool, std::less<>> said_;  ///< whether the report holds it
  std::vector<std::string> unreported_;            ///< said before there was a report
  std::vector<FileIdentity> written_;              ///< the new files that the run made
};

}  // namespace kez
