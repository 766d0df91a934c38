// PCA: the dialogue, and the choice of the series whose principal components are found.

#include <algorithm>
#include <array>
#include <cstdint>

#include "files/coded_values.hpp"
#include "files/file_slots.hpp"
#include "files/series_reader.hpp"
#include "files/spans.hpp"
#include "multivar/components/results.hpp"
#include "multivar/programs.hpp"
#include "numeric/statistics.hpp"
#include "numeric/sums.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"
#include "shell/report.hpp"

namespace kez::components {
namespace {

/// Asks until two series or more cover the interval, and counts them.
DataSpan ask_interval(DataFile& data) {
  Console& console = data.console();
  if (tspan(data).series == 0) fail(kNoSeries);
  const YearSpan common = tspan(data, SpanMode::all_series).span;
  while (true) {
    console.write("(' Time interval to analyze')");
    YearSpan interval = {geti(console, "First year"), geti(console, "Last  year")};
    if (interval.first == 0) interval.first = common.first;
    if (interval.last == 0 && !common.empty()) interval.last = common.last;
    const int covering = tchec(data, interval);
    if (interval.last <= interval.first) {
      complain(console, "The last year must come after the first");
    } else if (covering >= 2) {
      return {interval, covering};
    }
  }
}

/// Lowers the number of series until their values and their matrix fit in the space they share,
/// and says to how many, so that the user may quit instead.
DataSpan within_capacity(Console& console, DataSpan wanted) {
  constexpr int kSpace = 327'680;
  const std::int64_t years = wanted.span.years();
  DataSpan fitting = wanted;
  while (5 * years + fitting.series * (fitting.series + years) > kSpace) {
    if (--fitting.series == 0) fail(">> Data capacity exceeded; the interval is too long");
  }
  if (fitting.series < wanted.series) {
    bell(console);
    console.write(
        "(' Data capacity exceeded; analysis reduced to',I6,' series'/' you may continue <CR> or')",
        fitting.series);
    ask_letter(console, "quit with a slash (/)");
  }
  return fitting;
}

/// The columns of an identifier that make its short form hold their own numbers; others are blank.
using Mask = Text<8>;

Mask ask_mask(Console& console) {
  Mask mask = geta<8>(console, "Provide 3 or 4 letter mask");
  for (int at = 1; at <= length(mask.view()); ++at) {
    if (column(mask, at) != ' ') mask.put(at, formatted("(I1)", at));
  }
  return mask;
}

std::string short_identifier(const Series& series, const Mask& mask) {
  Text<4> name = "   =";
  int taken = 0;
  for (int at = 1; at <= length(mask.view()); ++at) {
    if (column(mask, at) != ' ') name.put(++taken, column(series.identifier(), at));
  }
  return name.str();
}

Destination open_destination(Run& run, const Series& first) {
  const Text<4> answer = geta<4>(run.console, "Give 4 letter ident for output data");
  run.console.write("(' Process data'/1X,8('....:....',I1)/)", std::array{1, 2, 3, 4, 5, 6, 7, 8});
  const auto complete_or_none = [&](int slot, std::string_view extension) -> DataFile& {
    DataFile& file = run.files.arch(slot, AutomaticName{extension});
    file.at_stop = AtStop::removed;
    return file;
  };
  return {.identifier = is_blank(answer) ? Text<4>(first.title) : answer,
          .amplitudes = complete_or_none(2, ".PC"),
          .eigenvectors = complete_or_none(6, ".EV"),
          .short_identifiers = complete_or_none(3, ".ID"),
          .report = run.files.arch(4, AutomaticName{".OUT"})};
}

void write_heading(const Header& header, const DataFile& data, YearSpan interval, const Mask& mask,
                   const Destination& out) {
  constexpr std::size_t kNameWidth = 40;
  std::string name = data.shown_name();
  name.resize(std::max(name.size(), kNameWidth), ' ');
  Pages pages{header};
  page(pages, "PRINCIPAL COMPONENTS ANALYSIS", out.report);
  out.report.write(
      "(/' Data file: ',A,'  Time span of analysis',3I6,' years'/"
      "' Symbol mask [',A,']     Data ident ',A//"
      "' Statistics on time series included in analysis')",
      name, interval, mask, out.identifier);
  write_statistics_heading(out.report);
}

/// The statistics of a series as a whole, and within the interval.
void describe(Console& console, const Series& series, int number, YearSpan interval,
              Output& report) {
  Text<132> line = statistics_line(stat2(console, series.values), series.first_year);
  line.put(1, formatted("(I4,2X,A)", number, series.identifier()));
  report.write("(/A)", trimmed(line));
  line = statistics_line(stat2(console, series.within(interval)), interval.first);
  line.put(1, " Selected span");
  report.write_line(line);
}

/// Takes the first series that cover the interval and vary in it, and analyses them.
void princo(Run& run, DataFile& data, DataSpan wanted) {
  Console& console = run.console;
  std::optional<Series> series = datol(data);
  if (!series) fail(">> No series can be read from " + data.shown_name());
  console.write("(' Series ident has this form: ',A)", series->identifier());
  const Mask mask = ask_mask(console);
  const Destination out = open_destination(run, *series);
  write_heading(run.header, data, wanted.span, mask, out);

  Sample sample;
  CodeWatch codes;
  int in_file = 0;
  int covering = 0;
  for (; series; series = datol(data)) {
    ++in_file;
    if (!series->span().covers(wanted.span)) continue;
    ++covering;
    const int number = length(sample.series) + 1;
    if (number > wanted.series) continue;
    if (is_constant(series->within(wanted.span))) {
      data.warn(formatted("('Series ',A,' is constant over the interval and is left out')",
                          trimmed(series->identifier())));
      console.write_line();  // for the row of marks, which would go over the warning
      continue;
    }
    sample.series.push_back(series->part(wanted.span));
    codes.note(data, *series, wanted.span);
    sample.short_identifiers.push_back(short_identifier(*series, mask));
    out.short_identifiers.write_line(sample.short_identifiers.back());
    console.write("('+',80A/)", std::vector<char>(progress_marks(number), 'o'));
    describe(console, *series, number, wanted.span, out.report);
  }
  codes.say(data);
  // A line of its own for the marks that follow, which would go over what was said.
  if (codes.found_codes()) console.write_line();
  out.report.write("(/I6,' series in file;',I6,' cover selected time span')", in_file, covering);
  if (sample.series.empty()) fail(">> No series varies over the interval");
  pca(console, sample, out);
}

}  // namespace
}  // namespace kez::components

void kez::kezpca(Run& run) {
  using namespace components;
  DataFile& data = run.files.arch(1, ExistingData{"RING MEASUREMENT SERIES"});
  princo(run, data, within_capacity(run.console, ask_interval(data)));
}
