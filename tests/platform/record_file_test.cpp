/*
 * Checks that records are kept by number, that one longer than the file's record size is refused,
 * and that a number not yet written reads as absent.
 */
#include "platform/record_file.hpp"

#include <gtest/gtest.h>

#include <array>

namespace kez {
namespace {

TEST(RecordFile, GivesBackRecordsByNumber) {
  RecordFile file(2);
  const std::array written = {1.5F, -2.0F, 3.0F};
  EXPECT_FALSE(file.write(7, std::as_bytes(std::span(written))));
  EXPECT_TRUE(file.write(7, std::as_bytes(std::span(written).first(2))));

  std::array<float, 2> read{};
  // Writing record 7 does not bring record 6 into being.
  EXPECT_FALSE(file.read(6, std::as_writable_bytes(std::span(read))));
  EXPECT_TRUE(file.read(7, std::as_writable_bytes(std::span(read))));
  EXPECT_EQ(read, (std::array{1.5F, -2.0F}));
}

}  // namespace
}  // namespace kez
