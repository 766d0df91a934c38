// Coverage-guided fuzzing of the readers. Each input is read as a file of every format, and each
// series that comes of it is written in every format.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "files/compact.hpp"
#include "files/format_detection.hpp"
#include "files/index.hpp"
#include "files/measurement.hpp"
#include "files/run.hpp"
#include "files/series_reader.hpp"
#include "platform/stop.hpp"

namespace kez {
namespace {

/// The input may be refused, but only by an orderly stop.
template <class Step>
void attempt(Step step) {
  try {
    step();
  } catch (const Stop& stopped) {
    if (std::string_view(stopped.what()).starts_with(">> Internal error")) std::abort();
  }
}

void check(const Series& series, Console& console) {
  const bool sound = !series.values.empty() && is_possible_year(series.first_year) &&
                     std::ranges::all_of(series.values, [](float x) { return std::isfinite(x); }) &&
                     (series.counts.empty() || series.counts.size() == series.values.size());
  if (!sound) std::abort();
  TextFile file;
  attempt([&] { datw(series, file); });
  attempt([&] { trrw(series, Precision::thousandths, file); });
  attempt([&] { trrw(series, console, file); });
}

void exercise(std::string_view input, DataFormat format) {
  std::istringstream answers(format == DataFormat::user ? "(2X,3F5.1/)\n7\n\n" : "\n");
  std::ostream nowhere(nullptr);
  Console console(answers, nowhere, Answers::scripted);
  Run run{console};
  DataFile& file = run.files.arch(1, Scratch{});
  file.write("(A,$)", input);
  attempt([&] { qforma(file); });
  file.QFMT = format;
  attempt([&] {
    while (const auto series = datol(file)) check(*series, console);
  });
}

}  // namespace
}  // namespace kez

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const char letter : std::string_view("CMIATS12VX")) {
    kez::exercise({reinterpret_cast<const char*>(data), size}, kez::DataFormat{letter});
  }
  return 0;
}
