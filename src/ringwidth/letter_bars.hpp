#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "files/series.hpp"
#include "platform/console.hpp"
#include "shell/report.hpp"

namespace kez {

/// The bars for the values of one standardised series.
///
/// The length of a bar, 1 to 11, is the class of its value among eleven classes of about equal
/// size. Its last character gives the value in quarters of a standard deviation: '@' for 0, A to Z
/// above it and a to z below it, then '>' and '<'.
class LetterBars {
 public:
  /// There must be at least one value.
  explicit LetterBars(std::span<const float> standardised);

  std::string bar(float value) const;

 private:
  std::array<float, 10> bounds_{};  ///< between the classes, highest first
};

/// Standardises a series and draws its letter bars, 400 years to a page in eight columns.
void barpl(Console& console, Series series, std::string_view title, Pages& pages, Output& report);

}  // namespace kez
