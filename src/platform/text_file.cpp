#include "platform/text_file.hpp"

#include <utility>

#include "platform/input_lines.hpp"
#include "platform/interrupt.hpp"

namespace kez {
namespace {

constexpr std::size_t kBytesPerWrite = 1 << 16;

}  // namespace

std::optional<TextFile> TextFile::open(const std::string& name, DiskFile::Access access) {
  TextFile file;
  file.name_ = name;
  file.disk_ = DiskFile::open(name, access);
  if (!file.disk_) return std::nullopt;
  if (access == DiskFile::Access::read) file.rewind();
  return file;
}

std::optional<std::string_view> TextFile::read_line() {
  stop_if_interrupted();
  if (!reading_ || position_ >= text_.size()) return std::nullopt;
  const std::string_view rest = std::string_view(text_).substr(position_);
  const std::string_view line = rest.substr(0, rest.find('\n'));
  position_ = std::min(position_ + line.size() + 1, text_.size());
  return line;
}

void TextFile::rewind() {
  position_ = 0;
  if (reading_) return;
  if (disk_) {
    flush();
    text_ = disk_->contents();
  }
  condition_lines(text_);
  reading_ = true;
}

void TextFile::read_instead(TextFile scratch) {
  scratch.rewind();
  text_ = std::move(scratch.text_);
  reading_ = true;
  position_ = 0;
}

void TextFile::close() {
  if (disk_) {
    // The file stays here until its last bytes are written and it is closed, so that a stop after
    // a write that failed still finds it, and removes it where a stop leaves nothing.
    if (!reading_) flush();
    disk_->close();
    disk_.reset();
  }
  text_.clear();
  position_ = 0;
}

void TextFile::close_and_delete() {
  if (disk_) disk_->close_and_delete();
  disk_.reset();
  close();
}

void TextFile::discard() {
  if (disk_) disk_->discard();
  disk_.reset();
  close();
}

void TextFile::accept(std::string_view records) {
  if (reading_) {
    if (disk_) disk_->clear();
    text_.resize(position_);
    reading_ = false;
  }
  text_ += records;
  if (disk_ && text_.size() >= kBytesPerWrite) flush();
}

void TextFile::flush() {
  // Should the write fail, closing the file must not send the same bytes again.
  std::string bytes = std::exchange(text_, {});
  disk_->append(bytes);
  bytes.clear();
  text_ = std::move(bytes);
}

}  // namespace kez
