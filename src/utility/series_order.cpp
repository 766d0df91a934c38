// ALF: rewrites a data file with its series in the order of their identifiers.

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "files/coded_values.hpp"
#include "files/compact.hpp"
#include "files/file_slots.hpp"
#include "files/series_reader.hpp"
#include "platform/numbers.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"
#include "utility/programs.hpp"
#include "utility/title_line.hpp"

namespace kez {
namespace {

constexpr int kMostSeries = 150;
constexpr int kMostRewinds = 154;

struct Entry {
  Text<8> identifier;
  int place;  ///< in the file, from 1; it tells series with the same identifier apart
};

std::vector<Entry> list_series(DataFile& file) {
  std::vector<Entry> entries;
  file.rewind();
  while (const auto series = datol(file)) {
    if (length(entries) == kMostSeries) {
      bell(file.console());
      fail(">> Number of series over capacity");
    }
    entries.push_back({series->identifier(), length(entries) + 1});
  }
  return entries;
}

std::vector<Text<8>> identifiers(std::span<const Entry> entries) {
  std::vector<Text<8>> list;
  for (const Entry& entry : entries) list.push_back(entry.identifier);
  return list;
}

/// Sorts by the character codes of the identifiers. Equal ones keep their order.
void rank08(std::span<Entry> entries) {
  std::ranges::sort(entries, {}, [](const Entry& entry) {
    return std::pair(entry.identifier.view(), entry.place);
  });
}

/// Fetches series in any order by reading the file round and round.
class Finder {
 public:
  explicit Finder(DataFile& file) : file_(file) { file_.rewind(); }

  Series fetch(const Entry& wanted) {
    while (true) {
      if (auto series = datol(file_)) {
        ++place_;
        if (place_ == wanted.place && series->identifier() == wanted.identifier) return *series;
      } else {
        if (++rewinds_ > kMostRewinds) fail("Sbr ORDEN: Too many rewinds");
        file_.rewind();
        place_ = 0;
      }
    }
  }

 private:
  DataFile& file_;
  int place_ = 0;
  int rewinds_ = 0;
};

/// Writes the title, unless it begins with two blanks, and all series in order.
void orden(std::string_view title, DataFile& input, Output& output) {
  Console& console = input.console();
  std::vector<Entry> entries = list_series(input);
  if (entries.empty()) fail(kNoSeries);
  console.write("(/' Original order',I8,' series'/(8(2X,A)))", length(entries),
                identifiers(entries));
  rank08(entries);

  if (!is_blank(columns(title, 1, 2))) output.write_line(trimmed(title));
  Finder finder(input);
  AbsentRingCodes codes(nint(kCompactAbsentRing));
  for (const Entry& entry : entries) {
    Series series = finder.fetch(entry);
    series.title = trimmed(entry.identifier);
    give_absent_ring_codes(series);  // Compact holds the code of an absent ring, not a width
    codes.note(series);
    datw(series, output);
  }
  codes.say(input);
  console.write("(/' Alphanumeric order'/(8(2X,A)))", identifiers(entries));
}

Text<80> ask_title(Run& run, TextFile& input) {
  Text<80> title = geta<80>(run.console, "$|TITLE, REVISED DATA FILE (= same title)");
  title.put(kStampColumn, run.header.QSTAMP);
  title.put(80, ' ');
  if (column(title, 1) == '=') {
    if (const auto line = input.read_line()) title = title_line(*line);
  }
  return title;
}

}  // namespace

void kezalf(Run& run) {
  DataFile& input = run.files.arch(1, ExistingData{"ORIGINAL data file 1"});
  DataFile& output = run.files.arch(2, NewFile{"NEW data file"});
  output.at_stop = AtStop::removed;
  const Text<80> title = ask_title(run, input);
  orden(title, input, output);
  output.close();
  run.console.write("(/' New file ',A/T2,A/)", output.shown_name(), title);
}

}  // namespace kez
