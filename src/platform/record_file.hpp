#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <vector>

namespace kez {

/// A direct-access scratch file: numbered records of one length, unformatted. It lives in memory.
class RecordFile {
 public:
  /// The length of a record counts words of four bytes.
  explicit RecordFile(int words) : record_bytes_(4 * static_cast<std::size_t>(words)) {}

  /// Records are numbered from 1. False when there is no such number or `bytes` is too long.
  [[nodiscard]] bool write(int number, std::span<const std::byte> bytes);

  /// Fills `bytes` from the start of a record. False when it was not written or is too short.
  [[nodiscard]] bool read(int number, std::span<std::byte> bytes) const;

 private:
  std::size_t record_bytes_;
  std::map<int, std::vector<std::byte>> records_;
};

}  // namespace kez
