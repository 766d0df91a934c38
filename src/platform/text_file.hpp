#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/disk_file.hpp"
#include "platform/format_reader.hpp"
#include "platform/output.hpp"

namespace kez {

/// A file of lines, read with `read_line`, `read` or `read_list` and written with `write`.
///
/// Lines are read as `condition_lines` leaves them. What was written can be read after a `rewind`;
/// writing after that ends the file at the line reached. A file on disk is complete only after
/// `close`, and a write that fails stops the run. One that is to take the place of an existing
/// file takes it then, and not before (`DiskFile`).
class TextFile : public Output, public LineSource {
 public:
  /// An empty scratch file. It lives in memory.
  TextFile() = default;

  /// Nothing when the file cannot be opened in this way; `errno` then says why.
  static std::optional<TextFile> open(const std::string& name, DiskFile::Access access);

  /// The name that it was opened by; empty for a scratch file.
  const std::string& name() const { return name_; }
  bool is_scratch() const { return name_.empty(); }

  /// Whether this file is open and `name` leads to it, or to the file whose place it is to take.
  bool is_open_as(const std::string& name) const { return disk_ && disk_->is_named(name); }

  /// Whether this file is open to take the place of an existing one when it is closed.
  bool is_written_beside() const { return disk_ && disk_->is_written_beside(); }

  /// Which file it is; nothing for a scratch file or a closed one.
  std::optional<FileIdentity> identity() const {
    return disk_ ? std::optional(disk_->identity()) : std::nullopt;
  }

  /// The line stays valid until the file is written to or closed.
  std::optional<std::string_view> read_line() override;

  void rewind();

  /// Where the next line is read from, to come back to with `seek`.
  std::size_t position() const { return position_; }
  void seek(std::size_t position) { position_ = position; }

  /// From now on this file reads as `scratch` does, from its first line. The disk is not touched.
  void read_instead(TextFile scratch);

  /// A closed file has no lines, and closing it again does nothing.
  void close();
  /// Closes the file and removes it, with any file whose place it took in closing.
  void close_and_delete();
  /// Closes the file and leaves nothing of what was written: a file whose place it was to take
  /// stays as it was. An existing file that was opened to be read stays too.
  void discard();

 private:
  void accept(std::string_view records) override;
  void flush();

  std::string name_;
  std::optional<DiskFile> disk_;
  bool reading_ = false;
  std::string text_;  ///< while reading, the whole file; while writing, what is not on disk yet
  std::size_t position_ = 0;
};

}  // namespace kez
