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
/// `close`, and a write that fails stops the run.
class TextFile : public Output, public LineSource {
 public:
  /// An empty scratch file. It lives in memory.
  TextFile() = default;

  /// Nothing when the file cannot be opened in this way.
  static std::optional<TextFile> open(const std::string& name, DiskFile::Access access);

  /// The name that it was opened by; empty for a scratch file.
  const std::string& name() const { return name_; }
  bool is_scratch() const { return name_.empty(); }

  /// Whether this file is open and `name` leads to it.
  bool is_open_as(const std::string& name) const { return disk_ && disk_->is_named(name); }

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
  void close_and_delete();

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
