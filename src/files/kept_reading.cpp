#include "files/kept_reading.hpp"

#include <utility>

#include "files/file_slots.hpp"
#include "files/series_reader.hpp"

namespace kez {
namespace {

/// Whether reading a file of this format asks nothing and shows the same each time.
bool reads_alike_each_time(DataFormat format) {
  switch (format) {
    case DataFormat::compact:
    case DataFormat::measurement:
    case DataFormat::index:
    case DataFormat::accurite:
    case DataFormat::value_year:
    case DataFormat::single_column:
    case DataFormat::year_value:
      return true;
    default:  // asks for its format, converts a spreadsheet once, or asks for each series
      return false;
  }
}

}  // namespace

std::span<const Series> KeptReading::read_through() {
  file_.rewind();
  is_kept_ = reads_alike_each_time(file_.QFMT);
  if (!is_kept_) {
    series_ = read_all_series(file_);
    file_.rewind();
    return series_;
  }
  // Until the end of the reading, or a stop within it, what it shows is noted.
  struct Listening {
    explicit Listening(KeptReading& kept) : file(kept.file_) {
      file.console().copy_records([&kept](std::string_view records) {
        if (kept.hears_console_) kept.note(Shown::Kind::records, records);
      });
      file.keeper_ = &kept;
      kept.hears_console_ = true;
    }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    ~Listening() {
      file.console().copy_records(nullptr);
      file.keeper_ = nullptr;
    }
    DataFile& file;
  };
  const Listening listening(*this);
  while (auto series = datol(file_)) {
    series_.push_back(std::move(*series));
    note(Shown::Kind::series, {});
  }
  return series_;
}

std::optional<Series> KeptReading::next() {
  if (!is_kept_) return datol(file_);
  while (next_shown_ < shown_.size()) {
    const Shown& shown = shown_[next_shown_++];
    if (shown.kind == Shown::Kind::series) return std::move(series_[next_series_++]);
    show_again(shown);
  }
  return std::nullopt;
}

void KeptReading::note(Shown::Kind kind, std::string_view text) {
  shown_.push_back({kind, std::string(text)});
}

void KeptReading::warn_once(std::string_view doubt, FileSlots& slots) {
  note(Shown::Kind::doubt_once, doubt);
  hears_console_ = false;  // a second reading would not show it on the console again
  slots.warn_once(doubt);
  hears_console_ = true;
}

void KeptReading::show_again(const Shown& shown) const {
  switch (shown.kind) {
    case Shown::Kind::records:
      file_.console().show_again(shown.text);
      break;
    case Shown::Kind::title:
      file_.echo_title(shown.text);
      break;
    case Shown::Kind::doubt:
      file_.report_doubt(shown.text);
      break;
    case Shown::Kind::doubt_once:
      file_.warn_once(shown.text);
      break;
    case Shown::Kind::series:
      break;
  }
}

}  // namespace kez
