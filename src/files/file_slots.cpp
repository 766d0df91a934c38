/*
 * Keeps the run's files in numbered slots, and settles which name each gets and whether it is
 * created, continued or replaced. The `arch` overloads for new files come down to the one for
 * `NamedFile`, which empties the slot by `vacate`, gets a file from `create` and connects it; an
 * empty answer leads to `Scratch` instead. The identities in `written_` let `create` tell the
 * run's own files from the user's. Doubts are remembered here too, with whether the report holds
 * them.
 */
#include "files/file_slots.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <utility>

#include "files/format_detection.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"

namespace kez {
namespace {

using Access = DiskFile::Access;

constexpr std::string_view kAskExisting = "$  ->  Name of EXISTING file";
constexpr std::string_view kAskNew = "$  ->  Name of NEW file to create";
constexpr std::string_view kReportExtension = ".OUT";
constexpr int kLineSlot = 63;

}  // namespace

DataFile& FileSlots::arch(int slot, ExistingData mode) {
  DataFile& file = arch(slot, ExistingFile{mode.heading});
  if (!file.is_scratch()) {
    console_.write("(/T17,'file ',A)", file.name());
    arform(file);
  }
  return file;
}

DataFile& FileSlots::arch(int slot, ExistingFile mode) {
  DataFile& file = vacate(slot);
  // The slot is already empty while the user is asked, and a name that does not open leads to
  // another question.
  while (true) {
    const std::string name = ask_name_under(mode.heading, kAskExisting);
    if (name.empty()) return arch(slot, Scratch{});
    if (auto opened = TextFile::open(name, Access::read)) {
      file.connect(std::move(*opened), FileStatus::existing, name);
      return file;
    }
    bell(console_);
    console_.write("(' Cannot open file ',A)", name);
  }
}

DataFile& FileSlots::arch(int slot, NewFile mode) {
  const std::string name = ask_name_under(mode.heading, kAskNew);
  if (name.empty()) return arch(slot, Scratch{});
  DataFile& file = arch(slot, NamedFile{name});
  // Must follow the opening, since `connect` has just set the status to `new_file`.
  if (mode.carriage_control) file.QSTAT = FileStatus::new_with_carriage_control;
  return file;
}

DataFile& FileSlots::arch(int slot, NamedFile mode) {
  // Closing comes before `create`, which would otherwise find the slot's own former file in use
  // and could not continue it under the same name.
  DataFile& file = vacate(slot);
  TextFile created = create(slot, std::string(trimmed(mode.name)));
  // Copied first, because `created` is moved from in the next call.
  std::string name = created.name();
  file.connect(std::move(created), FileStatus::new_file, std::move(name));
  return file;
}

DataFile& FileSlots::arch(int slot, AutomaticName mode) {
  const std::string stored = header_.stem().append(trimmed(mode.extension));
  const std::string name = qfill(header_.QSYS == 'U' ? capn(stored) : stored);
  DataFile& file = arch(slot, NamedFile{name});
  // The names differ if the user chose another one in `create`; messages then keep the name that
  // the user gave.
  if (file.name() == name) file.shown_name_ = stored;
  if (caps(mode.extension).find(kReportExtension) != std::string::npos) {
    file.QSTAT = FileStatus::report;
    // Later ".OUT" files get the status too, but the doubts and titles keep going to the first.
    if (report_ == nullptr) report_ = &file;
  }
  return file;
}

DataFile& FileSlots::arch(int slot, Scratch /*mode*/) {
  DataFile& file = vacate(slot);
  file.connect(TextFile(), FileStatus::scratch, "");
  return file;
}

void FileSlots::warn_once(std::string_view doubt) {
  // The flag tells whether the report holds the doubt. An entry that exists keeps its flag, so a
  // doubt said before the report was opened is still false here and is written when met again,
  // without a second line on the console.
  const auto [said, is_new] = said_.try_emplace(std::string(doubt), false);
  if (is_new) console_.write("(' >> ',A)", doubt);
  if (report_ == nullptr) {
    if (is_new) unreported_.push_back(said->first);
    return;
  }
  if (said->second) return;
  report_->write("(' >> ',A)", doubt);
  said->second = true;
}

void FileSlots::report_earlier_doubts() {
  if (report_ == nullptr) return;
  for (const std::string& doubt : unreported_) {
    // A doubt that `warn_once` has written since the report was opened is already true and is
    // skipped.
    bool& is_in_report = said_.find(doubt)->second;
    if (!is_in_report) report_->write("(' >> ',A)", doubt);
    is_in_report = true;
  }
  unreported_.clear();
}

TextFile& FileSlots::wlin(std::string_view text) {
  // Each call empties the same slot, so the line of an earlier call is gone once the next is made.
  TextFile& file = arch(kLineSlot, Scratch{});
  file.write_line(to_largo(text));
  file.rewind();
  return file;
}

void FileSlots::close_all() {
  close_each([](DataFile& file) { file.close(); });
}

void FileSlots::close_all_but_report() {
  close_each([&](DataFile& file) {
    if (&file != report_) file.close();
  });
}

void FileSlots::close_all_at_stop() {
  close_each([](DataFile& file) {
    if (file.is_written_beside() || file.at_stop == AtStop::removed) {
      file.discard();
    } else {
      file.close();
    }
  });
}

template <class Closing>
void FileSlots::close_each(Closing closing) {
  // One file that cannot be completed must not leave the others open: the first `Stop` is kept
  // until every slot has had its turn, and later ones are dropped.
  std::exception_ptr first_failure;
  for (auto& [slot, file] : slots_) {
    try {
      closing(file);
    } catch (const Stop&) {
      if (!first_failure) first_failure = std::current_exception();
    }
  }
  if (first_failure) std::rethrow_exception(first_failure);
}

DataFile& FileSlots::vacate(int slot) {
  // The file is built within the map only if the slot is new. A map never moves its elements,
  // which is why references to a slot, and `report_`, stay valid as others are added.
  DataFile& file = slots_.try_emplace(slot, console_, *this).first->second;
  file.close();
  return file;
}

std::string FileSlots::ask_name(std::string_view prompt) {
  std::string name = qfill(geta(console_, prompt));
  if (name == "/") stop("Exit");
  return name;
}

std::string FileSlots::ask_name_under(std::string_view heading, std::string_view prompt) {
  console_.write("(/1X,A)", heading);
  return ask_name(prompt);
}

/// Creates the file, or whichever the user agrees to in its place. A file that the run wrote is
/// continued.
TextFile FileSlots::create(int slot, std::string name) {
  while (true) {
    // Only a file that this run wrote and no longer has open is continued; for any other name a
    // plain creation is tried first.
    const Access access = was_written(name) && !is_in_use(name) ? Access::append : Access::create;
    if (auto file = TextFile::open(name, access)) return noted_as_written(std::move(*file));
    bell(console_);
    console_.write("(' Cannot open new file ',A,I6)", name, IUB + slot);
    console_.write("(' Overwrite existing file or give new file name')");
    if (!ask_default_yes(console_, "Overwrite existing file?  <Y>/N")) {
      // An empty answer is asked again here, as a scratch file is no longer a choice. The new name
      // then goes through the whole loop from the start.
      do {
        name = ask_name(kAskNew);
      } while (name.empty());
    } else if (is_in_use(name)) {
      console_.write("(' >> File ',A,' is in use in this run and cannot be replaced')", name);
    } else if (auto file = TextFile::open(name, Access::replace)) {
      return noted_as_written(std::move(*file));
    } else if (const std::string reason = std::strerror(errno); FileIdentity::of(name)) {
      // The reason is taken before `FileIdentity::of` runs, as that call may change `errno`. With
      // no file of that name there is nothing to report, and the loop tries to create it again.
      console_.write("(' >> File ',A,' cannot be replaced in its folder: ',A)", name, reason);
    }
  }
}

TextFile FileSlots::noted_as_written(TextFile file) {
  written_.push_back(file.identity().value());
  return file;
}

bool FileSlots::is_in_use(const std::string& name) const {
  return std::ranges::any_of(slots_,
                             [&](const auto& slot) { return slot.second.is_open_as(name); });
}

bool FileSlots::was_written(const std::string& name) const {
  // Compares identities rather than names, so another spelling of the path to the same file is
  // recognised too.
  const std::optional<FileIdentity> file = FileIdentity::of(name);
  return file && std::ranges::find(written_, *file) != written_.end();
}

}  // namespace kez
