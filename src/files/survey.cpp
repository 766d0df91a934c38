/*
 * Surveys the years that the series of a file cover, and sorts and lists the result. comint
 * reduces the file to records, puts them in the order that decides ties, and then searches them
 * for the interval with the most rings. listar sorts the records it is given in place, so the
 * caller finds them in the order of the key afterwards. ordlin works on plain lines of text and
 * shares the sorting helpers with listar.
 */
#include "files/survey.hpp"

#include <algorithm>
#include <functional>
#include <tuple>

#include "files/series_reader.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"

namespace kez {
namespace {

constexpr int kRecordsPerScreen = 18;

template <class... Items>
void show(Console& console, Output* report, const Format& format, const Items&... items) {
  console.write(format, items...);
  if (report != nullptr) report->write(format, items...);
}

Survey read_records(DataFile& file, SurveyCapacity capacity) {
  Survey survey;
  file.rewind();
  while (const auto series = datol(file)) {
    // Tested before the record is added, so a file with exactly the capacity passes and one more
    // series stops the run.
    if (length(survey.records) >= capacity.series) {
      complain(file.console(), formatted("('Capacity is',I5,' series')", capacity.series));
      fail("Data set contains too many series");
    }
    survey.records.push_back({length(survey.records) + 1, series->identifier(), series->span()});
    survey.span = joined(survey.span, series->span());
    survey.rings += series->years();
  }
  file.rewind();
  if (survey.span.years() > capacity.years) {
    complain(file.console(), formatted("('Capacity is',I6,' years')", capacity.years));
    fail("Data time span is too long");
  }
  return survey;
}

/// Tries every last year with every first year, in the order of the records.
CommonInterval optimum_interval(std::span<const SurveyRecord> records) {
  CommonInterval best;
  // The best interval begins at some first year and ends at some last year, since stretching it to
  // the limits shared by the series that cover it loses none of them. With series of 1900-2000 and
  // 1950-2000, the longer interval scores 1 * 101 rings and the shorter 2 * 51 = 102, so 1950-2000
  // wins.
  for (const SurveyRecord& ending : records) {
    for (const SurveyRecord& beginning : records) {
      CommonInterval candidate = {.span = {beginning.span.first, ending.span.last}};
      for (const SurveyRecord& record : records) {
        if (record.span.covers(candidate.span)) ++candidate.series;
      }
      // Strictly more, so of equals the one tried first stays; the order of the records thus
      // decides.
      if (candidate.rings() > best.rings()) best = candidate;
    }
  }
  return best;
}

bool comes_before(const SurveyRecord& a, const SurveyRecord& b, char key) {
  switch (key) {
    case 'I':
      return a.identifier.view() < b.identifier.view();
    case 'F':
      return a.span.first < b.span.first;
    case 'L':
      return a.span.last < b.span.last;
    case 'N':
      return a.span.years() < b.span.years();
    default:
      return a.sequence < b.sequence;
  }
}

}  // namespace

Survey comint(DataFile& file, SurveyCapacity capacity, Output* report) {
  Survey survey = read_records(file, capacity);
  if (survey.records.empty()) {
    file.warn("The file has no series");
    return survey;
  }
  // Negating the first year makes the descending sort put the earliest first: -1900 comes before
  // -1950.
  std::ranges::sort(survey.records, std::greater(), [](const SurveyRecord& record) {
    return std::tuple(record.span.last, -record.span.first, record.sequence);
  });
  survey.optimum = optimum_interval(survey.records);

  const auto figures = [](YearSpan span, int series, int rings) {
    return formatted("(I5,' to',I5,I7,' years,',I4,' series,',I7,' rings')", span, series, rings);
  };
  show(file.console(), report, "(/' CHRONOLOGY time span',4X,A/' COMMON INTERVAL, Optimum',A/)",
       figures(survey.span, length(survey.records), survey.rings),
       figures(survey.optimum.span, survey.optimum.series, survey.optimum.rings()));
  return survey;
}

void listar(Console& console, std::span<SurveyRecord> records, char key, Output* report) {
  show(console, report,
       "('   Seq  Ident     Beg / End   Yrs'/"
       "'  ---- --------  ----  ----  ----')");
  const auto before = [key](const auto& a, const auto& b) { return comes_before(a, b, key); };
  rearrange(records, selection_order(records, before));
  for (int shown = 0; shown < length(records); ++shown) {
    // A lone last record is shown without a pause: 19 records list in one go, 20 pause after 18.
    if (shown > 0 && shown % kRecordsPerScreen == 0 && shown + 1 < length(records)) {
      geta(console, "<CR> for more");
    }
    const auto& [sequence, identifier, span] = records[shown];
    show(console, report, "(1X,I5,1X,A,3(1X,I5))", sequence, identifier, span);
  }
  geta(console, "<CR> to continue");
}

void ordlin(std::span<std::string> lines, int first_column, int last_column, SortOrder order) {
  std::vector<std::string> keys;
  std::size_t width = 0;
  for (const std::string& line : lines) {
    keys.emplace_back(columns(line, first_column, last_column));
    width = std::max(width, keys.back().size());
  }
  // Blanks up to a common width make AB and AB followed by blanks equal keys, so trailing blanks
  // do not affect the order.
  for (std::string& key : keys) key.resize(width, ' ');
  rearrange(lines, order == SortOrder::descending ? selection_order(keys, std::greater())
                                                  : selection_order(keys, std::less()));
}

}  // namespace kez
