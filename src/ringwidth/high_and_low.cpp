// DHL: divides every series at its mean into a high and a low one.

#include "files/coded_values.hpp"
#include "files/compact.hpp"
#include "files/file_slots.hpp"
#include "files/series_reader.hpp"
#include "numeric/sums.hpp"
#include "platform/stop.hpp"
#include "ringwidth/programs.hpp"

namespace kez {

// Writes two series for each one read, and in each year one of them holds the value while the
// other holds the mean. Values of 2, 4 and 9 have a mean of 5 and give a high series of 5, 5, 9
// and a low one of 2, 4, 5.
void kezdhl(Run& run) {
  run.console.write(
      "(/' A file is created with the time series divided in two.'"
      "//' In the first all values above the mean are intact,'"
      "/'   and values below the mean are set equal to the mean.'"
      "/' In the second all values below the mean are intact,'"
      "/'   and values above the mean are set equal to the mean.')");
  DataFile& data = run.files.arch(1, ExistingData{"TIME SERIES to be SPLIT"});
  DataFile& split = run.files.arch(2, NewFile{"SPLIT SERIES"});
  split.at_stop = AtStop::removed;
  split.write("('Departures positive, negative  ',A)", run.header.QSTAMP);
  CodeWatch codes;
  int number = 0;
  while (const auto series = datol(data)) {
    ++number;
    codes.note(data, *series);
    run.console.write("(I6,1X,A,3I6)", number, Text<12>(series->title), series->span());
    const float mean = mean_of(series->values);
    // Both parts keep the first year and get one value for each value read, so they cover the same
    // years as the original.
    Series high = {"Pos " + series->title, series->first_year};
    Series low = {"Neg " + series->title, series->first_year};
    for (std::size_t at = 0; at < series->values.size(); ++at) {
      const float value = series->values[at];
      high.values.push_back(std::max(value, mean));
      low.values.push_back(std::min(value, mean));
      // An absent-ring code that stays among the low values is still one.
      low.absent_rings.push_back(series->is_absent_ring(at) && low.values.back() == value);
    }
    datw(high, split);
    datw(low, split);
  }
  // Only reading shows whether the file holds a series, so this check has to follow the loop.
  if (number == 0) fail(kNoSeries);
  codes.say(data);
}

}  // namespace kez
