/*
 * Holds each scratch record in memory at full length, so a short write reads back padded with zero
 * bytes.
 */
#include "platform/record_file.hpp"

#include <algorithm>

namespace kez {

bool RecordFile::write(int number, std::span<const std::byte> bytes) {
  if (number < 1 || bytes.size() > record_bytes_) return false;
  std::vector<std::byte>& record = records_[number];
  // Replaces the whole earlier record, so none of it survives behind shorter new bytes.
  record.assign(bytes.begin(), bytes.end());
  record.resize(record_bytes_);
  return true;
}

bool RecordFile::read(int number, std::span<std::byte> bytes) const {
  const auto record = records_.find(number);
  if (record == records_.end() || bytes.size() > record_bytes_) return false;
  std::copy_n(record->second.begin(), bytes.size(), bytes.begin());
  return true;
}

}  // namespace kez
