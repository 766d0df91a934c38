/*
 * Draws a line printer plot of one detrending step. The years are first gathered into calendar
 * periods, whose means then set the ends of two scales side by side: measurements and curve to the
 * left, indices to the right. Only when both scales have seen every mean can the lines be drawn,
 * so the means are gone through twice.
 */
#include "ringwidth/chronology/means_plot.hpp"

#include <algorithm>
#include <cstdlib>

#include "numeric/sums.hpp"
#include "platform/text.hpp"

namespace kez::crn {
namespace {

/// For a series that begins before year 0, periods are counted from this many years before it.
constexpr int kEarlyOrigin = 8000;

struct Period {
  int first_year = 0;
  float measurement = 0;
  float curve = 0;
  float index = 0;
};

/// The values from `bottom` to `top`, spread over some positions of the plot line.
class Scale {
 public:
  Scale(int first_position, int steps) : first_position_(first_position), steps_(steps) {}

  float bottom() const { return bottom_; }
  float top() const { return top_; }

  void include(float value) {
    bottom_ = std::min(bottom_, value);
    top_ = std::max(top_, value);
  }

  /// Sets a symbol at the place of a value, unless that is off the scale.
  void mark(Text<84>& line, float value, char symbol) const {
    // The bottom value is treated apart, since equal ends would give 0 / 0. The added half rounds
    // to the nearest position: on 52 steps from 0.5 to 2.5, starting at position 1, the value 1.5
    // lies 26 steps up and lands on 27.
    const float steps = value == bottom_ ? 0 : (value - bottom_) / ((top_ - bottom_) / steps_);
    const int position = integer_part(steps + (first_position_ + 0.5F));
    if (position >= first_position_ && position <= first_position_ + steps_) {
      line.put(position, symbol);
    }
  }

 private:
  int first_position_;
  int steps_;
  // The ends start crossed over, so that the first value included becomes both bottom and top.
  float bottom_ = 99999;
  float top_ = -99999;
};

std::vector<Period> period_means(const Step& step, int first_year, int period) {
  // The shift matters only if the period does not divide 8000. With 30-year periods, year -20
  // becomes 7980 and begins a period.
  const int shift = first_year < 0 ? kEarlyOrigin : 0;
  std::vector<Period> means;
  Period sum;
  int count = 0;
  for (int i = 0; i < length(step.curve); ++i) {
    ++count;
    // The measurement is regained as index times curve.
    sum.measurement += step.indices[i] * step.curve[i];
    sum.curve += step.curve[i];
    sum.index += step.indices[i];

    // A period closes at its last calendar year or at the end of the series. A series from 1843
    // with period 10 closes its first one in 1849, after 7 years, and labels it 1840.
    const int place = floor_mod(first_year + i + shift, period);
    if (place < period - 1 && i < length(step.curve) - 1) continue;
    // For period 10 the limit is 3.5, so four years make a mean and three do not.
    if (count > 0.25F * period + 1) {
      means.push_back(
          {first_year + i - place, sum.measurement / count, sum.curve / count, sum.index / count});
    }
    // Runs for a dropped period too, or its years would leak into the next one.
    sum = {};
    count = 0;
  }
  return means;
}

}  // namespace

void linplt(const Step& step, int first_year, int period, Output& listing) {
  const std::vector<Period> means = period_means(step, first_year, period);
  const float curve_mean = mean_of(step.curve);
  // Positions 1 to 53 and 54 to 84 fill the plot line without overlap, and the listing cuts it at
  // the same place.
  Scale widths(1, 52);
  Scale indices(54, 30);
  for (const Period& mean : means) {
    widths.include(mean.measurement);
    widths.include(mean.curve);
    indices.include(mean.index);
  }

  listing.write(
      "(/I16,'-year means of MEASUREMENTS, CURVE FIT (X), and INDICES ',"
      "'(numbers on plot identify decades)')",
      period);
  listing.write(
      "(/T11,'MEASUREMENT  CURVE',T93,'INDEX'/' INTERVAL',2(4X,'MEANS '),F6.2,T48,F8.2,T83,F8.2,"
      "'  MEANS',F5.2,T113,'1.00',T125,F8.2/)",
      widths.bottom(), curve_mean, widths.top(), indices.bottom(), indices.top());
  for (const Period& mean : means) {
    // The mean of 1840 is drawn as 4, that of -30 as 3.
    const auto digit = static_cast<char>('0' + std::abs(mean.first_year / 10 % 10));
    Text<84> line;
    // Later marks replace earlier ones at the same place, so the reference dots go first and the
    // digits last.
    indices.mark(line, 1, '.');
    widths.mark(line, curve_mean, '.');
    widths.mark(line, mean.curve, 'X');
    indices.mark(line, mean.index, digit);
    widths.mark(line, mean.measurement, digit);
    listing.write("(I6,T9,2F10.3,T88,F10.3,T31,A,T100,A)", mean.first_year, mean.measurement,
                  mean.curve, mean.index, columns(line, 1, 53), columns(line, 54, 84));
  }
}

}  // namespace kez::crn
