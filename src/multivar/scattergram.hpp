#pragma once

#include <span>
#include <string_view>

#include "numeric/trend.hpp"
#include "platform/console.hpp"
#include "platform/text.hpp"
#include "shell/report.hpp"

namespace kez {

/// The symbol of a point that has no name. Where it is hidden it is counted, but never listed.
inline constexpr Text<3> kPlainPoint = "*";

/// What a scattergram shows. Of each text 80 characters are used, and 52 of the Y identifier. There
/// are as many `y` as `x`, and at least as many symbols; a symbol ends in its point's column.
struct Scattergram {
  std::string_view title, x_identifier, y_identifier, x_label, y_label;
  std::span<const float> x, y;
  std::span<const Text<3>> symbols;
};

/// Draws the points on the next page of the report and lists those that coincide, after asking if
/// they are more than three. Fewer than 3 points, more than 2048, or a variable without spread give
/// a message and no page.
void scatgm(Console& console, const Scattergram& plot, Pages& pages, Output& report);

/// The figures of a scattergram's caption: the `regression` of y on x, whose line is 0 unless the
/// correlation is beyond ±0.01.
SimpleRegression fit_scatter(Console& console, std::span<const float> x, std::span<const float> y);

}  // namespace kez
