/*
 * Converts the system clock's current time into local calendar fields.
 */
#include "platform/clock.hpp"

#include <ctime>

namespace kez {

DateTime local_time() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // `tm` counts years from 1900 and months from 0: 125 and 0 become 2025 and 1.
  return {.year = local.tm_year + 1900,
          .month = local.tm_mon + 1,
          .day = local.tm_mday,
          .hour = local.tm_hour,
          .minute = local.tm_min,
          .second = local.tm_sec};
}

}  // namespace kez
