#include "files/data_file.hpp"

#include <utility>

#include "files/file_slots.hpp"
#include "files/kept_reading.hpp"
#include "files/reader_memos.hpp"

namespace kez {

DataFile::DataFile(Console& console, FileSlots& slots)
    : console_(console), slots_(slots), memos_(std::make_unique<ReaderMemos>()) {}

DataFile::~DataFile() = default;

ReaderMemos& memos_of(DataFile& file) {
  return *file.memos_;
}

void DataFile::echo_title(std::string_view line) const {
  if (keeper_ != nullptr) keeper_->note(KeptReading::Shown::Kind::title, line);
  if (slots_.IUPR() != nullptr && slots_.echoes_titles) {
    slots_.IUPR()->write("(/' Title of data: ',A)", line);
  }
}

void DataFile::warn(std::string_view doubt) const {
  console_.write("(' >> ',A)", doubt);
  if (keeper_ != nullptr) keeper_->note(KeptReading::Shown::Kind::doubt, doubt);
  report_doubt(doubt);
}

void DataFile::warn_once(std::string_view doubt) const {
  if (keeper_ != nullptr) {
    keeper_->warn_once(doubt, slots_);
  } else {
    slots_.warn_once(doubt);
  }
}

void DataFile::report_doubt(std::string_view doubt) const {
  if (slots_.IUPR() != nullptr) slots_.IUPR()->write("(' >> ',A)", doubt);
}

void DataFile::connect(TextFile file, FileStatus status, std::string shown_name) {
  TextFile::operator=(std::move(file));
  QSTAT = status;
  QFMT = DataFormat::unsettled;
  converted = false;
  *memos_ = {};
  shown_name_ = std::move(shown_name);
  warned_of_overflow_ = false;
}

void DataFile::note_overflow() {
  if (QSTAT == FileStatus::report || is_scratch() || warned_of_overflow_) return;
  warn_once("Numbers too wide for their fields are written as asterisks in " + shown_name_);
  warned_of_overflow_ = true;
}

}  // namespace kez
