/*
 * Sends what a data file shows to the console, the report or the run's memory of doubts, and
 * refits the same object for each file opened in its slot. Messages enter by `route`, which notes
 * them while a `Noting` lives and then calls `show`; a replay calls `show` directly, so it is not
 * noted again. `connect` forgets what was learned of the former file.
 */
#include "files/data_file.hpp"

#include <utility>

#include "files/file_slots.hpp"
#include "files/reader_memos.hpp"

namespace kez {

DataFile::DataFile(Console& console, FileSlots& slots)
    : console_(console), slots_(slots), memos_(std::make_unique<ReaderMemos>()) {}

// Defined here, where `ReaderMemos` is complete, because the `unique_ptr` needs the whole type to
// delete it.
DataFile::~DataFile() = default;

ReaderMemos& memos_of(DataFile& file) {
  return *file.memos_;
}

void DataFile::show(const Shown& shown) const {
  switch (shown.kind) {
    case Shown::Kind::lines:
      console_.write_line(shown.text);
      break;
    case Shown::Kind::title:
      if (slots_.IUPR() != nullptr && slots_.echoes_titles) {
        slots_.IUPR()->write("(/' Title of data: ',A)", shown.text);
      }
      break;
    case Shown::Kind::doubt:
      console_.write("(' >> ',A)", shown.text);
      if (slots_.IUPR() != nullptr) slots_.IUPR()->write("(' >> ',A)", shown.text);
      break;
    case Shown::Kind::doubt_once:
      slots_.warn_once(shown.text);
      break;
  }
}

void DataFile::route(const Shown& shown) const {
  if (notes_ != nullptr) notes_->push_back(shown);
  show(shown);
}

void DataFile::connect(TextFile file, FileStatus status, std::string shown_name) {
  TextFile::operator=(std::move(file));
  QSTAT = status;
  QFMT = DataFormat::unsettled;
  converted = false;
  at_stop = AtStop::kept;
  *memos_ = {};
  shown_name_ = std::move(shown_name);
  warned_of_overflow_ = false;
}

void DataFile::note_overflow() {
  if (QSTAT == FileStatus::report || is_scratch() || warned_of_overflow_) return;
  // The name is part of the text, so that files of different names each get their warning although
  // `warn_once` says a text once per run.
  warn_once("Numbers too wide for their fields are written as asterisks in " + shown_name_);
  warned_of_overflow_ = true;
}

}  // namespace kez
