#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kez {

/// Which file a name leads to, however it is spelled or linked.
struct FileIdentity {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  bool operator==(const FileIdentity&) const = default;

  /// Nothing when the name leads to no ordinary file.
  static std::optional<FileIdentity> of(const std::string& name);
};

/// A file that the operating system has open. Any operation that fails after the opening stops the
/// run with the file's name and the reason.
///
/// A file that is to take the place of an existing ordinary file, in whole or by continuing it, is
/// written beside it and takes its place at `close`; until then, and at `discard`, the existing
/// file stays as it was.
class DiskFile {
 public:
  enum class Access {
    read,     ///< an existing ordinary file: no folder, pipe or device
    create,   ///< a file that must not exist yet
    replace,  ///< a file in place of one that may exist; a pipe or a device is written as it is
    append,   ///< an existing ordinary file, whose lines come before what is written
  };

  /// Nothing when the file cannot be opened in this way; `errno` then says why.
  static std::optional<DiskFile> open(const std::string& name, Access access);

  DiskFile(DiskFile&& other) noexcept;
  DiskFile& operator=(DiskFile&& other) noexcept;
  /// Leaves nothing of a file written beside another that has not taken its place.
  ~DiskFile();

  /// Whether `name` leads to this very file, or to the file whose place it is to take.
  bool is_named(const std::string& name) const;

  /// Whether the file is written beside the one whose place it takes when it is closed.
  bool is_written_beside() const { return !beside_.empty(); }

  FileIdentity identity() const { return identity_; }
  std::string contents() const;
  void append(std::string_view bytes) const;
  void clear() const;

  /// Completes the file: one written beside another now takes its place.
  void close();

  /// Completes the file and removes it, with the file whose place it took.
  void close_and_delete();

  /// Leaves nothing of what was written: a file whose place this one was to take stays as it was.
  void discard();

 private:
  DiskFile(std::string name, int descriptor);

  static std::optional<DiskFile> open_beside(const std::string& name, Access access);
  bool is_ordinary() const;
  void remove_beside();
  [[noreturn]] void fail_to(std::string_view action) const;

  std::string name_;
  int descriptor_;
  FileIdentity identity_;  ///< as it was opened, so that it is known after a close that failed
  bool is_new_ = false;    ///< whether the run made it, so that it may remove it
  std::string beside_;  ///< the name that it is written under, beside `place_`; empty if in place
  std::string place_;   ///< the file whose place it takes, with every link followed
};

}  // namespace kez
