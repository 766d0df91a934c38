#include "platform/disk_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/stop.hpp"

namespace kez {
namespace {

constexpr int kClosed = -1;

int open_flags(DiskFile::Access access) {
  if (access == DiskFile::Access::read) return O_RDONLY;
  return O_RDWR | O_CREAT | (access == DiskFile::Access::create ? O_EXCL : O_TRUNC);
}

struct stat status_of(int descriptor) {
  struct stat status {};
  ::fstat(descriptor, &status);
  return status;
}

}  // namespace

std::optional<DiskFile> DiskFile::open(const std::string& name, Access access) {
  // Without O_NONBLOCK, a named pipe would keep the run waiting for its other end.
  const int descriptor = ::open(name.c_str(), open_flags(access) | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor == kClosed) return std::nullopt;
  DiskFile file(name, descriptor);
  if (access == Access::read && !file.is_ordinary()) return std::nullopt;
  return file;
}

DiskFile::DiskFile(DiskFile&& other) noexcept
    : name_(std::move(other.name_)), descriptor_(std::exchange(other.descriptor_, kClosed)) {}

DiskFile& DiskFile::operator=(DiskFile&& other) noexcept {
  std::swap(name_, other.name_);
  std::swap(descriptor_, other.descriptor_);
  return *this;
}

DiskFile::~DiskFile() {
  if (descriptor_ != kClosed) ::close(descriptor_);
}

bool DiskFile::is_named(const std::string& name) const {
  const struct stat own = status_of(descriptor_);
  struct stat other {};
  return ::stat(name.c_str(), &other) == 0 && S_ISREG(other.st_mode) &&
         other.st_dev == own.st_dev && other.st_ino == own.st_ino;
}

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
  while (!bytes.empty()) {
    const auto count = ::write(descriptor_, bytes.data(), bytes.size());
    if (count < 0) fail_to("write");
    bytes.remove_prefix(count);
  }
}

void DiskFile::clear() const {
  if (!is_ordinary()) return;
  if (::ftruncate(descriptor_, 0) != 0 || ::lseek(descriptor_, 0, SEEK_SET) != 0) fail_to("write");
}

void DiskFile::close() {
  if (::close(std::exchange(descriptor_, kClosed)) != 0) fail_to("write");
}

void DiskFile::close_and_delete() {
  if (is_named(name_)) ::unlink(name_.c_str());
  ::close(std::exchange(descriptor_, kClosed));
}

bool DiskFile::is_ordinary() const {
  return S_ISREG(status_of(descriptor_).st_mode);
}

void DiskFile::fail_to(std::string_view action) const {
  const std::string reason = std::strerror(errno);
  fail(">> Cannot " + std::string(action) + " file " + name_ + ": " + reason);
}

}  // namespace kez
