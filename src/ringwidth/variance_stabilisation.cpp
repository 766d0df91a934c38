/*
 * Levels the spread of a series in place. normts() standardises it and yields the mean and
 * deviation that the last loop restores; the loop also takes the signs from `values`, which must
 * stay standardised until then.
 */
#include "ringwidth/variance_stabilisation.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "numeric/spline.hpp"
#include "numeric/transforms.hpp"
#include "platform/numbers.hpp"

namespace kez {

void varsta(Console& console, std::span<float> values, int rigidity) {
  const int wavelength =
      rigidity > 0 ? rigidity : nint(static_cast<float>(-1LL * rigidity * length(values)) * 0.01F);
  Spline spread(static_cast<float>(wavelength), 0.5F);
  varsta(console, values, spread);
}

void varsta(Console& console, std::span<float> values, Spline& spread) {
  const auto [mean, deviation] = normts(console, values, 0);
  std::vector<float> sizes(values.size());
  std::ranges::transform(values, sizes.begin(), [](float value) { return std::abs(value); });
  divser(console, sizes, spread.fit(console, sizes));

  for (int i = 0; i < length(values); ++i) {
    values[i] = (values[i] < 0 ? -sizes[i] : sizes[i]) * deviation + mean;
  }
}

}  // namespace kez
