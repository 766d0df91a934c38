#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kez {

/// A file that the operating system has open. Any operation that fails after the opening stops the
/// run with the file's name and the reason.
class DiskFile {
 public:
  enum class Access {
    read,     ///< an existing ordinary file: no folder, pipe or device
    create,   ///< a file that must not exist yet
    replace,  ///< a file that is emptied if it exists
  };

  /// Nothing when the file cannot be opened in this way.
  static std::optional<DiskFile> open(const std::string& name, Access access);

  DiskFile(DiskFile&& other) noexcept;
  DiskFile& operator=(DiskFile&& other) noexcept;
  ~DiskFile();

  /// Whether `name` leads to this very file, however it is spelled or linked.
  bool is_named(const std::string& name) const;

  std::string contents() const;
  void append(std::string_view bytes) const;
  void clear() const;
  void close();
  void close_and_delete();

 private:
  DiskFile(std::string name, int descriptor) : name_(std::move(name)), descriptor_(descriptor) {}

  bool is_ordinary() const;
  [[noreturn]] void fail_to(std::string_view action) const;

  std::string name_;
  int descriptor_;
};

}  // namespace kez
