/*
 * Opens, reads and writes files through POSIX descriptors, so that an existing ordinary file gives
 * way only to a completed one. `open` hands a `replace` or `append` of such a file to
 * `open_beside`, which makes a temporary file in the same folder, and `close` renames that over
 * the old one. While `beside_` is not empty there is a temporary file to rename or remove, and
 * `close`, `discard` and the destructor all go by it.
 */
#include "platform/disk_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/stop.hpp"

namespace kez {
namespace {

constexpr int kClosed = -1;

int open_flags(DiskFile::Access access) {
  if (access == DiskFile::Access::read) return O_RDONLY;
  // `open` turns `append` away before this point, so only `create` and `replace` remain. O_EXCL
  // makes the opening fail when the name already exists.
  return O_RDWR | O_CREAT | (access == DiskFile::Access::create ? O_EXCL : O_TRUNC);
}

struct stat status_of(int descriptor) {
  struct stat status {};
  ::fstat(descriptor, &status);
  return status;
}

FileIdentity identity_in(const struct stat& status) {
  return {static_cast<unsigned long long>(status.st_dev),
          static_cast<unsigned long long>(status.st_ino)};
}

/// The name of an existing file with every link followed; empty when there is none.
std::string followed(const std::string& name) {
  // With a null buffer `realpath` allocates its result, which has to go back through `free`.
  const std::unique_ptr<char, decltype(&std::free)> path(::realpath(name.c_str(), nullptr),
                                                         &std::free);
  return path ? std::string(path.get()) : std::string();
}

}  // namespace

std::optional<FileIdentity> FileIdentity::of(const std::string& name) {
  struct stat status {};
  if (::stat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return identity_in(status);
}

std::optional<DiskFile> DiskFile::open(const std::string& name, Access access) {
  const bool takes_a_place = access == Access::replace || access == Access::append;
  // A `replace` of a name that leads to no ordinary file goes on below and is written in place.
  if (takes_a_place && FileIdentity::of(name)) return open_beside(name, access);
  if (access == Access::append) return std::nullopt;
  // Without O_NONBLOCK, a named pipe would keep the run waiting for its other end.
  const int descriptor = ::open(name.c_str(), open_flags(access) | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor == kClosed) return std::nullopt;
  DiskFile file(name, descriptor);
  // `file` owns the descriptor by now, so turning a folder or a pipe away also closes it.
  if (access == Access::read && !file.is_ordinary()) return std::nullopt;
  file.is_new_ = access != Access::read;
  return file;
}

/// Opens a file beside an existing one that it is to take the place of. It gets the existing
/// file's permissions, and for `append` its bytes. Nothing when the existing file could not be
/// written to, or no file can be made beside it.
std::optional<DiskFile> DiskFile::open_beside(const std::string& name, Access access) {
  // Working from the followed path keeps a symbolic link intact, since the rename then hits its
  // target, and keeps both files in one folder, as `rename` cannot cross file systems.
  const std::string place = followed(name);
  struct stat existing {};
  // A rename asks for write permission on the folder only, so a read-only file has to be refused
  // here.
  if (place.empty() || ::access(place.c_str(), W_OK) != 0 ||
      ::stat(place.c_str(), &existing) != 0) {
    return std::nullopt;
  }
  std::string beside = place + ".new-XXXXXX";
  const int descriptor = ::mkostemp(beside.data(), O_CLOEXEC);
  if (descriptor == kClosed) return std::nullopt;
  DiskFile file(name, descriptor);
  file.is_new_ = true;
  file.beside_ = std::move(beside);
  file.place_ = place;
  ::fchmod(descriptor, existing.st_mode & 07777);
  if (access == Access::append) {
    // The copy leaves the write position behind the old bytes, where later `append` calls
    // continue.
    const std::optional<DiskFile> original = open(place, Access::read);
    if (!original) return std::nullopt;
    file.append(original->contents());
  }
  return file;
}

// The source gives up its descriptor and its temporary name, so its destructor neither closes nor
// unlinks what now belongs here. `exchange` is used because a moved-from string need not be empty.
DiskFile::DiskFile(DiskFile&& other) noexcept
    : name_(std::move(other.name_)),
      descriptor_(std::exchange(other.descriptor_, kClosed)),
      identity_(other.identity_),
      is_new_(other.is_new_),
      beside_(std::exchange(other.beside_, {})),
      place_(std::exchange(other.place_, {})) {}

// The file held until now passes to `other`, whose destructor closes it.
DiskFile& DiskFile::operator=(DiskFile&& other) noexcept {
  std::swap(name_, other.name_);
  std::swap(descriptor_, other.descriptor_);
  std::swap(identity_, other.identity_);
  std::swap(is_new_, other.is_new_);
  std::swap(beside_, other.beside_);
  std::swap(place_, other.place_);
  return *this;
}

DiskFile::~DiskFile() {
  if (descriptor_ != kClosed) ::close(descriptor_);
  remove_beside();
}

bool DiskFile::is_named(const std::string& name) const {
  const std::optional<FileIdentity> other = FileIdentity::of(name);
  if (!other) return false;
  // The second test matters only before `close`. A rename keeps the inode, so afterwards
  // `identity_` itself matches the file found under the name.
  return *other == identity_ || (is_written_beside() && FileIdentity::of(place_) == other);
}

DiskFile::DiskFile(std::string name, int descriptor)
    : name_(std::move(name)),
      descriptor_(descriptor),
      identity_(identity_in(status_of(descriptor))) {}

// Reads from the start with `pread`, which leaves the write position alone. The size is taken
// once; if the file shrinks meanwhile, the result is cut to what was read.
std::string DiskFile::contents() const {
  std::string bytes(status_of(descriptor_).st_size, '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const auto count = ::pread(descriptor_, &bytes[done], bytes.size() - done, done);
    if (count < 0) fail_to("read");
    if (count == 0) break;
    done += count;
  }
  bytes.resize(done);
  return bytes;
}

void DiskFile::append(std::string_view bytes) const {
  // `write` may take fewer bytes than offered: if 3 of 10 go out, the next round offers the other
  // 7.
  while (!bytes.empty()) {
    const auto count = ::write(descriptor_, bytes.data(), bytes.size());
    if (count < 0) fail_to("write");
    bytes.remove_prefix(count);
  }
}

void DiskFile::clear() const {
  if (!is_ordinary()) return;
  // Truncating does not move the write position; without the seek, the next write would leave a
  // gap of zero bytes in front of it.
  if (::ftruncate(descriptor_, 0) != 0 || ::lseek(descriptor_, 0, SEEK_SET) != 0) fail_to("write");
}

void DiskFile::close() {
  if (descriptor_ != kClosed) {
    // On the disk before it takes the old file's place: a crash of the machine then leaves the
    // old file or the new one, never an empty one.
    if (is_written_beside() && ::fsync(descriptor_) != 0) fail_to("write");
    // Marked closed before the result is known, so that the descriptor cannot be closed a second
    // time.
    if (::close(std::exchange(descriptor_, kClosed)) != 0) fail_to("write");
  }
  if (!is_written_beside()) return;
  if (::rename(beside_.c_str(), place_.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    fail(">> Cannot rename the new file to " + name_ + ": " + reason);
  }
  // The temporary name is gone after the rename; forgetting it turns `remove_beside` into a no-op.
  beside_.clear();
}

void DiskFile::close_and_delete() {
  if (is_written_beside()) {
    ::unlink(place_.c_str());
  } else if (is_new_ && is_named(name_)) {
    ::unlink(name_.c_str());
  }
  remove_beside();
  ::close(std::exchange(descriptor_, kClosed));
}

void DiskFile::discard() {
  // `is_named` accepts ordinary files only, so a pipe or device written in place is not unlinked,
  // nor is a different file that now stands under the name.
  if (!is_written_beside() && is_new_ && is_named(name_)) ::unlink(name_.c_str());
  remove_beside();
  ::close(std::exchange(descriptor_, kClosed));
}

void DiskFile::remove_beside() {
  if (is_written_beside()) ::unlink(std::exchange(beside_, {}).c_str());
}

bool DiskFile::is_ordinary() const {
  return S_ISREG(status_of(descriptor_).st_mode);
}

void DiskFile::fail_to(std::string_view action) const {
  // Copied first, because building the message may change `errno`.
  const std::string reason = std::strerror(errno);
  fail(">> Cannot " + std::string(action) + " file " + name_ + ": " + reason);
}

}  // namespace kez
