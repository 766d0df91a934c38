#pragma once

#include <functional>

namespace kez {

/// A local date and time of day.
struct DateTime {
  int year = 0;   ///< with its century
  int month = 1;  ///< 1 to 12
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

/// Tells the time: `local_time`, or a stand-in.
using Clock = std::function<DateTime()>;

DateTime local_time();

}  // namespace kez
